// The MS-NRBF codec on a tiny schema: the stream the writer emits, byte for byte, against one assembled by
// hand from the format's grammar; the other encodings of the same graph the reader must take; matching
// members by name; and the inputs it must refuse.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "platform/nrbf.h"
#include "platform/nrbf_records.h"
#include "platform/nrbf_schema.h"

using tabula::kNO;
using tabula::kYES;
using tabula::NrbfError;
using tabula::RecordInfo;
using tabula::Str;
using tabula::StrArray;

namespace {

struct Leaf {
    Str name;
    int n = 7;
    static const RecordInfo& Fields() {
        static const RecordInfo info{"Leaf", {TABULA_FIELD(Leaf, name), TABULA_FIELD(Leaf, n)}};
        return info;
    }
};

struct Tiny {
    int a = 0;
    float f = 0.0f;
    Str s;
    std::vector<int> xs = {42};
    StrArray names;
    std::vector<std::shared_ptr<Leaf>> leaves;
    static const RecordInfo& Fields() {
        static const RecordInfo info{"Tiny",
                                     {TABULA_FIELD(Tiny, a), TABULA_FIELD(Tiny, f), TABULA_FIELD(Tiny, s),
                                      TABULA_FIELD(Tiny, xs), TABULA_FIELD(Tiny, names), TABULA_FIELD(Tiny, leaves)}};
        return info;
    }
};

constexpr const char* kLib = "L";

// Bytes assembled by hand, record by record.
struct Bytes {
    std::vector<std::uint8_t> v;
    Bytes& u8(int b) {
        v.push_back(static_cast<std::uint8_t>(b));
        return *this;
    }
    Bytes& i32(std::int32_t x) {
        for (int k = 0; k < 4; ++k) v.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(x) >> (8 * k)));
        return *this;
    }
    Bytes& f32(float x) {
        std::uint32_t bits;
        std::memcpy(&bits, &x, 4);
        return i32(static_cast<std::int32_t>(bits));
    }
    // A length prefix of one byte: every text here is shorter than 128 bytes.
    Bytes& lps(std::string_view s) {
        u8(static_cast<int>(s.size()));
        for (char c : s) v.push_back(static_cast<std::uint8_t>(c));
        return *this;
    }
    Bytes& header(std::int32_t root = 1) { return u8(0).i32(root).i32(-1).i32(1).i32(0); }
    Bytes& library(std::int32_t id, std::string_view name) { return u8(12).i32(id).lps(name); }
    Bytes& str(std::int32_t id, std::string_view s) { return u8(6).i32(id).lps(s); }
    Bytes& ref(std::int32_t id) { return u8(9).i32(id); }
    Bytes& null() { return u8(10); }
    Bytes& end() { return u8(11); }
};

// The class record of Tiny as our writer declares it: members a, f, s, xs, names, leaves.
Bytes& tiny_class(Bytes& b, std::int32_t id) {
    b.u8(5).i32(id).lps("Tiny").i32(6);
    b.lps("a").lps("f").lps("s").lps("xs").lps("names").lps("leaves");
    b.u8(0).u8(0).u8(1).u8(7).u8(6).u8(4);  // Primitive, Primitive, String, PrimitiveArray, StringArray, Class
    b.u8(8).u8(11).u8(8).lps("Leaf[]").i32(2);  // Int32, Single, Int32, ClassTypeInfo
    return b.i32(2);                            // library
}

Tiny sample() {
    Tiny t;
    t.a = 5;
    t.f = 1.5f;
    t.s = kYES;
    t.xs = {1, -2};
    t.names = StrArray{kYES, Str(), Str(), kNO};
    auto l0 = std::make_shared<Leaf>();
    l0->name = kNO;
    auto l2 = std::make_shared<Leaf>();
    l2->n = 9;
    t.leaves = {l0, nullptr, l2};
    return t;
}

