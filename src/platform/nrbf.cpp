/*
 * Writes and reads streams of binary object records: a writer appends records to a growing buffer,
 * a cursor reads bounds-checked values from a byte span, and a parser turns a stream into a graph.
 * The parser walks the stream once, noting byte offsets instead of copying values, and keeps
 * objects, classes, members and value offsets in shared tables addressed by index. References to
 * objects that come later wait in a list until the message end record, when they are checked.
 * Errors leave as exceptions, so no partly read graph is returned.
 */
#include "platform/nrbf.h"

#include <algorithm>
#include <bit>

namespace tabula {

using nrbf::BinaryArrayType;
using nrbf::BinaryType;
using nrbf::PrimitiveType;
using nrbf::RecordType;

namespace {

constexpr std::uint8_t rt(RecordType t) { return static_cast<std::uint8_t>(t); }

std::string num(std::int64_t v) { return std::to_string(v); }

}  // namespace

// --- small helpers ---------------------------------------------------------------------------------

std::size_t nrbf_primitive_size(PrimitiveType t) {
    // Zero means no fixed width: Char and Decimal vary in length, and Null, String and unknown
    // numbers have no value here. Callers use the zero to choose a value-by-value path, so a
    // variable-width type must not be given a size.
    switch (t) {
        case PrimitiveType::Boolean:
        case PrimitiveType::Byte:
        case PrimitiveType::SByte: return 1;
        case PrimitiveType::Int16:
        case PrimitiveType::UInt16: return 2;
        case PrimitiveType::Int32:
        case PrimitiveType::UInt32:
        case PrimitiveType::Single: return 4;
        case PrimitiveType::Int64:
        case PrimitiveType::UInt64:
        case PrimitiveType::Double:
        case PrimitiveType::TimeSpan:
        case PrimitiveType::DateTime: return 8;
        default: return 0;
    }
}

// Char and Decimal are named because their size reads as zero. Null and String stay out, so
// neither passes as the type of a primitive member or array.
bool nrbf_is_value_primitive(PrimitiveType t) {
    return nrbf_primitive_size(t) != 0 || t == PrimitiveType::Char || t == PrimitiveType::Decimal;
}

static std::string primitive_name(PrimitiveType t) {
    switch (t) {
        case PrimitiveType::Boolean: return "Boolean";
        case PrimitiveType::Byte: return "Byte";
        case PrimitiveType::Char: return "Char";
        case PrimitiveType::Decimal: return "Decimal";
        case PrimitiveType::Double: return "Double";
        case PrimitiveType::Int16: return "Int16";
        case PrimitiveType::Int32: return "Int32";
        case PrimitiveType::Int64: return "Int64";
        case PrimitiveType::SByte: return "SByte";
        case PrimitiveType::Single: return "Single";
        case PrimitiveType::TimeSpan: return "TimeSpan";
        case PrimitiveType::DateTime: return "DateTime";
        case PrimitiveType::UInt16: return "UInt16";
        case PrimitiveType::UInt32: return "UInt32";
        case PrimitiveType::UInt64: return "UInt64";
        case PrimitiveType::Null: return "Null";
        case PrimitiveType::String: return "String";
        default: return "primitive type " + num(static_cast<int>(t));
    }
}

std::string nrbf_type_name(const nrbf::Type& t) {
    switch (t.type) {
        case BinaryType::Primitive: return primitive_name(t.primitive);
        case BinaryType::String: return "String";
        case BinaryType::Object: return "Object";
        case BinaryType::SystemClass: return "system class " + std::string(t.class_name);
        case BinaryType::Class: return "class " + std::string(t.class_name);
        case BinaryType::ObjectArray: return "Object[]";
        case BinaryType::StringArray: return "String[]";
        case BinaryType::PrimitiveArray: return primitive_name(t.primitive) + "[]";
    }
    return "member type " + num(static_cast<int>(t.type));
}

std::string_view NrbfGraph::kind_name(Kind k) {
    switch (k) {
        case Kind::String: return "string";
        case Kind::Class: return "class record";
        case Kind::PrimitiveArray: return "primitive array";
        case Kind::StringArray: return "string array";
        case Kind::ObjectArray: return "object array";
        case Kind::BinaryArray: return "binary array";
    }
    return "record";
}

// --- writer -------------------------------------------------------------------------------------

void NrbfWriter::grow(std::size_t n) {
    // Within the allocation in steps (each step's new bytes are zeroed once by the resize), past it by
    // doubling.
    constexpr std::size_t kStep = 64 * 1024;
    // out_ is kept longer than the written part, which ends at pos_. With a size of 128 KiB and a
    // capacity of 256 KiB, a small write resizes to 192 KiB without moving the data; with both at
    // 256 KiB the step would pass the capacity, so the size goes to 512 KiB.
    const std::size_t need = pos_ + n;
    std::size_t size = std::max(need, out_.size() + kStep);
    if (size > out_.capacity()) size = std::max(need, 2 * out_.capacity());
    out_.resize(size);
}

// Writes the byte count in groups of seven bits, lowest first, with the top bit set on all but the
// last, then the text. A 32-bit count needs at most five such bytes, hence the 5 in the room asked
// for. A length of 300 becomes AC 02: the low byte of 300 | 0x80 is AC, and 300 >> 7 leaves 2.
void NrbfWriter::lps(std::string_view s) {
    std::uint8_t* p = room(5 + s.size());
    std::size_t k = 0;
    std::uint32_t n = static_cast<std::uint32_t>(s.size());
    while (n >= 0x80) {
        p[k++] = static_cast<std::uint8_t>(n | 0x80);
        n >>= 7;
    }
    p[k++] = static_cast<std::uint8_t>(n);
    // An empty view may hold a null pointer, which memcpy must not be given even for zero bytes.
    if (!s.empty()) std::memcpy(p + k, s.data(), s.size());
    pos_ += k + s.size();
}

void NrbfWriter::header(std::int32_t root_id, std::int32_t header_id) {
    u8(rt(RecordType::SerializedStreamHeader));
    i32(root_id);
    i32(header_id);
    i32(1);  // major version
    i32(0);  // minor version
}

void NrbfWriter::library(std::int32_t library_id, std::string_view name) {
    u8(rt(RecordType::BinaryLibrary));
    i32(library_id);
    lps(name);
}

// Describes the class and opens the object; the member values have to follow, in the order of
// members. Names, type bytes and type details are three separate runs, hence three loops: a reader
// takes the whole run of type bytes before the first detail.
void NrbfWriter::class_with_members_and_types(std::int32_t object_id, std::string_view class_name,
                                              std::span<const nrbf::MemberDef> members, std::int32_t library_id) {
    u8(rt(RecordType::ClassWithMembersAndTypes));
    i32(object_id);
    lps(class_name);
    i32(static_cast<std::int32_t>(members.size()));
    for (const nrbf::MemberDef& m : members) lps(m.name);
    for (const nrbf::MemberDef& m : members) u8(static_cast<std::uint8_t>(m.type.type));
    for (const nrbf::MemberDef& m : members) {
        switch (m.type.type) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray: u8(static_cast<std::uint8_t>(m.type.primitive)); break;
            case BinaryType::SystemClass: lps(m.type.class_name); break;
            case BinaryType::Class:
                lps(m.type.class_name);
                i32(m.type.library_id);
                break;
            default: break;
        }
    }
    i32(library_id);
}

