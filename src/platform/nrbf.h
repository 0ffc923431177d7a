// The .NET Remoting Binary Format (MS-NRBF), the format of the game's save files.
//
// NrbfWriter emits the format's records one by one into a byte buffer; the record layer (nrbf_records.h)
// drives it from the record field tables. NrbfGraph parses a whole stream into an index of its objects,
// checking the grammar as it goes and, once the stream is read, every reference; a stream that breaks a
// rule of the format is refused whole with an NrbfError that says what is wrong and at which byte.
//
// The parser accepts every record a writer of the format may use for an object graph: classes with and
// without member types (and system classes, for members the game does not know), strings, the four array
// records, inline and deferred objects, forward references, both multiple-null records and library
// records anywhere before their first use. Remoting calls (method call and return records) are refused.
#pragma once

#include <cstdint>
#include <cstring>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tabula {

class NrbfError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace nrbf {

enum class RecordType : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
    MethodCall = 21,
    MethodReturn = 22,
};

enum class BinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

enum class PrimitiveType : std::uint8_t {
    None = 0,  // not a primitive type (used where a type has no primitive part)
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

enum class BinaryArrayType : std::uint8_t {
    Single = 0,
    Jagged = 1,
    Rectangular = 2,
    SingleOffset = 3,
    JaggedOffset = 4,
    RectangularOffset = 5,
};

// A member's declared type (BinaryTypeEnum with its additional information).
struct Type {
    BinaryType type = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::None;  // Primitive and PrimitiveArray
    std::string_view class_name;                    // SystemClass and Class
    std::int32_t library_id = 0;                    // Class
};

// One member type of a class record the writer emits.
struct MemberDef {
    std::string_view name;
    Type type;
};

}  // namespace nrbf

// Emits MS-NRBF records. All integers are written little-endian.
//
// The writer appends to out (or, made with kOverwrite, writes over it from the start, reusing the bytes
// an earlier stream left there). While it writes, out is kept a little larger than the stream so that
// each value is a plain store; when the writer goes, out ends where the stream ends.
class NrbfWriter {
public:
    struct Overwrite {};
    static constexpr Overwrite kOverwrite{};

    explicit NrbfWriter(std::vector<std::uint8_t>& out) : out_(out), pos_(out.size()) {}
    NrbfWriter(std::vector<std::uint8_t>& out, Overwrite) : out_(out), pos_(0) {}
    NrbfWriter(const NrbfWriter&) = delete;
    NrbfWriter& operator=(const NrbfWriter&) = delete;
    ~NrbfWriter() { out_.resize(pos_); }  // never larger: cannot throw

    void header(std::int32_t root_id, std::int32_t header_id = -1);
    void library(std::int32_t library_id, std::string_view name);
    // ClassWithMembersAndTypes: the class's metadata; the member values follow.
    void class_with_members_and_types(std::int32_t object_id, std::string_view class_name,
                                      std::span<const nrbf::MemberDef> members, std::int32_t library_id);
    // ClassWithId: another object of a class whose metadata object_id metadata_id carried.
    void class_with_id(std::int32_t object_id, std::int32_t metadata_id) {
        std::uint8_t* p = room(9);
        p[0] = static_cast<std::uint8_t>(nrbf::RecordType::ClassWithId);
        store(p + 1, object_id);
        store(p + 5, metadata_id);
        pos_ += 9;
    }
    void string(std::int32_t object_id, std::string_view text);
    void reference(std::int32_t object_id) { commit(put_reference(room(5), object_id)); }
    void null() { u8(static_cast<std::uint8_t>(nrbf::RecordType::ObjectNull)); }
    // A run of null slots in the shortest form: ObjectNull for one, ObjectNullMultiple256 up to 255,
    // ObjectNullMultiple beyond.
    void nulls(std::uint32_t count) { commit(put_nulls(room(5), count)); }
    void array_of_int32(std::int32_t object_id, std::span<const std::int32_t> values);
    // ArraySingleString header; length slots follow (strings, references, nulls).
    void string_array(std::int32_t object_id, std::int32_t length);
    // Single-dimension BinaryArray of a class; length slots follow (class records, references, nulls).
    void class_array(std::int32_t object_id, std::int32_t length, std::string_view element_class,
                     std::int32_t library_id);
    void message_end() { u8(static_cast<std::uint8_t>(nrbf::RecordType::MessageEnd)); }