Tiny read(const std::vector<std::uint8_t>& bytes) {
    Tiny t;
    tabula::nrbf_read_records(bytes, Tiny::Fields(), kLib, &t);
    return t;
}

std::string refusal(const std::vector<std::uint8_t>& bytes) {
    try {
        read(bytes);
    } catch (const NrbfError& e) {
        return e.what();
    }
    return "(read without complaint)";
}

}  // namespace

TEST(Nrbf, WritesTheGrammarsStreamByteForByte) {
    Bytes b;
    b.header(1);           // root id 1, header id -1, version 1.0
    b.library(2, "L");
    tiny_class(b, 1);      // the root with its metadata
    b.i32(5);              // a
    b.f32(1.5f);           // f: 00 00 C0 3F
    b.str(3, "YES");       // s: the first use of "YES"
    b.ref(4).ref(5).ref(6);  // xs, names, leaves: written later, breadth-first
    b.u8(15).i32(4).i32(2).u8(8).i32(1).i32(-2);  // xs: ArraySinglePrimitive of Int32
    b.u8(17).i32(5).i32(4);                       // names: ArraySingleString of 4 slots
    b.ref(3);                                     //   "YES" again: a reference to its string record
    b.u8(13).u8(2);                               //   two unset entries: ObjectNullMultiple256
    b.str(7, "NO");                               //   the first "NO"
    b.u8(7).i32(6).u8(0).i32(1).i32(3).u8(4).lps("Leaf").i32(2);  // leaves: BinaryArray, single, rank 1
    b.ref(8).null().ref(9);                       //   entry 1 unset
    b.u8(5).i32(8).lps("Leaf").i32(2).lps("name").lps("n").u8(1).u8(0).u8(8).i32(2);  // first Leaf
    b.ref(7).i32(7);                              //   name "NO" (a reference), n 7
    b.u8(1).i32(9).i32(8);                        // second Leaf: ClassWithId, metadata of object 8
    b.null().i32(9);                              //   name unset, n 9
    b.end();

    const Tiny t = sample();
    EXPECT_EQ(tabula::nrbf_write_records(Tiny::Fields(), &t, kLib), b.v);
}

TEST(Nrbf, WriterEncodesLengthsAndNullRunsInTheirShortestForms) {
    struct Case {
        std::uint32_t nulls;
        std::vector<std::uint8_t> bytes;
    } cases[] = {
        {1, {10}}, {2, {13, 2}}, {255, {13, 255}}, {256, {14, 0x00, 0x01, 0x00, 0x00}}, {70000, {14, 0x70, 0x11, 0x01, 0x00}},
    };
    for (const Case& c : cases) {
        std::vector<std::uint8_t> out;
        tabula::NrbfWriter(out).nulls(c.nulls);
        EXPECT_EQ(out, c.bytes) << c.nulls;
    }
    struct Text {
        std::size_t length;
        std::vector<std::uint8_t> prefix;
    } texts[] = {{0, {0}}, {127, {0x7F}}, {128, {0x80, 0x01}}, {300, {0xAC, 0x02}}, {16384, {0x80, 0x80, 0x01}}};
    for (const Text& t : texts) {
        std::vector<std::uint8_t> out;
        tabula::NrbfWriter(out).lps(std::string(t.length, 'x'));
        ASSERT_EQ(out.size(), t.prefix.size() + t.length);
        EXPECT_EQ(std::vector<std::uint8_t>(out.begin(), out.begin() + static_cast<long>(t.prefix.size())), t.prefix)
            << t.length;
    }
}

TEST(Nrbf, ReadsBackWhatItWrote) {
    Tiny t = sample();
    t.f = -0.0f;
    t.names = StrArray{Str(""), Str(), kYES};
    const Tiny back = read(tabula::nrbf_write_records(Tiny::Fields(), &t, kLib));
    EXPECT_EQ(tabula::record_difference(t, back), "");
    EXPECT_TRUE(back.names[0] == "");
    EXPECT_TRUE(back.names[1].is_unset());
    EXPECT_TRUE(std::signbit(back.f));
    ASSERT_EQ(back.leaves.size(), 3u);
    EXPECT_EQ(back.leaves[1], nullptr);
}