void NrbfWriter::string(std::int32_t object_id, std::string_view text) {
    u8(rt(RecordType::BinaryObjectString));
    i32(object_id);
    lps(text);
}

// Fills the record through one reservation: one tag byte, four of id, four of length and one of
// element type make the 10 bytes before the values. Three values take 22 bytes.
void NrbfWriter::array_of_int32(std::int32_t object_id, std::span<const std::int32_t> values) {
    std::uint8_t* p = room(10 + values.size() * 4);
    p[0] = rt(RecordType::ArraySinglePrimitive);
    store(p + 1, object_id);
    store(p + 5, static_cast<std::int32_t>(values.size()));
    p[9] = static_cast<std::uint8_t>(PrimitiveType::Int32);
    p += 10;
    if constexpr (std::endian::native == std::endian::little) {
        if (!values.empty()) std::memcpy(p, values.data(), values.size() * 4);
    } else {
        for (std::size_t i = 0; i < values.size(); ++i) store(p + 4 * i, values[i]);
    }
    pos_ += 10 + values.size() * 4;
}

// Writes the head alone. The caller owes exactly length slots afterwards: strings, references or
// nulls, where a run of nulls counts as many slots as it covers.
void NrbfWriter::string_array(std::int32_t object_id, std::int32_t length) {
    u8(rt(RecordType::ArraySingleString));
    i32(object_id);
    i32(length);
}

// Leaves the slots to the caller, like string_array. The Single layout has one length and no lower
// bounds, so the element type follows the length directly.
void NrbfWriter::class_array(std::int32_t object_id, std::int32_t length, std::string_view element_class,
                             std::int32_t library_id) {
    u8(rt(RecordType::BinaryArray));
    i32(object_id);
    u8(static_cast<std::uint8_t>(BinaryArrayType::Single));
    i32(1);  // rank
    i32(length);
    u8(static_cast<std::uint8_t>(BinaryType::Class));
    lps(element_class);
    i32(library_id);
}

// --- cursor -------------------------------------------------------------------------------------

void NrbfCursor::fail_at(std::size_t pos, const std::string& message) {
    throw NrbfError("at byte " + std::to_string(pos) + ": " + message);
}

void NrbfCursor::fail_short(std::size_t n, const char* what) const {
    fail_at(pos_, std::string(what) + " runs past the end of the data (" + std::to_string(n) + " bytes needed, " +
                      std::to_string(data_.size() - pos_) + " left)");
}