    // Raw member values of primitive members.
    void i32(std::int32_t v) {
        store(room(4), v);
        pos_ += 4;
    }
    void single(float v) {
        std::uint32_t bits;
        std::memcpy(&bits, &v, 4);
        i32(static_cast<std::int32_t>(bits));
    }
    void u8(std::uint8_t v) {
        *room(1) = v;
        ++pos_;
    }
    // LengthPrefixedString: 7-bit variable-length byte count, then the bytes.
    void lps(std::string_view s);

    // Bytes written so far into out (with what it held before, when appending).
    std::size_t size() const { return pos_; }

    // For loops that write many small records: room(n) is where the next n bytes go; the put_ functions
    // write a record there and return the byte after it; commit() takes what was written up to there.
    // Any other call of the writer in between may move the room.
    std::uint8_t* room(std::size_t n) {
        if (out_.size() - pos_ < n) grow(n);
        return out_.data() + pos_;
    }
    void commit(std::uint8_t* end) { pos_ = static_cast<std::size_t>(end - out_.data()); }
    static std::uint8_t* put_reference(std::uint8_t* p, std::int32_t object_id) {
        p[0] = static_cast<std::uint8_t>(nrbf::RecordType::MemberReference);
        store(p + 1, object_id);
        return p + 5;
    }
    // At most 5 bytes.
    static std::uint8_t* put_nulls(std::uint8_t* p, std::uint32_t count) {
        if (count == 1) {
            p[0] = static_cast<std::uint8_t>(nrbf::RecordType::ObjectNull);
            return p + 1;
        }
        if (count > 1 && count <= 255) {
            p[0] = static_cast<std::uint8_t>(nrbf::RecordType::ObjectNullMultiple256);
            p[1] = static_cast<std::uint8_t>(count);
            return p + 2;
        }
        if (count > 255) {
            p[0] = static_cast<std::uint8_t>(nrbf::RecordType::ObjectNullMultiple);
            store(p + 1, static_cast<std::int32_t>(count));
            return p + 5;
        }
        return p;
    }

private:
    static void store(std::uint8_t* p, std::int32_t v) {
        const auto u = static_cast<std::uint32_t>(v);
        p[0] = static_cast<std::uint8_t>(u);
        p[1] = static_cast<std::uint8_t>(u >> 8);
        p[2] = static_cast<std::uint8_t>(u >> 16);
        p[3] = static_cast<std::uint8_t>(u >> 24);
    }
    void grow(std::size_t n);

    std::vector<std::uint8_t>& out_;
    std::size_t pos_;
};

// Bounds of what reading a stream may take. A stream that needs more is refused, before what it would
// need is allocated.
struct NrbfLimits {
    std::uint32_t max_array_length = 0x7FFFFFFFu;  // entries of one array, all its dimensions together
    // Bytes that reading may allocate: the parse's index of the stream and, for a reader of records,
    // the records themselves, each at what it really takes.
    std::uint64_t max_bytes = std::uint64_t{256} << 20;
};

// A parsed stream: every object with where its record lies, the class metadata, the libraries, and the
// root. Byte offsets point into the parsed data, which must outlive the graph.
class NrbfGraph {
public:
    enum class Kind : std::uint8_t { String, Class, PrimitiveArray, StringArray, ObjectArray, BinaryArray };

    struct Object {
        std::int32_t id = 0;
        Kind kind = Kind::String;
        bool single_dimension = false;  // BinaryArray: one dimension with lower bound 0
        std::uint32_t end = 0;          // offset just past the record with everything inside it
        std::uint32_t data = 0;   // String: first text byte; Class: first entry in value_offsets(); arrays: first slot
        std::uint32_t length = 0;  // String: byte length; arrays: slot count
        std::uint32_t info = 0;    // String: its ordinal among the strings; Class: class index; PrimitiveArray:
                                   // PrimitiveType; BinaryArray: element type index
        std::uint32_t refs = 0;    // references to it and inline placements
    };

    struct Class {
        std::int32_t id = 0;  // object id of the record that carried the metadata
        std::string_view name;
        std::int32_t library_id = 0;
        bool system = false;  // a system class (no library)
        bool typed = false;   // member types are known (the ...AndTypes records)
        std::uint32_t first_member = 0;
        std::uint32_t member_count = 0;
    };

    struct Member {
        std::string_view name;
        nrbf::Type type;  // Object for classes without member types: each value is a record
    };

    static constexpr std::uint32_t kNone = 0xFFFFFFFFu;