TEST(Nrbf, ReadsOtherLegalEncodingsOfTheSameGraph) {
    // The graph of sample(), written as another writer may write it: a string record at the top level
    // before the library, the library after it, the members in another order with one unknown to us and
    // one missing, the text by forward reference, xs and names as binary arrays, the leaves inline in
    // their array with an ObjectNullMultiple, sparse ids.
    Bytes b;
    b.header(1000);
    b.str(-5, "NO");  // referred to later
    b.library(77, "Other, Version=2");
    b.library(500, "L");
    b.u8(5).i32(1000).lps("Tiny").i32(6);
    b.lps("leaves").lps("extra").lps("names").lps("xs").lps("s").lps("a");
    b.u8(4).u8(3).u8(6).u8(7).u8(1).u8(0);
    b.lps("Leaf[]").i32(500).lps("System.Guid").u8(8).u8(8);
    b.i32(500);
    b.ref(2000);                                       // leaves
    b.u8(4).i32(1001).lps("System.Guid").i32(1).lps("_a").u8(0).u8(9).i32(0).i32(7);  // extra: inline system class
    b.ref(3000);                                       // names
    b.ref(4000);                                       // xs
    b.ref(6000);                                       // s: a string defined further on
    b.i32(5);                                          // a
    b.u8(7).i32(2000).u8(0).i32(1).i32(3).u8(4).lps("Leaf").i32(500);  // leaves
    b.u8(5).i32(2001).lps("Leaf").i32(2).lps("n").lps("name").u8(0).u8(1).u8(8).i32(500);
    b.i32(7).ref(-5);                                  //   n 7, name "NO"
    b.u8(14).i32(1);                                   //   entry 1 unset, as a multiple-null record
    b.u8(1).i32(2002).i32(2001).i32(9).null();         //   n 9, name unset
    b.u8(7).i32(3000).u8(3).i32(1).i32(4).i32(0).u8(1);  // names: BinaryArray SingleOffset (bound 0) of String
    b.str(6000, "YES").u8(13).u8(2).ref(-5);
    b.u8(7).i32(4000).u8(0).i32(1).i32(2).u8(0).u8(8).i32(1).i32(-2);  // xs: BinaryArray of Int32
    b.end();

    const Tiny back = read(b.v);
    Tiny want = sample();
    want.f = 0.0f;  // f is not in this stream: it keeps its creation value
    EXPECT_EQ(tabula::record_difference(want, back), "");
}

TEST(Nrbf, ReadsClassesWithoutMemberTypes) {
    // ClassWithMembers: each value a record of its own (typed primitives).
    Bytes b;
    b.header(1).library(2, "L");
    b.u8(3).i32(1).lps("Tiny").i32(3).lps("a").lps("f").lps("s").i32(2);
    b.u8(8).u8(8).i32(-9);      // a: MemberPrimitiveTyped Int32
    b.u8(8).u8(11).f32(2.5f);   // f: Single
    b.str(3, "x");
    b.end();
    const Tiny back = read(b.v);
    EXPECT_EQ(back.a, -9);
    EXPECT_EQ(back.f, 2.5f);
    EXPECT_EQ(back.s, Str("x"));
    EXPECT_EQ(back.xs, std::vector<int>{42});  // missing: the creation value

    Bytes wrong;
    wrong.header(1).library(2, "L");
    wrong.u8(3).i32(1).lps("Tiny").i32(1).lps("a").i32(2).u8(8).u8(9).i32(1).i32(0).end();  // a: an Int64
    EXPECT_NE(refusal(wrong.v).find("Int64"), std::string::npos) << refusal(wrong.v);
}