// Returns a view into the stream, not a copy, so it is valid only as long as the underlying bytes.
// The length bytes AC 02 give 0x2C + (2 << 7) = 300.
std::string_view NrbfCursor::lps(const char* what) {
    const std::size_t start = pos_;
    std::uint32_t len = 0;
    for (int i = 0;; ++i) {
        const std::uint8_t b = u8(what);
        // The fifth byte supplies bits 28 to 30, so 7 is its largest value and a length stays
        // below 2^31. A set continuation bit also exceeds 7, so the loop ends here at the latest.
        if (i == 4 && b > 0x07) fail_at(start, std::string("the length of ") + what + " is malformed");
        len |= static_cast<std::uint32_t>(b & 0x7F) << (7 * i);
        if (!(b & 0x80)) break;
    }
    need(len, what);
    std::string_view s(reinterpret_cast<const char*>(data_.data()) + pos_, len);
    pos_ += len;
    return s;
}

// Moves past one value without decoding it, which is how the parser finds where the next one
// starts. Fixed sizes go first, then the two types whose length depends on their content.
void NrbfCursor::skip_primitive(PrimitiveType t) {
    if (const std::size_t n = nrbf_primitive_size(t)) {
        skip(n, "a primitive value");
        return;
    }
    if (t == PrimitiveType::Decimal) {
        lps("a decimal value");
        return;
    }
    if (t == PrimitiveType::Char) {
        // The lead byte tells how many bytes follow: 0x41 none, 0xC3 one, 0xE2 two, 0xF0 three. A
        // continuation byte such as 0x80 fits no pattern and is refused; pos_ - 1 points the
        // message at it.
        const std::uint8_t b = u8("a char value");
        std::size_t more = 0;
        if (b < 0x80)
            more = 0;
        else if ((b & 0xE0) == 0xC0)
            more = 1;
        else if ((b & 0xF0) == 0xE0)
            more = 2;
        else if ((b & 0xF8) == 0xF0)
            more = 3;
        else
            fail_at(pos_ - 1, "a char value is not UTF-8");
        skip(more, "a char value");
        return;
    }
    fail("primitive type " + num(static_cast<int>(t)) + " has no value");
}

// --- parser -------------------------------------------------------------------------------------

class NrbfParser {
public:
    // The graph keeps a view of data, and the names read by the cursor are views too, so the bytes
    // must outlive the graph.
    NrbfParser(std::span<const std::uint8_t> data, const NrbfLimits& limits) : c_(data, 0), limits_(limits) {
        g_.data_ = data;
    }

    // Reads the header, then top-level records up to the message end record. Nested records are
    // consumed inside klass and array, so this loop sees only what stands outside any object. The
    // graph is moved out at the end, so a parser serves one run.
    NrbfGraph run() {
        // Stream offsets are stored as 32-bit numbers throughout; this bound makes those casts
        // lossless.
        if (c_.left() > 0x7FFFFFFFu) throw NrbfError("the stream is larger than 2 GB");
        header();
        for (;;) {
            if (c_.at_end()) c_.fail("the stream ends without a message end record");
            const std::size_t at = c_.pos();
            const std::uint8_t t = c_.u8("record type");
            switch (static_cast<RecordType>(t)) {
                case RecordType::MessageEnd:
                    if (!c_.at_end()) c_.fail("data follows the message end record");
                    finish();
                    return std::move(g_);
                case RecordType::BinaryLibrary: library(); break;
                case RecordType::ClassWithId:
                case RecordType::SystemClassWithMembers:
                case RecordType::ClassWithMembers:
                case RecordType::SystemClassWithMembersAndTypes:
                case RecordType::ClassWithMembersAndTypes: klass(static_cast<RecordType>(t), 0); break;
                case RecordType::BinaryObjectString: string(); break;
                case RecordType::BinaryArray:
                case RecordType::ArraySinglePrimitive:
                case RecordType::ArraySingleObject:
                case RecordType::ArraySingleString: array(static_cast<RecordType>(t), 0); break;
                case RecordType::SerializedStreamHeader: c_.fail_at(at, "a second serialization header");
                case RecordType::MethodCall:
                case RecordType::MethodReturn:
                    c_.fail_at(at, "a remoting call record; a save holds an object graph only");
                case RecordType::MemberPrimitiveTyped:
                case RecordType::MemberReference:
                case RecordType::ObjectNull:
                case RecordType::ObjectNullMultiple256:
                case RecordType::ObjectNullMultiple:
                    c_.fail_at(at, "a value record (type " + num(t) + ") outside any object");
                default: c_.fail_at(at, "unknown record type " + num(t));
            }
        }
    }

private:
    using Kind = NrbfGraph::Kind;
    using Object = NrbfGraph::Object;
    enum class Want : std::uint8_t { Any, String, Object };  // what a value position accepts

    // Bounds the recursion from value through klass or array back to value. A top-level record may
    // hold a chain of 64 nested records; one more is refused before it uses further stack.
    static constexpr int kMaxDepth = 64;

    // A reference met before its object, kept with the byte it stands at so that finish can still
    // name the place in an error.
    struct PendingRef {
        std::int32_t id;
        Want want;
        std::uint32_t at;
    };
    // A library id named by a member or element type. Its library record may come later in the
    // stream, so the check waits for finish.
    struct PendingLibrary {
        std::int32_t id;
        std::uint32_t at;
    };