    // Parses and checks a whole stream. Throws NrbfError (also when the stream is over the limits).
    static NrbfGraph parse(std::span<const std::uint8_t> data, const NrbfLimits& limits = {});
    // Bytes the graph's index was counted at, against limits.max_bytes.
    std::uint64_t charged() const { return charged_; }

    std::span<const std::uint8_t> data() const { return data_; }
    const std::vector<Object>& objects() const { return objects_; }
    const std::vector<Class>& classes() const { return classes_; }
    const std::vector<Member>& members() const { return members_; }
    const std::vector<nrbf::Type>& types() const { return types_; }
    // Offset of member m's value of a class object: value_offsets()[object.data + m].
    const std::vector<std::uint32_t>& value_offsets() const { return value_offsets_; }
    std::uint32_t root() const { return root_; }
    // Number of string objects (their ordinals run from 0 below it), and the index of each by ordinal.
    std::uint32_t string_count() const { return static_cast<std::uint32_t>(strings_.size()); }
    const std::vector<std::uint32_t>& strings() const { return strings_; }

    // Index of the object with this id, or kNone.
    std::uint32_t find(std::int32_t id) const {
        if (id >= 0 && static_cast<std::size_t>(id) < flat_.size()) return flat_[static_cast<std::size_t>(id)];
        if (sparse_.empty()) return kNone;
        auto it = sparse_.find(id);
        return it == sparse_.end() ? kNone : it->second;
    }
    // Name of a library, or nullptr when the id names none.
    const std::string_view* library_name(std::int32_t library_id) const;

    std::string_view text(const Object& o) const {
        return std::string_view(reinterpret_cast<const char*>(data_.data()) + o.data, o.length);
    }

    static std::string_view kind_name(Kind k);

private:
    friend class NrbfParser;

    std::span<const std::uint8_t> data_;
    std::vector<Object> objects_;
    std::vector<Class> classes_;
    std::vector<Member> members_;
    std::vector<nrbf::Type> types_;
    std::vector<std::uint32_t> value_offsets_;
    std::unordered_map<std::int32_t, std::string_view> libraries_;
    std::uint32_t root_ = kNone;
    std::vector<std::uint32_t> strings_;
    std::uint64_t charged_ = 0;

    // Object id lookup: a flat table for small ids (writers number their objects from 1), a hash for
    // the others.
    std::vector<std::uint32_t> flat_;
    std::unordered_map<std::int32_t, std::uint32_t> sparse_;
};

// Reads the format's little-endian values at a position, refusing to read past the end.
class NrbfCursor {
public:
    NrbfCursor(std::span<const std::uint8_t> data, std::size_t pos) : data_(data), pos_(pos) {}

    std::size_t pos() const { return pos_; }
    void seek(std::size_t pos) { pos_ = pos; }
    std::size_t left() const { return data_.size() - pos_; }
    bool at_end() const { return pos_ >= data_.size(); }

    void need(std::size_t n, const char* what) const {
        if (n > data_.size() - pos_) fail_short(n, what);
    }
    std::uint8_t u8(const char* what) {
        need(1, what);
        return data_[pos_++];
    }
    std::int32_t i32(const char* what) {
        need(4, what);
        const std::uint8_t* p = data_.data() + pos_;
        pos_ += 4;
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
                                         static_cast<std::uint32_t>(p[2]) << 16 |
                                         static_cast<std::uint32_t>(p[3]) << 24);
    }
    void skip(std::size_t n, const char* what) {
        need(n, what);
        pos_ += n;
    }
    // LengthPrefixedString: returns the text's offset and length.
    std::string_view lps(const char* what);
    // Skips one raw value of a primitive type.
    void skip_primitive(nrbf::PrimitiveType t);

    [[noreturn]] void fail(const std::string& message) const { fail_at(pos_, message); }
    [[noreturn]] static void fail_at(std::size_t pos, const std::string& message);

private:
    [[noreturn]] void fail_short(std::size_t n, const char* what) const;

    std::span<const std::uint8_t> data_;
    std::size_t pos_;
};

// Fixed byte size of a primitive type's raw value; 0 for the variable-length ones (Char, Decimal) and
// for the types that have no raw value (None, Null, String and unknown codes).
std::size_t nrbf_primitive_size(nrbf::PrimitiveType t);
bool nrbf_is_value_primitive(nrbf::PrimitiveType t);
std::string nrbf_type_name(const nrbf::Type& t);

}  // namespace tabula