TEST(Nrbf, RefusesBadStreamsSayingWhatIsWrong) {
    // A valid stream to break: the root with a = 5, s = "YES", xs = {1}, names = {"YES", unset}, no leaves.
    auto valid = [](Bytes& b) {
        b.header(1).library(2, "L");
        tiny_class(b, 1).i32(5).f32(0).str(3, "YES").ref(4).ref(5).ref(6);
        b.u8(15).i32(4).i32(1).u8(8).i32(1);
        b.u8(17).i32(5).i32(2).ref(3).null();
        b.u8(7).i32(6).u8(0).i32(1).i32(0).u8(4).lps("Leaf").i32(2);
        return b.end();
    };
    Bytes ok;
    valid(ok);
    ASSERT_EQ(refusal(ok.v), "(read without complaint)");

    auto root_with = [](std::initializer_list<int> values_after_a) {
        // The root with a = 5 and the given bytes for f, s, xs, names, leaves, then more records.
        Bytes b;
        b.header(1).library(2, "L");
        tiny_class(b, 1).i32(5);
        for (int v : values_after_a) b.u8(v);
        return b;
    };

    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        const char* message;
    };
    std::vector<Case> cases;
    cases.push_back({"empty", {}, "runs past the end of the data"});
    cases.push_back({"not a stream", {'P', 'K', 3, 4}, "does not begin with a serialization header"});
    {
        Bytes b;
        b.u8(0).i32(1).i32(-1).i32(2).i32(0);
        cases.push_back({"version 2.0", b.v, "only version 1.0"});
    }
    {
        Bytes b;
        b.header().library(2, "L").u8(5).i32(1).u8(100).u8('T');
        cases.push_back({"class name past the end", b.v, "a class name runs past the end"});
    }
    {
        Bytes b;
        b.header().library(2, "L").u8(5).i32(1).u8(0x80).u8(0x80).u8(0x80).u8(0x80).u8(0x7F);
        cases.push_back({"a length of more than 31 bits", b.v, "is malformed"});
    }
    {
        Bytes b;
        b.header().library(2, "L").u8(5).i32(1).lps("Tiny").i32(100000);
        cases.push_back({"member count past the end", b.v, "member count 100000"});
    }
    {
        Bytes b = root_with({});
        b.f32(0).str(3, "YES").ref(4).ref(5).ref(6).u8(15).i32(4).i32(1000).u8(8).i32(1);
        cases.push_back({"array length past the end", b.v, "the array's values runs past the end"});
    }
    {
        Bytes b = root_with({});
        b.f32(0).null().ref(4).ref(5).null();
        b.u8(15).i32(4).i32(0).u8(8);
        b.u8(17).i32(5).i32(2).u8(13).u8(3).end();
        cases.push_back({"null run past the array's end", b.v, "a run of 3 nulls overruns the array"});
    }
    {
        Bytes b = root_with({});
        b.f32(0).null().ref(4).ref(5).null().u8(15).i32(4).i32(0).u8(8).u8(17).i32(5).i32(1).u8(14).i32(-1).end();
        cases.push_back({"negative null run", b.v, "nulls overruns"});
    }
    {
        Bytes b = root_with({});
        b.f32(0).str(3, "YES").ref(4).null().null().str(3, "NO").end();
        cases.push_back({"duplicate id", b.v, "object id 3 is defined twice"});
    }
    {
        Bytes b = root_with({});
        b.f32(0).ref(99).null().null().null().end();
        cases.push_back({"dangling reference", b.v, "a reference to object 99, which the stream does not hold"});
    }
    {
        Bytes b = root_with({});
        b.f32(0).ref(4).null().null().null().u8(15).i32(4).i32(0).u8(8).end();
        cases.push_back({"string member refers to an array", b.v, "where a string is expected"});
    }
    {
        Bytes b = root_with({});
        b.f32(0).null().ref(4).null().null().u8(17).i32(4).i32(0).end();
        cases.push_back({"int array member refers to a string array", b.v, "xs: an Int32 array is expected, the stream holds a string array"});
    }
    {
        Bytes b = root_with({});
        b.f32(0).null().ref(4).null().null().u8(15).i32(4).i32(1).u8(9).i32(1).i32(0).end();
        cases.push_back({"int array member refers to an Int64 array", b.v, "the stream holds a Int64[] array"});
    }
    {
        Bytes b = root_with({});
        b.f32(0).null().null().null().ref(4).u8(7).i32(4).u8(0).i32(1).i32(1).u8(4).lps("Tiny").i32(2);
        b.null().end();
        cases.push_back({"record array of another class", b.v, "leaves: an array of Leaf is expected"});
    }
    {
        Bytes b = root_with({});
        b.f32(0).null().null().null().ref(4).u8(7).i32(4).u8(0).i32(1).i32(1).u8(4).lps("Leaf").i32(2);
        tiny_class(b, 5).i32(0).f32(0).null().null().null().null();  // a Tiny where a Leaf belongs
        b.end();
        cases.push_back({"record of another class in a record array", b.v, "leaves[0]: a Leaf record is expected, the stream holds a Tiny record"});
    }
    {
        // Two members referring to one array: xs, and leaves pointing at the same object.
        Bytes c = root_with({});
        c.f32(0).null().ref(4).null().ref(4).u8(15).i32(4).i32(0).u8(8).end();
        cases.push_back({"one object in two places", c.v, "object 4 (a primitive array) is referred to from more than one place"});
    }
    {
        Bytes b = root_with({});
        b.f32(0).null().null().null().null();
        cases.push_back({"no message end", b.v, "ends without a message end record"});
    }
    {
        Bytes b = root_with({});
        b.f32(0).null().null().null().null().end().u8(0);
        cases.push_back({"data after the message end", b.v, "data follows the message end"});
    }
    {
        Bytes b;
        b.header(1).library(2, "L").u8(5).i32(1).lps("Leaf").i32(1).lps("n").u8(0).u8(8).i32(2).i32(3).end();
        cases.push_back({"root of another class", b.v, "the root object is a Leaf record, not a Tiny record"});
    }
    {
        Bytes b;
        b.header(1).library(2, "Other");
        b.u8(5).i32(1).lps("Tiny").i32(0).i32(2).end();
        cases.push_back({"root class of another library", b.v, "a Tiny record of library \"Other\", not a Tiny record of library \"L\""});
    }
    {
        Bytes b;
        b.header(7).library(2, "L").u8(5).i32(1).lps("Tiny").i32(0).i32(2).end();
        cases.push_back({"root id not in the stream", b.v, "names root object 7"});
    }
    {
        Bytes b;
        b.header(3).library(2, "L").str(3, "YES").end();
        cases.push_back({"root is a string", b.v, "the root object 3 is a string, not a class record"});
    }
    {
        Bytes b;
        b.header(1).library(2, "L").u8(5).i32(1).lps("Tiny").i32(1).lps("a").u8(1).i32(2).str(3, "5").end();
        cases.push_back({"member of another type", b.v, "a: the stream keeps this member as String, the game as Int32"});
    }
    {
        Bytes b;
        b.header(1).library(2, "L").u8(5).i32(1).lps("Tiny").i32(1).lps("leaves").u8(4).lps("Leaf[]").i32(9).i32(2);
        b.null().end();
        cases.push_back({"member type of an undefined library", b.v, "refers to library 9, which the stream does not define"});
    }
    {
        Bytes b;
        b.header(1).u8(5).i32(1).lps("Tiny").i32(0).i32(2).library(2, "L").end();
        cases.push_back({"library after its first use", b.v, "no earlier library record defines"});
    }
    {
        Bytes b;
        b.header(1).library(2, "L").u8(1).i32(1).i32(5).end();
        cases.push_back({"class by id without metadata", b.v, "takes its class from object 5, which no earlier class record defines"});
    }
    {
        Bytes b;
        b.header(1).library(1, "L").u8(5).i32(1).lps("Tiny").i32(0).i32(1).end();
        cases.push_back({"library id equal to an object id", b.v, "library id 1 is also an object id"});
    }
    {
        Bytes b = root_with({});
        b.f32(0).u8(8).u8(8).i32(3).null().null().null().end();
        cases.push_back({"a primitive value where a string belongs", b.v, "a primitive value where a string is expected"});
    }
    {
        Bytes b = root_with({});
        b.f32(0).u8(13).u8(2).null().null().null().end();
        cases.push_back({"a null run as a member value", b.v, "a run of nulls outside an array"});
    }
    {
        Bytes b;
        b.header(1).u8(21).end();
        cases.push_back({"a remoting call", b.v, "remoting call"});
    }
    {
        Bytes b;
        b.header(1).u8(99).end();
        cases.push_back({"unknown record type", b.v, "unknown record type 99"});
    }
    {
        // Classes inside classes, 70 deep: each Object member holds the next class inline.
        Bytes b;
        b.header(1).library(2, "L");
        b.u8(5).i32(1).lps("Tiny").i32(1).lps("deep").u8(2).i32(2);
        for (int d = 0; d < 70; ++d) b.u8(5).i32(10 + d).lps("N").i32(1).lps("next").u8(2).i32(2);
        b.null().end();
        cases.push_back({"nesting without end", b.v, "nested deeper than 64 levels"});
    }
    {
        Bytes b;
        b.header(1).library(2, "L");
        tiny_class(b, 1).i32(5).f32(0).null().null().null().ref(4);
        b.u8(7).i32(4).u8(0).i32(1).i32(0x7FFFFFFF).u8(4).lps("Leaf").i32(2).u8(14).i32(0x7FFFFFFF).end();
        cases.push_back({"an array too large to hold", b.v, "more than 256 MB"});
    }

    for (const Case& c : cases) {
        const std::string got = refusal(c.bytes);
        EXPECT_NE(got.find(c.message), std::string::npos) << c.what << ": " << got;
    }
}