    // An Object position takes strings, typed primitives and objects alike. The default is for
    // classes and arrays; Primitive would land there too, but callers handle primitive values
    // before asking.
    static Want want_for(const nrbf::Type& t) {
        switch (t.type) {
            case BinaryType::String: return Want::String;
            case BinaryType::Object: return Want::Any;
            default: return Want::Object;
        }
    }

    void header() {
        const std::uint8_t t = c_.u8("the serialization header");
        if (t != rt(RecordType::SerializedStreamHeader))
            c_.fail_at(0, "not a serialized object stream: it does not begin with a serialization header");
        root_id_ = c_.i32("the root id");
        c_.i32("the header id");
        const std::int32_t major = c_.i32("the major version");
        const std::int32_t minor = c_.i32("the minor version");
        if (major != 1 || minor != 0)
            c_.fail_at(9, "format version " + num(major) + "." + num(minor) + "; only version 1.0 exists");
    }

    void library() {
        const std::size_t at = c_.pos() - 1;
        const std::int32_t id = c_.i32("a library id");
        const std::string_view name = c_.lps("a library name");
        if (!g_.libraries_.emplace(id, name).second) c_.fail_at(at, "library id " + num(id) + " is defined twice");
    }

    PrimitiveType value_primitive(const char* what) {
        const std::size_t at = c_.pos();
        const auto p = static_cast<PrimitiveType>(c_.u8(what));
        if (!nrbf_is_value_primitive(p)) c_.fail_at(at, std::string(what) + " " + num(static_cast<int>(p)) + " is not a primitive type with values");
        return p;
    }