TEST(Nrbf, WriterRefusesARecordHeldInTwoPlaces) {
    Tiny t;
    auto leaf = std::make_shared<Leaf>();
    t.leaves = {leaf, leaf};
    try {
        tabula::nrbf_write_records(Tiny::Fields(), &t, kLib);
        FAIL() << "written";
    } catch (const NrbfError& e) {
        EXPECT_NE(std::string(e.what()).find("entry 1 of leaves"), std::string::npos) << e.what();
    }
}

TEST(Nrbf, RecordDifferenceNamesTheFirstDifference) {
    Tiny a = sample(), b = sample();
    EXPECT_EQ(tabula::record_difference(a, b), "");
    b.names[1] = "";
    EXPECT_EQ(tabula::record_difference(a, b), "names[1]: <unset> vs \"\"");
    b = sample();
    b.f = -a.f;
    EXPECT_NE(tabula::record_difference(a, b).find("f: "), std::string::npos);
    b = sample();
    b.leaves[2]->name = "x";
    EXPECT_EQ(tabula::record_difference(a, b), "leaves[2].name: <unset> vs \"x\"");
    b = sample();
    b.leaves[1] = std::make_shared<Leaf>();
    EXPECT_EQ(tabula::record_difference(a, b), "leaves[1]: unset vs a record");
    b = sample();
    b.xs.push_back(3);
    EXPECT_EQ(tabula::record_difference(a, b), "xs: 2 vs 3 entries");
    a.f = b.f = std::numeric_limits<float>::quiet_NaN();
    b.xs = a.xs;
    EXPECT_EQ(tabula::record_difference(a, b), "");  // the same bits
}