    // Reads the details that belong to a type byte the caller has already taken: in a class record
    // they stand after the whole run of type bytes, not after each one. The position passed in is
    // that of the type byte, for the error.
    nrbf::Type type_info(BinaryType bt, std::size_t at) {
        nrbf::Type t;
        t.type = bt;
        switch (bt) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray: t.primitive = value_primitive("primitive type"); break;
            case BinaryType::String:
            case BinaryType::Object:
            case BinaryType::ObjectArray:
            case BinaryType::StringArray: break;
            case BinaryType::SystemClass: t.class_name = c_.lps("a system class name"); break;
            case BinaryType::Class: {
                t.class_name = c_.lps("a class name");
                const std::size_t lib_at = c_.pos();
                t.library_id = c_.i32("a library id");
                type_libraries_.push_back({t.library_id, static_cast<std::uint32_t>(lib_at)});
                break;
            }
            default: c_.fail_at(at, "unknown member type " + num(static_cast<int>(bt)));
        }
        return t;
    }

    // Appends the object and indexes its id, refusing one used before. Callers add an object
    // before reading its contents, so a reference inside can find it, and return to it by index
    // because objects_ may have moved by then.
    std::uint32_t add_object(const Object& o) {
        const auto idx = static_cast<std::uint32_t>(g_.objects_.size());
        charge(sizeof(Object) + sizeof(std::uint32_t));  // the object and its place in the id lookup
        g_.objects_.push_back(o);
        // Ids below this bound take a flat table, which a stream cannot make larger than a fraction of
        // its own size.
        const std::size_t flat_limit = g_.data_.size() / 4 + 1024;
        // For a 4000-byte stream the bound is 2024: id 7 gets a slot in flat_, while id 5000 or a
        // negative id goes to sparse_.
        if (o.id >= 0 && static_cast<std::size_t>(o.id) < flat_limit) {
            auto& flat = g_.flat_;
            const auto k = static_cast<std::size_t>(o.id);
            if (k >= flat.size()) {
                const std::size_t grown = std::min(flat_limit, std::max(k + 1, flat.size() * 2));
                charge((grown - flat.size()) * sizeof(std::uint32_t));
                flat.resize(grown, NrbfGraph::kNone);
            }
            if (flat[k] != NrbfGraph::kNone) duplicate(o.id);
            flat[k] = idx;
        } else if (!g_.sparse_.emplace(o.id, idx).second) {
            duplicate(o.id);
        }
        return idx;
    }

    [[noreturn]] void duplicate(std::int32_t id) const { c_.fail("object id " + num(id) + " is defined twice"); }

    // A reference in a value position: checked now when its object is already known, at the end
    // otherwise.
    void reference(std::int32_t id, Want want, std::size_t at) {
        const std::uint32_t idx = g_.find(id);
        if (idx == NrbfGraph::kNone) {
            charge(sizeof(PendingRef));
            refs_.push_back({id, want, static_cast<std::uint32_t>(at)});
        } else
            resolve(idx, id, want, at);
    }

    // Checks the object against what the position accepts. Strings may be shared, so they are only
    // remembered for the fast path in slots; other objects count each place, which finish limits
    // to one.
    void resolve(std::uint32_t idx, std::int32_t id, Want want, std::size_t at) {
        Object& o = g_.objects_[idx];
        const bool is_string = o.kind == Kind::String;
        if ((want == Want::String && !is_string) || (want == Want::Object && is_string))
            c_.fail_at(at, "a reference to object " + num(id) + ", a " + std::string(NrbfGraph::kind_name(o.kind)) +
                               ", where " + want_name(want) + " is expected");
        if (is_string)
            note_string(id);
        else
            ++o.refs;
    }

    // Keeps a running total of the memory the graph's tables take and throws once it passes the
    // limit. Charging ahead of a resize matters, because the tables can need more room than the
    // stream itself.
    void charge(std::uint64_t bytes) {
        g_.charged_ += bytes;
        if (g_.charged_ > limits_.max_bytes) [[unlikely]]
            over_budget();
    }
    [[noreturn, gnu::cold, gnu::noinline]] void over_budget() const {
        c_.fail("reading the stream would take more than " + num(static_cast<std::int64_t>(limits_.max_bytes >> 20)) +
                " MB");
    }

    // An array's length, refused when it is over the limit before anything is made for it.
    void check_length(std::uint64_t length, std::size_t at) const {
        // The stream's size does not bound this length: a single five-byte run of nulls can cover
        // millions of slots.
        if (length > limits_.max_array_length) [[unlikely]]
            too_long(length, at);
    }
    [[noreturn, gnu::cold, gnu::noinline]] void too_long(std::uint64_t length, std::size_t at) const {
        c_.fail_at(at, "an array of " + num(static_cast<std::int64_t>(length)) + " entries, more than the " +
                           num(limits_.max_array_length) + " an array may hold");
    }

    // Records where the text lies. For a record at byte 100 holding abc, the id is at 101, the
    // length byte at 105, data is 106, length 3 and end 109. info is the string's position among
    // the strings, in stream order.
    std::uint32_t string() {
        Object o;
        o.kind = Kind::String;
        o.id = c_.i32("a string's object id");
        const std::string_view s = c_.lps("a string");
        o.data = static_cast<std::uint32_t>(s.data() - reinterpret_cast<const char*>(g_.data_.data()));
        o.length = static_cast<std::uint32_t>(s.size());
        o.end = static_cast<std::uint32_t>(c_.pos());
        o.info = static_cast<std::uint32_t>(g_.strings_.size());
        const std::uint32_t idx = add_object(o);
        charge(sizeof(std::uint32_t));
        g_.strings_.push_back(idx);
        return idx;
    }

    // Works in three stages: find or define the class, reserve a run of value offsets, then walk
    // the member values. The values carry no names or count of their own, so the class must be
    // known first.
    std::uint32_t klass(RecordType type, int depth) {
        const std::size_t at = c_.pos() - 1;
        Object o;
        o.kind = Kind::Class;
        std::uint32_t cls;
        if (type == RecordType::ClassWithId) {
            o.id = c_.i32("an object id");
            const std::int32_t meta = c_.i32("a metadata id");
            // The metadata id is the object id of an earlier record that spelled the class out;
            // both objects then share one entry in classes_.
            auto it = class_by_id_.find(meta);
            if (it == class_by_id_.end())
                c_.fail_at(at, "object " + num(o.id) + " takes its class from object " + num(meta) +
                                   ", which no earlier class record defines");
            cls = it->second;
        } else {
            NrbfGraph::Class k;
            k.id = o.id = c_.i32("an object id");
            k.name = c_.lps("a class name");
            const std::int32_t count = c_.i32("a member count");
            if (count < 0) c_.fail_at(at, "class " + std::string(k.name) + " has a negative member count");
            // Every member takes at least its name's length byte.
            if (static_cast<std::size_t>(count) > c_.left())
                c_.fail_at(at, "the member count " + num(count) + " of class " + std::string(k.name) +
                                   " runs past the end of the data");
            k.first_member = static_cast<std::uint32_t>(g_.members_.size());
            k.member_count = static_cast<std::uint32_t>(count);
            charge(sizeof(NrbfGraph::Class) + static_cast<std::uint64_t>(count) * sizeof(NrbfGraph::Member));
            for (std::int32_t m = 0; m < count; ++m) g_.members_.push_back({c_.lps("a member name"), {}});
            k.typed = type == RecordType::ClassWithMembersAndTypes || type == RecordType::SystemClassWithMembersAndTypes;
            k.system = type == RecordType::SystemClassWithMembers || type == RecordType::SystemClassWithMembersAndTypes;
            if (k.typed) {
                c_.need(static_cast<std::size_t>(count), "the member types");
                const std::size_t types_at = c_.pos();
                // The type bytes stand together with their details after them, so the cursor jumps
                // over the bytes and each is fetched by position while type_info reads on from the
                // cursor. With types at byte 200 and three members, the details start at 203.
                c_.skip(static_cast<std::size_t>(count), "the member types");
                for (std::int32_t m = 0; m < count; ++m) {
                    const auto bt = static_cast<BinaryType>(g_.data_[types_at + static_cast<std::size_t>(m)]);
                    g_.members_[k.first_member + static_cast<std::uint32_t>(m)].type =
                        type_info(bt, types_at + static_cast<std::size_t>(m));
                }
            }
            // A system class has no library id in the stream, so none may be read for it. Unlike
            // the library of a member type, that of the class itself must be defined already.
            if (!k.system) {
                k.library_id = c_.i32("a library id");
                if (!g_.libraries_.count(k.library_id))
                    c_.fail_at(at, "class " + std::string(k.name) + " refers to library " + num(k.library_id) +
                                       ", which no earlier library record defines");
            }
            cls = static_cast<std::uint32_t>(g_.classes_.size());
            g_.classes_.push_back(k);
            // Registered before the values are read, so a child nested in this object can already
            // take its class from it.
            if (!class_by_id_.emplace(k.id, cls).second) c_.fail_at(at, "object id " + num(k.id) + " is defined twice");
        }
        o.info = cls;
        // A copy, because a nested class record read below can make classes_ grow and move.
        const NrbfGraph::Class k = g_.classes_[cls];
        // The object's run of offsets is reserved whole before a child adds its own. With 10
        // offsets present, a class of three members takes 10 to 12 and a nested object starts at
        // 13.
        o.data = static_cast<std::uint32_t>(g_.value_offsets_.size());
        charge(static_cast<std::uint64_t>(k.member_count) * sizeof(std::uint32_t));
        g_.value_offsets_.resize(g_.value_offsets_.size() + k.member_count);
        const std::uint32_t idx = add_object(o);
        for (std::uint32_t m = 0; m < k.member_count; ++m) {
            // Points at the bare value of a typed primitive member and otherwise at the value's
            // record, or at a library record standing ahead of it.
            g_.value_offsets_[o.data + m] = static_cast<std::uint32_t>(c_.pos());
            if (k.typed) {
                // This reference into members_ must not be used once value has started, since a
                // nested class can move the table.
                const nrbf::Type& t = g_.members_[k.first_member + m].type;
                if (t.type == BinaryType::Primitive) {
                    c_.skip_primitive(t.primitive);
                    continue;
                }
                value(want_for(t), 0, false, depth);
            } else {
                value(Want::Any, 0, false, depth);
            }
        }
        g_.objects_[idx].end = static_cast<std::uint32_t>(c_.pos());
        return idx;
    }

    std::int32_t array_length(const char* what) {
        const std::size_t at = c_.pos();
        const std::int32_t n = c_.i32(what);
        if (n < 0) c_.fail_at(at, std::string(what) + " is negative");
        return n;
    }

    // Fixed-width values are passed in one jump: 1000 Int32 values are 4000 bytes. Chars and
    // decimals have to be walked one by one to find the end.
    void raw_values(PrimitiveType p, std::uint32_t n) {
        if (const std::size_t size = nrbf_primitive_size(p)) {
            c_.skip(static_cast<std::size_t>(n) * size, "the array's values");
            return;
        }
        for (std::uint32_t i = 0; i < n; ++i) c_.skip_primitive(p);
    }

    // Reads n slots that hold records. The position lives in a local while the fast cases run, so
    // the cursor is brought up to date before value is called and again at the end.
    void slots(Want want, std::uint32_t n, int depth) {
        const std::uint8_t* d = g_.data_.data();
        const std::size_t size = g_.data_.size();
        std::size_t at = c_.pos();
        std::uint32_t i = 0;
        while (i < n) {
            // The common slots inline: a reference (to a string already checked, most of the time) or a
            // null.
            if (size - at >= 5 && d[at] == rt(RecordType::MemberReference)) {
                const auto id = static_cast<std::int32_t>(static_cast<std::uint32_t>(d[at + 1]) |
                                                          static_cast<std::uint32_t>(d[at + 2]) << 8 |
                                                          static_cast<std::uint32_t>(d[at + 3]) << 16 |
                                                          static_cast<std::uint32_t>(d[at + 4]) << 24);
                // A position for objects takes the full check even for a known string, so that the
                // string is refused. Elsewhere an id known as a string has nothing left to check
                // or count.
                if (want == Want::Object || !known_string(id)) reference(id, want, at);
                at += 5;
                ++i;
            } else if (at < size && d[at] == rt(RecordType::ObjectNull)) {
                ++at;
                ++i;
            } else {
                c_.seek(at);
                // One record can fill several slots, or none when a run of nulls has count zero. i
                // then stays put, but the cursor has moved on, so the loop still ends.
                i += value(want, n - i, true, depth);
                at = c_.pos();
            }
        }
        c_.seek(at);
    }

    // Ids already found to be strings: a reference to one needs no further check where a string may
    // stand (strings do not count references).
    static std::size_t string_slot(std::int32_t id) {
        // The top eight bits of the product pick one of 256 entries and spread neighbouring ids: 1
        // goes to 0x9E, 2 to 0x3C.
        return (static_cast<std::uint32_t>(id) * 0x9E3779B1u) >> 24;
    }
    // Bit 32 marks an entry as filled; without it id 0 would match an entry that is still zero.
    bool known_string(std::int32_t id) const {
        return known_strings_[string_slot(id)] == (static_cast<std::uint64_t>(static_cast<std::uint32_t>(id)) | 1ull << 32);
    }
    // An id that lands on a used entry replaces the old one, which costs the old id just another
    // full check.
    void note_string(std::int32_t id) {
        known_strings_[string_slot(id)] = static_cast<std::uint64_t>(static_cast<std::uint32_t>(id)) | 1ull << 32;
    }

    // For each layout, data is where the first slot or value begins. info depends on the kind: the
    // primitive type itself for a primitive array, an index into types_ for a binary array.
    std::uint32_t array(RecordType type, int depth) {
        Object o;
        o.id = c_.i32("an array's object id");
        std::uint32_t idx;
        switch (type) {
            case RecordType::ArraySinglePrimitive: {
                o.kind = Kind::PrimitiveArray;
                const std::size_t length_at = c_.pos();
                o.length = static_cast<std::uint32_t>(array_length("an array length"));
                check_length(o.length, length_at);
                const PrimitiveType p = value_primitive("the array's primitive type");
                o.info = static_cast<std::uint32_t>(p);
                o.data = static_cast<std::uint32_t>(c_.pos());
                idx = add_object(o);
                raw_values(p, o.length);
                break;
            }
            case RecordType::ArraySingleString:
            case RecordType::ArraySingleObject: {
                const bool strings = type == RecordType::ArraySingleString;
                o.kind = strings ? Kind::StringArray : Kind::ObjectArray;
                const std::size_t length_at = c_.pos();
                o.length = static_cast<std::uint32_t>(array_length("an array length"));
                check_length(o.length, length_at);
                o.data = static_cast<std::uint32_t>(c_.pos());
                idx = add_object(o);
                slots(strings ? Want::String : Want::Any, o.length, depth);
                break;
            }
            default: {  // BinaryArray
                o.kind = Kind::BinaryArray;
                const std::size_t type_at = c_.pos();
                const auto at = static_cast<BinaryArrayType>(c_.u8("the array type"));
                if (static_cast<std::uint8_t>(at) > static_cast<std::uint8_t>(BinaryArrayType::RectangularOffset))
                    c_.fail_at(type_at, "unknown binary array type " + num(static_cast<int>(at)));
                const std::size_t rank_at = c_.pos();
                const std::int32_t rank = c_.i32("the array rank");
                if (rank < 1 || rank > 32) c_.fail_at(rank_at, "array rank " + num(rank) + " is out of range");
                std::uint64_t total = 1;
                for (std::int32_t r = 0; r < rank; ++r) {
                    // Both factors are below 2^31, so the product fits 64 bits, and the check
                    // after each step keeps that true for the next. 65536 by 65536 gives 2^32 and
                    // is refused.
                    total *= static_cast<std::uint64_t>(array_length("an array length"));
                    if (total > 0x7FFFFFFFu) c_.fail_at(rank_at, "the array has more than 2^31 elements");
                }
                check_length(total, rank_at);
                std::int32_t lower = 0;
                if (at == BinaryArrayType::SingleOffset || at == BinaryArrayType::JaggedOffset ||
                    at == BinaryArrayType::RectangularOffset) {
                    // Only the offset layouts store lower bounds, one for each dimension. They are
                    // all read to reach the element type, but just the first is kept, which is
                    // enough for the one-dimensional test below.
                    c_.need(static_cast<std::size_t>(rank) * 4, "the array's lower bounds");
                    for (std::int32_t r = 0; r < rank; ++r) {
                        const std::int32_t b = c_.i32("a lower bound");
                        if (r == 0) lower = b;
                    }
                }
                const std::size_t elem_at = c_.pos();
                const nrbf::Type elem = type_info(static_cast<BinaryType>(c_.u8("the element type")), elem_at);
                // True for what can be read as a plain list: one dimension counted from zero.
                // Jagged layouts are excluded even with rank 1.
                o.single_dimension = rank == 1 && lower == 0 &&
                                     (at == BinaryArrayType::Single || at == BinaryArrayType::SingleOffset);
                o.length = static_cast<std::uint32_t>(total);
                o.info = static_cast<std::uint32_t>(g_.types_.size());
                charge(sizeof(nrbf::Type));
                g_.types_.push_back(elem);
                o.data = static_cast<std::uint32_t>(c_.pos());
                idx = add_object(o);
                if (elem.type == BinaryType::Primitive) {
                    raw_values(elem.primitive, o.length);
                } else {
                    slots(want_for(elem), o.length, depth);
                }
                break;
            }
        }
        g_.objects_[idx].end = static_cast<std::uint32_t>(c_.pos());
        return idx;
    }

    static const char* want_name(Want w) {
        switch (w) {
            case Want::String: return "a string";
            case Want::Object: return "an object";
            default: return "a value";
        }
    }

    // One value record (after any library records): a member value or an array slot. Returns the number
    // of array slots it covers.
    std::uint32_t value(Want want, std::uint32_t slots_left, bool in_array, int depth) {
        // Library records may stand ahead of a value and fill no slot, so the loop reads them and
        // goes round for the value itself.
        for (;;) {
            const std::size_t at = c_.pos();
            const std::uint8_t t = c_.u8("a value record");
            switch (static_cast<RecordType>(t)) {
                case RecordType::BinaryLibrary: library(); continue;
                case RecordType::MemberReference: reference(c_.i32("a reference"), want, at); return 1;
                case RecordType::ObjectNull: return 1;
                case RecordType::ObjectNullMultiple256:
                case RecordType::ObjectNullMultiple: {
                    if (!in_array) c_.fail_at(at, "a run of nulls outside an array");
                    const std::int64_t n = static_cast<RecordType>(t) == RecordType::ObjectNullMultiple256
                                               ? c_.u8("a null count")
                                               : c_.i32("a null count");
                    // A run must end within its array: with 3 slots left, a run of 4 is refused,
                    // not cut short.
                    if (n < 0 || n > slots_left)
                        c_.fail_at(at, "a run of " + num(n) + " nulls overruns the array, which has " +
                                           num(slots_left) + " slots left");
                    return static_cast<std::uint32_t>(n);
                }
                case RecordType::BinaryObjectString:
                    if (want == Want::Object) c_.fail_at(at, "a string where an object is expected");
                    string();
                    return 1;
                case RecordType::MemberPrimitiveTyped: {
                    if (want != Want::Any)
                        c_.fail_at(at, std::string("a primitive value where ") + want_name(want) + " is expected");
                    c_.skip_primitive(value_primitive("primitive type"));
                    return 1;
                }
                case RecordType::ClassWithId:
                case RecordType::SystemClassWithMembers:
                case RecordType::ClassWithMembers:
                case RecordType::SystemClassWithMembersAndTypes:
                case RecordType::ClassWithMembersAndTypes:
                case RecordType::BinaryArray:
                case RecordType::ArraySinglePrimitive:
                case RecordType::ArraySingleObject:
                case RecordType::ArraySingleString: {
                    if (want == Want::String) c_.fail_at(at, "an object where a string is expected");
                    if (depth >= kMaxDepth) c_.fail_at(at, "records nested deeper than " + num(kMaxDepth) + " levels");
                    const auto type = static_cast<RecordType>(t);
                    // Among the types in these cases the class records are numbered below the
                    // array records, so one comparison separates them.
                    const bool is_class = t <= rt(RecordType::ClassWithMembersAndTypes);
                    const std::uint32_t idx = is_class ? klass(type, depth + 1) : array(type, depth + 1);
                    ++g_.objects_[idx].refs;  // placed here
                    return 1;
                }
                default:
                    c_.fail_at(at, "record type " + num(t) + " where " + want_name(want) + " is expected");
            }
        }
    }

    [[noreturn]] static void fail(const std::string& message) { throw NrbfError(message); }

    // Checks what can be judged only once the whole stream has been read. Pending references must
    // be resolved before the counts are compared, since resolve raises those counts.
    void finish() {
        for (const auto& [id, name] : g_.libraries_)
            if (g_.find(id) != NrbfGraph::kNone) fail("library id " + num(id) + " is also an object id");
        for (const PendingLibrary& l : type_libraries_)
            if (!g_.libraries_.count(l.id))
                c_.fail_at(l.at, "a member type refers to library " + num(l.id) + ", which the stream does not define");
        auto& objs = g_.objects_;
        for (const PendingRef& r : refs_) {
            const std::uint32_t idx = g_.find(r.id);
            if (idx == NrbfGraph::kNone)
                c_.fail_at(r.at, "a reference to object " + num(r.id) + ", which the stream does not hold");
            resolve(idx, r.id, r.want, r.at);
        }
        const std::uint32_t root = g_.find(root_id_);
        if (root == NrbfGraph::kNone)
            fail("the header names root object " + num(root_id_) + ", which the stream does not hold");
        if (objs[root].kind != Kind::Class)
            fail("the root object " + num(root_id_) + " is a " + std::string(NrbfGraph::kind_name(objs[root].kind)) +
                 ", not a class record");
        // The header counts as one place for the root, so a reference to the root from inside the
        // graph brings it to two and is refused.
        ++objs[root].refs;
        // With at most one place for each object other than a string, and none inside the graph
        // for the root, what hangs from the root is a tree, and a walk from there meets no cycle.
        // A top-level object that nothing refers to has count 0 and passes.
        for (const Object& o : objs)
            if (o.kind != Kind::String && o.refs > 1)
                fail("object " + num(o.id) + " (a " + std::string(NrbfGraph::kind_name(o.kind)) +
                     ") is referred to from more than one place");
        g_.root_ = root;
    }

    NrbfCursor c_;
    NrbfGraph g_;
    std::unordered_map<std::int32_t, std::uint32_t> class_by_id_;
    std::vector<PendingRef> refs_;
    std::vector<PendingLibrary> type_libraries_;
    NrbfLimits limits_;
    std::int32_t root_id_ = 0;
    std::uint64_t known_strings_[256] = {};  // id | 1 << 32, by string_slot(id)
};

NrbfGraph NrbfGraph::parse(std::span<const std::uint8_t> data, const NrbfLimits& limits) {
    return NrbfParser(data, limits).run();
}

// Null when the stream defines no such library. The result points into the graph's own table, so
// it must not be kept longer than the graph.
const std::string_view* NrbfGraph::library_name(std::int32_t library_id) const {
    auto it = libraries_.find(library_id);
    return it == libraries_.end() ? nullptr : &it->second;
}

}  // namespace tabula
