/*
 * Writes a tree of game records as an MS-NRBF stream and fills such a tree back from one, both
 * driven by the RecordInfo field tables. Writing goes breadth first: a class record holds its
 * plain values and texts, while its arrays and the records in them become forward references whose
 * bodies wait in a queue. Reading first parses the whole stream into an NrbfGraph, then matches
 * stream classes to field tables by name and binds values recursively through the offsets the
 * graph recorded. The reader carries on the byte count the parse began, so one limit covers both,
 * and it keeps the path of fields it is in for its error messages.
 */
#include "platform/nrbf_records.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <deque>
#include <string>
#include <utility>

namespace tabula {

using nrbf::BinaryType;
using nrbf::PrimitiveType;
using nrbf::RecordType;

namespace {

// The root and the library take the first two ids, so RecordWriter hands out ids from 3 on.
constexpr std::int32_t kRootId = 1;
constexpr std::int32_t kLibraryId = 2;

// Open-addressing map from a pointer (an interned text or a record) to an object id.
class PointerIds {
public:
    // The slot count must stay a power of two, because probing wraps with slots_.size() - 1 as a
    // mask; grow() keeps this by doubling.
    PointerIds() : slots_(1024) {}

    // The id stored for p; when p is new, stores id_if_new for it and returns 0.
    std::int32_t find_or_add(const void* p, std::int32_t id_if_new) {
        // Keeping the table at most half full guarantees that a probe for a new key meets a free
        // slot and ends. With 1024 slots the call made at a count of 512 grows first, as 513 * 2
        // is over 1024.
        if ((count_ + 1) * 2 > slots_.size()) grow();
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = hash(p) & mask;; i = (i + 1) & mask) {
            Slot& s = slots_[i];
            if (s.key == p) return s.id;
            // Linear probing may stop at the first free slot, since entries are not removed one by
            // one and a stored key can't lie beyond a gap.
            if (!s.key) {
                s = {p, id_if_new};
                ++count_;
                return 0;
            }
        }
    }

private:
    // A null key marks a free slot, so null must not be looked up. An id of 0 is the answer for
    // "new", so the ids stored must not be 0.
    struct Slot {
        const void* key = nullptr;
        std::int32_t id = 0;
    };
    static std::size_t hash(const void* p) {
        // The low four address bits vary little between aligned allocations and are dropped. The
        // final shift brings better mixed bits of the product down to where the mask picks them.
        return static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(p) >> 4) * 0x9E3779B97F4A7C15ull >> 16);
    }
    void grow() {
        // After the swap old holds the former entries and slots_ the empty table of twice the
        // size.
        std::vector<Slot> old(slots_.size() * 2);
        old.swap(slots_);
        const std::size_t mask = slots_.size() - 1;
        for (const Slot& s : old) {
            if (!s.key) continue;
            // The keys are distinct, so putting them back needs no comparison, only the next free
            // slot; count_ stays as it is.
            std::size_t i = hash(s.key) & mask;
            while (slots_[i].key) i = (i + 1) & mask;
            slots_[i] = s;
        }
    }
    std::vector<Slot> slots_;
    std::size_t count_ = 0;
};

// The number of codes that are not 0 (set entries).
std::size_t count_set(std::span<const std::uint8_t> codes) {
    // Adding 0x7F to the low seven bits of a byte sets its top bit exactly when one of them was
    // set, and cannot carry into the next byte (0x7F + 0x7F is 0xFE). Or-ing w back in catches
    // 0x80, whose low bits are 0. So bytes 0x00, 0x01 and 0x80 give 0, 1 and 1.
    constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Full, kOnes = 0x0101010101010101ull;
    std::size_t n = 0, i = 0;
    for (; i + 8 <= codes.size(); i += 8) {
        std::uint64_t w;
        std::memcpy(&w, codes.data() + i, 8);
        // Each byte becomes 1 when it is not 0, else 0; the multiply sums the eight bytes into the top one.
        const std::uint64_t set = ((((w & kLow7) + kLow7) | w) >> 7) & kOnes;
        // The sum of eight ones is at most 8, so it fits the top byte, and the order of the bytes
        // in w makes no difference.
        n += static_cast<std::size_t>((set * kOnes) >> 56);
    }
    for (; i < codes.size(); ++i) n += codes[i] != 0;
    return n;
}

// An upper bound of the stream's size, so that a new buffer is allocated once.
std::size_t size_bound(const RecordInfo& info, const void* rec) {
    // This is counted once per record, nested ones too, with names and member metadata each time,
    // although only the first object of a class carries them in the stream. The result is
    // therefore generous for trees with many records of one class.
    std::size_t n = 64 + info.name.size();
    for (const FieldInfo& f : info.fields) {
        n += f.name.size() + 8;
        switch (f.kind) {
            case FieldKind::Int:
            case FieldKind::Float: break;
            // Ten bytes cover what stands before a text: the record type, a four-byte id and a
            // length prefix of up to five bytes.
            case FieldKind::Text: n += 10 + f.of<Str>(rec).size(); break;
            // The 19 covers the five-byte reference in the class record and the header of the
            // array record; the elements take four bytes each.
            case FieldKind::IntArray: n += 19 + 4 * f.of<std::vector<int>>(rec).size(); break;
            case FieldKind::TextArray: {
                const StrArray& a = f.of<StrArray>(rec);
                std::size_t set = a.size();
                if (a.is_narrow()) {
                    // In a narrow array a text is spelled out at most once, at its first use, so
                    // its bytes are counted per palette entry and not per slot.
                    set = count_set(a.codes());
                    for (Str s : a.palette()) n += 10 + s.size();
                } else {
                    for (Str s : a.wide_entries()) n += 10 + s.size();
                }
                // Each set slot is at most a reference; each run of nulls between them at most 5 bytes.
                n += 19 + 10 * set;
                break;
            }
            case FieldKind::RecordArray: {
                const RecordArrayOps& ops = *f.records;
                // The cast is there only because member() takes a mutable pointer; nothing is
                // written through it here.
                const void* vec = f.member(const_cast<void*>(rec));
                n += 32 + ops.element().name.size();
                for (std::size_t i = 0; i < ops.size(vec); ++i) {
                    n += 10;
                    // A null entry adds only its ten bytes, while a record adds its whole subtree
                    // through the recursion.
                    if (const void* r = ops.get(vec, i)) n += size_bound(ops.element(), r);
                }
                break;
            }
        }
    }
    return n;
}

// array_class_name is read only for a RecordArray field and must not be null there. The returned
// Type merely views that string, so it has to live until the metadata is written.
nrbf::Type member_type(const FieldInfo& f, const std::string* array_class_name) {
    nrbf::Type t;
    switch (f.kind) {
        case FieldKind::Int: t = {BinaryType::Primitive, PrimitiveType::Int32, {}, 0}; break;
        case FieldKind::Float: t = {BinaryType::Primitive, PrimitiveType::Single, {}, 0}; break;
        case FieldKind::Text: t = {BinaryType::String, PrimitiveType::None, {}, 0}; break;
        case FieldKind::IntArray: t = {BinaryType::PrimitiveArray, PrimitiveType::Int32, {}, 0}; break;
        case FieldKind::TextArray: t = {BinaryType::StringArray, PrimitiveType::None, {}, 0}; break;
        // An array of records is declared as a class named after its element with "[]" behind it;
        // type_matches() expects the same form when reading.
        case FieldKind::RecordArray: t = {BinaryType::Class, PrimitiveType::None, *array_class_name, kLibraryId}; break;
    }
    return t;
}

// --- writing ------------------------------------------------------------------------------------

// The first index at or after i below n whose code is not 0.
std::size_t skip_unset(const std::uint8_t* codes, std::size_t i, std::size_t n) {
    for (; i + 8 <= n; i += 8) {
        std::uint64_t w;
        std::memcpy(&w, codes + i, 8);
        if (w) {
            // The first byte in memory is the lowest of w on a little-endian machine and the
            // highest on a big-endian one, so zeros are counted from that end. With codes 0, 0, 5
            // the lowest set bit is bit 16, and 16 >> 3 gives index 2.
            if constexpr (std::endian::native == std::endian::little)
                return i + static_cast<std::size_t>(std::countr_zero(w) >> 3);
            else
                return i + static_cast<std::size_t>(std::countl_zero(w) >> 3);
        }
    }
    while (i < n && !codes[i]) ++i;
    // This is n when the rest holds no set code, so a caller can take the result as the end of a
    // run of nulls.
    return i;
}

// One instance writes one stream: the ids, the queue and the known metadata carry on from call to
// call, so run() is meant to be called once. The tree must not change meanwhile, since the queue
// holds pointers into it.
class RecordWriter {
public:
    // Writes over out from its start (a buffer kept from save to save is neither cleared nor refilled).
    RecordWriter(std::string_view library, std::vector<std::uint8_t>& out)
        : w_(out, NrbfWriter::kOverwrite), library_(library) {}

    void run(const RecordInfo& info, const void* root) {
        w_.header(kRootId);
        w_.library(kLibraryId, library_);
        // The root is entered like any other record, so an array further down that holds it again
        // is refused by record_array().
        records_.find_or_add(root, kRootId);
        record(info, root, kRootId);
        // Handling an entry can append more, so the loop goes by index and checks the size anew
        // each time. Nested records wait here and do not recurse, which keeps the stack flat
        // however deep the tree is.
        for (std::size_t head = 0; head < queue_.size(); ++head) {
            // The entry is copied because a push_back during its handling may move the queue's
            // storage and leave a reference dangling.
            const Pending p = queue_[head];
            switch (p.kind) {
                case FieldKind::IntArray: {
                    const auto& v = *static_cast<const std::vector<int>*>(p.data);
                    w_.array_of_int32(p.id, std::span<const std::int32_t>(v.data(), v.size()));
                    break;
                }
                case FieldKind::TextArray: text_array(p.id, *static_cast<const StrArray*>(p.data)); break;
                case FieldKind::RecordArray: record_array(p.id, *p.field, p.data); break;
                default: record(*p.info, p.data, p.id); break;
            }
        }
        w_.message_end();
    }

private:
    // data points to the array or record to write. field is set for arrays and null for records,
    // info the other way round.
    struct Pending {
        FieldKind kind;  // Int stands for a record
        std::int32_t id;
        const void* data;
        const FieldInfo* field;
        const RecordInfo* info;
    };
    // id is the object that carried the class's full metadata; later objects of the class name it
    // in a ClassWithId record.
    struct Metadata {
        const RecordInfo* info;
        std::int32_t id;
    };

    std::int32_t new_id() { return next_id_++; }

    // Writes the class part of one record under an id its referrer has already used. Values follow
    // in the order of info.fields, the same order the member definitions were given in, because
    // nothing else ties a value to its member.
    void record(const RecordInfo& info, const void* rec, std::int32_t id) {
        std::int32_t meta = 0;
        // A class is known by the address of its RecordInfo. Ids start at 1, so 0 can mean that no
        // metadata has been written yet.
        for (const Metadata& m : metadata_)
            if (m.info == &info) meta = m.id;
        if (meta) {
            w_.class_with_id(id, meta);
        } else {
            std::vector<nrbf::MemberDef> defs;
            defs.reserve(info.fields.size());
            for (const FieldInfo& f : info.fields) {
                const std::string* array_name = nullptr;
                // The member definitions keep views of these names, and a deque leaves earlier
                // strings in place when it grows. In a vector, growth would move short strings and
                // break the views.
                if (f.kind == FieldKind::RecordArray)
                    array_name = &names_.emplace_back(std::string(f.records->element().name) + "[]");
                defs.push_back({f.name, member_type(f, array_name)});
            }
            w_.class_with_members_and_types(id, info.name, defs, kLibraryId);
            metadata_.push_back({&info, id});
        }
        void* r = const_cast<void*>(rec);
        for (const FieldInfo& f : info.fields) {
            switch (f.kind) {
                case FieldKind::Int: w_.i32(f.of<int>(rec)); break;
                case FieldKind::Float: w_.single(f.of<float>(rec)); break;
                case FieldKind::Text: text(f.of<Str>(rec)); break;
                default: {
                    // An array gets an id and a record of its own even when it is empty, so the
                    // writer does not put a null for an array member.
                    const std::int32_t aid = new_id();
                    w_.reference(aid);
                    queue_.push_back({f.kind, aid, f.member(r), &f, nullptr});
                }
            }
        }
    }

    // Writes a text value; returns the id of its string record (0 when unset).
    std::int32_t text(Str s) {
        if (s.is_unset()) {
            w_.null();
            return 0;
        }
        // The next id is only offered here and is used up only when the text turns out to be new;
        // a known text leaves no gap in the numbering.
        const std::int32_t id = next_id_;
        // Texts are recognized by the pointer id() returns, across the whole stream, so a text in
        // a member and the same one in an array share a string record.
        if (const std::int32_t known = strings_.find_or_add(s.id(), id)) {
            w_.reference(known);
            return known;
        }
        ++next_id_;
        w_.string(id, s.view());
        return id;
    }

    // Writes the array header and then its slots. A narrow array gets a fast path that writes
    // references and null runs straight into the writer's buffer; a wide one goes through the
    // writer slot by slot.
    void text_array(std::int32_t id, const StrArray& a) {
        const std::size_t n = a.size();
        w_.string_array(id, static_cast<std::int32_t>(n));
        if (a.is_narrow()) {
            const std::span<const std::uint8_t> codes = a.codes();
            const std::span<const Str> palette = a.palette();
            // Holds the string id for each code of this array, 0 while the code has not been met.
            // Code c stands for palette[c - 1], so element 0 stays unused and one extra is needed.
            std::int32_t ids[StrArray::kPaletteMax + 1];
            std::fill(ids, ids + palette.size() + 1, 0);
            // Slots go in runs of up to 256 into room for a reference or a run of nulls each; a text
            // the array has not used yet ends the run (its string record goes through the writer).
            for (std::size_t i = 0; i < n;) {
                const std::size_t run_end = std::min(n, i + 256);
                // Each step of the inner loop uses up at least one slot and writes at most five
                // bytes, so a full run of 256 slots needs no more than 1280 bytes and the loop
                // needs no further checks.
                std::uint8_t* p = w_.room(5 * (run_end - i));
                while (i < run_end) {
                    const std::uint8_t c = codes[i];
                    if (c == 0) {
                        // The search goes on to n and not to run_end, so a long gap becomes one
                        // record. From slot 250 with nulls up to slot 1000, a single run of 750 is
                        // written in five bytes and i lands past run_end.
                        const std::size_t j = skip_unset(codes.data(), i + 1, n);
                        p = NrbfWriter::put_nulls(p, static_cast<std::uint32_t>(j - i));
                        i = j;
                    } else if (ids[c]) {
                        p = NrbfWriter::put_reference(p, ids[c]);
                        ++i;
                    } else {
                        break;
                    }
                }
                // What was written must be committed before text() is called: text() writes
                // through w_ at its current position and may move the buffer, after which p is no
                // longer valid.
                w_.commit(p);
                // Being short of run_end means that the inner loop stopped at a code without an
                // id. text() writes the string record, or a reference when the text was written
                // elsewhere before, and either way its id serves the later slots of this code.
                if (i < run_end) {
                    ids[codes[i]] = text(palette[codes[i] - 1]);
                    ++i;
                }
            }
        } else {
            const std::span<const Str> entries = a.wide_entries();
            for (std::size_t i = 0; i < n;) {
                // Neighbouring unset entries are gathered into one null record; set ones rely on
                // text() to find out whether the string is already in the stream.
                if (entries[i].is_unset()) {
                    std::size_t j = i + 1;
                    while (j < n && entries[j].is_unset()) ++j;
                    w_.nulls(static_cast<std::uint32_t>(j - i));
                    i = j;
                    continue;
                }
                text(entries[i]);
                ++i;
            }
        }
    }

    // Writes the slots as references and nulls only and queues the records themselves. Their
    // bodies therefore come after the array, in slot order.
    void record_array(std::int32_t id, const FieldInfo& f, const void* vec) {
        const RecordArrayOps& ops = *f.records;
        const RecordInfo& element = ops.element();
        const std::size_t n = ops.size(vec);
        w_.class_array(id, static_cast<std::int32_t>(n), element.name, kLibraryId);
        for (std::size_t i = 0; i < n;) {
            const void* r = ops.get(vec, i);
            if (!r) {
                std::size_t j = i + 1;
                while (j < n && !ops.get(vec, j)) ++j;
                w_.nulls(static_cast<std::uint32_t>(j - i));
                i = j;
                continue;
            }
            const std::int32_t rid = next_id_;
            // A nonzero answer means that the record already has an id. It is refused because the
            // tree allows a record one place only; the throw comes in the middle of the stream, so
            // out then keeps just the part written so far.
            if (records_.find_or_add(r, rid))
                throw NrbfError("entry " + std::to_string(i) + " of " + std::string(f.name) + " is a " +
                                std::string(element.name) +
                                " record that another place of the tree holds as well; each record may stand in one "
                                "place only");
            // Taken only after the check, so the id in the reference, in records_ and in the queue
            // entry is the same one.
            ++next_id_;
            w_.reference(rid);
            queue_.push_back({FieldKind::Int, rid, r, nullptr, &element});
            ++i;
        }
    }

    // Its destructor cuts the buffer to the bytes written, so out has its final size only once
    // this object is gone.
    NrbfWriter w_;
    std::string_view library_;
    std::vector<Pending> queue_;
    std::vector<Metadata> metadata_;
    // Names of the array classes, kept here because member definitions only view them.
    std::deque<std::string> names_;
    PointerIds strings_;
    PointerIds records_;
    std::int32_t next_id_ = kLibraryId + 1;
};

// --- reading ------------------------------------------------------------------------------------

class RecordReader {
public:
    RecordReader(const NrbfGraph& g, std::string_view library, StrPool* texts, const NrbfReadLimits& limits)
        : g_(g), library_(library), texts_(texts), limits_(limits), charged_(g.charged()) {
        // Per string record and per class of the stream.
        charge(static_cast<std::uint64_t>(g.string_count()) * (sizeof(Str) + 2 + sizeof(std::uint32_t)) +
               g.classes().size() * sizeof(Plan));
        // These vectors are sized after the charge, so a stream with too many strings is refused
        // before they are allocated. The 2 in the charge stands for string_done_ and code_, one
        // byte each, and the std::uint32_t for code_stamp_.
        strings_.resize(g.string_count());
        string_done_.resize(g.string_count(), 0);
        code_stamp_.resize(g.string_count(), 0);
        code_.resize(g.string_count(), 0);
        plans_.resize(g.classes().size());
    }

    std::uint64_t charged() const { return charged_; }

    // Checks the root's class and then fills root in place. A failure further down can leave root
    // partly filled.
    void read_root(const RecordInfo& info, void* root) {
        const NrbfGraph::Object& o = g_.objects()[g_.root()];
        if (!matches(o.info, info)) {
            // A class of the right name from another library: the message names both libraries.
            const NrbfGraph::Class& found = g_.classes()[o.info];
            const std::string expected =
                found.name == info.name ? " of library \"" + std::string(library_) + "\"" : std::string();
            throw NrbfError("the root object is " + describe_class(found) + ", not a " + std::string(info.name) +
                            " record" + expected);
        }
        // bind() uses the field plan that matches() made for this class, so it may run only after
        // matches() has returned true.
        bind(info, root, g_.root());
    }

private:
    using Object = NrbfGraph::Object;
    using Kind = NrbfGraph::Kind;

    // index is the array entry being filled, or -1 when the frame means the field as a whole.
    struct Frame {
        const FieldInfo* field;
        std::int64_t index;
    };

    // Puts the path of fields in front of the message: frames a with index 3 and b with index -1
    // give "a[3].b: ". At the root the path is empty and the message stands alone.
    [[noreturn]] void fail(const std::string& message) const {
        std::string path;
        for (const Frame& f : path_) {
            if (!path.empty()) path += '.';
            path += f.field->name;
            if (f.index >= 0) path += "[" + std::to_string(f.index) + "]";
        }
        throw NrbfError(path.empty() ? message : path + ": " + message);
    }

    bool in_library(std::int32_t library_id) const {
        // Libraries are compared by name because the ids are the stream's own choice. An id that
        // names no library counts as a mismatch.
        const std::string_view* name = g_.library_name(library_id);
        return name && *name == library_;
    }

    // Counts bytes about to be allocated against the limit, refusing the stream before they would go
    // over it.
    void charge(std::uint64_t bytes) {
        charged_ += bytes;
        if (charged_ > limits_.max_bytes) [[unlikely]]
            over_budget();
    }
    [[noreturn, gnu::cold, gnu::noinline]] void over_budget() const {
        fail("reading the stream would take more than " + std::to_string(limits_.max_bytes >> 20) + " MB");
    }

    // What a record of the class takes when made: the record and what its creation values hold.
    std::uint64_t made_cost(const RecordArrayOps& ops) {
        // A trial record is made the first time a class is asked for, to measure the size and the
        // heap bytes it starts with; after that the figure is looked up by the address of its
        // RecordInfo.
        for (const auto& [info, cost] : made_costs_)
            if (info == &ops.element()) return cost;
        const std::shared_ptr<void> fresh = ops.create();
        const std::uint64_t cost = ops.element_size + record_heap_bytes(ops.element(), fresh.get());
        made_costs_.emplace_back(&ops.element(), cost);
        return cost;
    }

    bool is_class(const NrbfGraph::Class& k, const RecordInfo& info) const {
        // A system class is refused even when its name fits, since it belongs to no library that
        // could be compared.
        return !k.system && k.name == info.name && in_library(k.library_id);
    }

    std::string describe_class(const NrbfGraph::Class& k) const {
        std::string s = "a " + std::string(k.name) + " record";
        if (k.system) return s + " (a system class)";
        if (!in_library(k.library_id)) {
            const std::string_view* lib = g_.library_name(k.library_id);
            s += " of library \"" + std::string(lib ? *lib : std::string_view()) + "\"";
        }
        return s;
    }

    std::string describe_record_at(NrbfCursor& c) {
        // Looks at the byte just before the cursor, so it may be called only right after a record
        // type was read and before anything else is.
        const std::uint8_t t = g_.data()[c.pos() - 1];
        switch (static_cast<RecordType>(t)) {
            case RecordType::BinaryObjectString: return "a string";
            case RecordType::MemberPrimitiveTyped: return "a primitive value";
            case RecordType::ObjectNull: return "a null";
            default: return "record type " + std::to_string(t);
        }
    }

    // The text of string object idx, made once per string record.
    Str text_of(std::uint32_t idx) { return text_of_string(g_.objects()[idx].info); }
    Str text_of_string(std::uint32_t ord) {
        // Takes a string ordinal, whereas text_of() takes an object index. A text is made on first
        // use, so strings that only unknown members hold cost no more than their place in the
        // tables.
        if (string_done_[ord]) return strings_[ord];
        return make_text(ord);
    }
    [[gnu::noinline]] Str make_text(std::uint32_t ord) {
        const std::string_view text = g_.text(g_.objects()[g_.strings()[ord]]);
        if (text.size() > limits_.max_text_bytes)
            fail("a text of " + std::to_string(text.size()) + " bytes, longer than the " +
                 std::to_string(limits_.max_text_bytes) + " a record text may hold");
        if (texts_) {
            // Only the growth of the pool is charged, so a text that adds nothing to it costs
            // nothing.
            const std::size_t before = texts_->bytes();
            strings_[ord] = texts_->get(text);
            charge(texts_->bytes() - before);
        } else {
            strings_[ord] = Str(text);
        }
        string_done_[ord] = 1;
        return strings_[ord];
    }

    std::uint32_t find(std::int32_t id) const {
        const std::uint32_t idx = g_.find(id);
        if (idx == NrbfGraph::kNone) throw NrbfError("object " + std::to_string(id) + " vanished");  // checked by the parse
        return idx;
    }

    // Expects the cursor just past the type byte of the library record. The contents can be
    // dropped because the graph already holds the libraries.
    static void skip_library(NrbfCursor& c) {
        c.i32("a library id");
        c.lps("a library name");
    }

    // The record type of the value at the cursor, past any library records.
    static RecordType value_type(NrbfCursor& c) {
        // A loop, since several library records may stand in a row before a value. On return the
        // cursor is just past the type byte of the value.
        for (;;) {
            const auto t = static_cast<RecordType>(c.u8("a value record"));
            if (t != RecordType::BinaryLibrary) return t;
            skip_library(c);
        }
    }

    Str text_value(NrbfCursor& c) {
        switch (value_type(c)) {
            case RecordType::BinaryObjectString: {
                const std::uint32_t idx = find(c.i32("a string id"));
                // The graph has indexed the inline string as well, so its id is enough to find it
                // and the cursor can jump over the text.
                c.seek(g_.objects()[idx].end);
                return text_of(idx);
            }
            case RecordType::MemberReference: {
                const std::uint32_t idx = find(c.i32("a reference"));
                const Kind k = g_.objects()[idx].kind;
                if (k != Kind::String) fail("a text is expected, the stream holds a " + std::string(NrbfGraph::kind_name(k)));
                return text_of(idx);
            }
            // A null in the stream becomes an unset Str, the reverse of what RecordWriter::text()
            // does.
            case RecordType::ObjectNull: return Str();
            default: fail("a text is expected, the stream holds " + describe_record_at(c));
        }
    }

    // The object an array member refers to or holds inline, or kNone for a null.
    std::uint32_t array_value(NrbfCursor& c) {
        const RecordType t = value_type(c);
        switch (t) {
            // A reference can lead to an object of any kind. That is not checked here but by the
            // function that takes the index, which knows what element type it needs.
            case RecordType::MemberReference: return find(c.i32("a reference"));
            case RecordType::ObjectNull: return NrbfGraph::kNone;
            case RecordType::BinaryArray:
            case RecordType::ArraySinglePrimitive:
            case RecordType::ArraySingleObject:
            case RecordType::ArraySingleString: return find(c.i32("an array id"));
            default: fail("an array is expected, the stream holds " + describe_record_at(c));
        }
    }

    const nrbf::Type* element_type(const Object& o) const {
        // Gives null for the other array records and for arrays with several dimensions or a lower
        // bound, so callers refuse those through one test.
        return o.kind == Kind::BinaryArray && o.single_dimension ? &g_.types()[o.info] : nullptr;
    }

    // Accepts Int32 values in a primitive array record or in a one-dimensional binary array, as
    // both keep the raw values one after the other. A null array empties the field.
    void int_array(std::vector<int>& v, std::uint32_t idx) {
        if (idx == NrbfGraph::kNone) {
            v.clear();
            return;
        }
        const Object& o = g_.objects()[idx];
        const nrbf::Type* e = element_type(o);
        const bool ok = (o.kind == Kind::PrimitiveArray && o.info == static_cast<std::uint32_t>(PrimitiveType::Int32)) ||
                        (e && e->type == BinaryType::Primitive && e->primitive == PrimitiveType::Int32);
        if (!ok) fail("an Int32 array is expected, the stream holds " + describe_array(o));
        // Widened before the multiplication so that a large length cannot wrap around in 32 bits
        // and slip under the limit.
        charge(static_cast<std::uint64_t>(o.length) * sizeof(int));
        v.resize(o.length);
        // An empty vector may have a null data pointer, which must not reach memcpy.
        if (o.length == 0) return;
        const std::uint8_t* p = g_.data().data() + o.data;
        // The stream stores four little-endian bytes per value, which is the memory layout of an
        // int on such a machine, so the block is copied whole. Length and offset are taken from
        // the graph without another check.
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(v.data(), p, static_cast<std::size_t>(o.length) * 4);
        } else {
            for (std::uint32_t i = 0; i < o.length; ++i, p += 4)
                v[i] = static_cast<int>(p[0] | p[1] << 8 | p[2] << 16 | static_cast<std::uint32_t>(p[3]) << 24);
        }
    }

    std::string describe_array(const Object& o) const {
        if (o.kind == Kind::PrimitiveArray) {
            nrbf::Type t{BinaryType::PrimitiveArray, static_cast<PrimitiveType>(o.info), {}, 0};
            return "a " + nrbf_type_name(t) + " array";
        }
        if (o.kind == Kind::BinaryArray) {
            if (!o.single_dimension) return "a binary array of more than one dimension or with a lower bound";
            return "a binary array of " + nrbf_type_name(g_.types()[o.info]);
        }
        // Objects that are not arrays get here too, because array_value() lets a reference to
        // anything through.
        return "a " + std::string(NrbfGraph::kind_name(o.kind));
    }

    // Calls put(i, string ordinal) for every set slot of string array o, in slot order, until put returns
    // false.
    template <class Put>
    void text_slots(const Object& o, Put&& put) {
        // Null slots move i forward without a call of put, so the caller must have set all slots
        // to unset beforehand. A run of 3 nulls at slot 2 goes on with slot 5.
        NrbfCursor c(g_.data(), o.data);
        const std::uint8_t* d = g_.data().data();
        for (std::uint32_t i = 0; i < o.length;) {
            // The common slot first: a reference, most often to a string met before.
            const std::size_t at = c.pos();
            // The length test stands in for the cursor's own checks, as load_u32() does none. With
            // fewer than five bytes left the switch below reads the slot and the cursor reports
            // the short input.
            if (c.left() >= 5 && d[at] == static_cast<std::uint8_t>(RecordType::MemberReference)) {
                const std::uint32_t id = load_u32(d + at + 1);
                c.seek(at + 5);
                if (!put(i++, string_ordinal(id))) return;
                continue;
            }
            switch (static_cast<RecordType>(c.u8("a slot"))) {
                case RecordType::BinaryLibrary: skip_library(c); break;
                case RecordType::MemberReference:
                    if (!put(i++, string_ordinal(static_cast<std::uint32_t>(c.i32("a reference"))))) return;
                    break;
                case RecordType::BinaryObjectString: {
                    const std::uint32_t s = find(c.i32("a string id"));
                    c.seek(g_.objects()[s].end);
                    // For a string object info is its ordinal, the key of the reader's per-string
                    // tables.
                    if (!put(i++, g_.objects()[s].info)) return;
                    break;
                }
                case RecordType::ObjectNull: ++i; break;
                case RecordType::ObjectNullMultiple256: i += c.u8("a null count"); break;
                case RecordType::ObjectNullMultiple: i += static_cast<std::uint32_t>(c.i32("a null count")); break;
                default: fail("a slot of a string array holds " + describe_record_at(c));
            }
        }
    }

    // The ordinal of the string a slot refers to by id; the last few ids met are kept.
    std::uint32_t string_ordinal(std::uint32_t id) {
        // The top eight bits of the 32-bit product choose one of 256 places, and a newcomer
        // overwrites what was there. A place packs ordinal + 1 above the id, so id 7 with ordinal
        // 4 is kept as 5 << 32 | 7, and an upper half of 0 marks an empty place.
        std::uint64_t& slot = ordinal_cache_[(id * 0x9E3779B1u) >> 24];
        if (static_cast<std::uint32_t>(slot) == id && (slot >> 32) != 0) return static_cast<std::uint32_t>(slot >> 32) - 1;
        const std::uint32_t s = find(static_cast<std::int32_t>(id));
        const Object& so = g_.objects()[s];
        if (so.kind != Kind::String) fail("a slot of a string array refers to an object");
        // Stored only after the kind check, so a hit needs no check of its own. Ids and ordinals
        // do not change while the graph lives, so entries need not be dropped between arrays.
        slot = static_cast<std::uint64_t>(so.info + 1) << 32 | id;
        return so.info;
    }

    static std::uint32_t load_u32(const std::uint8_t* p) {
        return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
               static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
    }

    // Tries to read the array as one-byte codes with a palette and falls back to a second pass,
    // text by text, when it holds too many distinct texts.
    void text_array(StrArray& a, std::uint32_t idx) {
        if (idx == NrbfGraph::kNone) {
            a.clear();
            return;
        }
        const Object& o = g_.objects()[idx];
        const nrbf::Type* e = element_type(o);
        if (!(o.kind == Kind::StringArray || (e && e->type == BinaryType::String)))
            fail("a string array is expected, the stream holds " + describe_array(o));
        // The slots as codes of a palette of the array's texts, handed to the array whole; the code of
        // each string record is found by its ordinal, stamped with the array it was coded for.
        codes_.assign(o.length, 0);  // scratch of at most the longest array, counted with the array below
        std::size_t palette_size = 0;
        // A new stamp makes the codes of all earlier arrays stale at once, without clearing a
        // table as long as the stream has strings. The first stamp is 1, so the initial 0 in
        // code_stamp_ counts as not coded.
        const std::uint32_t stamp = ++stamp_;
        bool narrow = true;
        text_slots(o, [&](std::uint32_t i, std::uint32_t ord) {
            if (code_stamp_[ord] != stamp) {
                const Str text = text_of_string(ord);
                std::size_t k = 0;  // another record of the same text keeps its code
                while (k < palette_size && palette_[k] != text) ++k;
                if (k == palette_size) {
                    // The assignment also yields false, which makes text_slots() stop at this
                    // slot. A repeated text does not get here, so only a further distinct text
                    // gives up the narrow form.
                    if (palette_size == StrArray::kPaletteMax) return narrow = false;
                    palette_[palette_size++] = text;
                }
                code_stamp_[ord] = stamp;
                // Code 0 is kept for unset slots, so palette entry k has code k + 1, which must
                // fit into a byte.
                code_[ord] = static_cast<std::uint8_t>(k + 1);
            }
            codes_[i] = code_[ord];
            return true;
        });
        if (narrow) {
            // Counts the codes twice, once for the scratch vector and once for the array's own:
            // 1000 slots with 3 texts are charged 2000 bytes and three Str.
            charge(2 * static_cast<std::uint64_t>(o.length) + palette_size * sizeof(Str));
            a.assign(std::span<const Str>(palette_, palette_size), codes_, arena_);
            return;
        }
        // More distinct texts than one-byte codes name: entry by entry.
        charge(static_cast<std::uint64_t>(o.length) * (1 + sizeof(Str)));
        // The second pass starts from the first slot again, over an array that is wholly unset.
        // Texts made in the first pass are taken from strings_ and not made again.
        a.assign(o.length, Str());
        text_slots(o, [&](std::uint32_t i, std::uint32_t ord) {
            a.set(i, text_of_string(ord));
            return true;
        });
    }

    // Works in two passes: the first notes which slots hold a record and where that record lies,
    // the second fills the records once they have all been made. Fields inside them may be record
    // arrays too, so this function and bind() call each other.
    void record_array(const FieldInfo& f, void* vec, std::uint32_t idx) {
        const RecordArrayOps& ops = *f.records;
        const RecordInfo& element = ops.element();
        if (idx == NrbfGraph::kNone) {
            ops.reset(vec, 0);
            return;
        }
        const Object& o = g_.objects()[idx];
        const nrbf::Type* e = element_type(o);
        // Only a one-dimensional binary array that declares the element class itself is taken, so
        // an array of plain objects is refused even if its entries would fit.
        if (!(e && e->type == BinaryType::Class && e->class_name == element.name && in_library(e->library_id)))
            fail("an array of " + std::string(element.name) + " is expected, the stream holds " + describe_array(o));
        charge(static_cast<std::uint64_t>(o.length) * sizeof(std::shared_ptr<void>));
        ops.reset(vec, o.length);
        // Where the records are, up to a slot that holds none (refused below, after the entries before it).
        const std::size_t base = entry_stack_.size();
        // base marks where this array's part of the shared stacks begins. An outer array still
        // needs the entries below it.
        NrbfCursor c(g_.data(), o.data);
        bool bad_slot = false;
        std::uint32_t i = 0;
        while (i < o.length && !bad_slot) {
            switch (static_cast<RecordType>(c.u8("a slot"))) {
                case RecordType::BinaryLibrary: skip_library(c); break;
                case RecordType::ObjectNull: ++i; break;
                case RecordType::ObjectNullMultiple256: i += c.u8("a null count"); break;
                case RecordType::ObjectNullMultiple: i += static_cast<std::uint32_t>(c.i32("a null count")); break;
                case RecordType::MemberReference:
                    entry_stack_.push_back(i++);
                    object_stack_.push_back(find(c.i32("a reference")));
                    break;
                case RecordType::ClassWithId:
                case RecordType::SystemClassWithMembers:
                case RecordType::ClassWithMembers:
                case RecordType::SystemClassWithMembersAndTypes:
                case RecordType::ClassWithMembersAndTypes: {
                    // All five class records begin with the object id, so one read serves them
                    // all, and the recorded end skips the values and anything nested in them.
                    const std::uint32_t r = find(c.i32("an object id"));
                    c.seek(g_.objects()[r].end);
                    entry_stack_.push_back(i++);
                    object_stack_.push_back(r);
                    break;
                }
                // The scan only stops here. Reporting waits until the entries before this one are
                // filled, so an error in one of those is reported first; the cursor stays just
                // past the type byte for describe_record_at().
                default: bad_slot = true;
            }
        }
        // The records made together, then checked and filled in entry order.
        const std::size_t count = entry_stack_.size() - base;
        // Covers the new records with their starting contents and, per entry, one number on each
        // of the two stacks, before make_many() allocates the records.
        charge(count * (made_cost(ops) + 2 * sizeof(std::uint32_t)));
        StrArrayArena* const outer_arena = arena_;
        // The span is used only during this call. Later nested arrays push onto entry_stack_ and
        // may move it, which is why the loop below indexes from base each time.
        arena_ = ops.make_many(vec, std::span<const std::uint32_t>(entry_stack_.data() + base, count));
        const std::size_t frame = path_.size() - 1;  // bind() below grows path_
        for (std::size_t k = 0; k < count; ++k) {
            const std::uint32_t entry = entry_stack_[base + k];
            const std::uint32_t r = object_stack_[base + k];
            const Object& ro = g_.objects()[r];
            path_[frame].index = entry;
            // This must come before matches(), because info is a class index only for objects of
            // kind Class.
            if (ro.kind != Kind::Class)
                fail("a " + std::string(element.name) + " record is expected, the stream holds a " +
                     std::string(NrbfGraph::kind_name(ro.kind)));
            if (!matches(ro.info, element))
                fail("a " + std::string(element.name) + " record is expected, the stream holds " +
                     describe_class(g_.classes()[ro.info]));
            bind(element, const_cast<void*>(ops.get(vec, entry)), r);
            // From here on the frame means the array as a whole again, so a later message does not
            // name an entry that was fine.
            path_[frame].index = -1;
        }
        // Nested arrays put their own arena in place, so the outer one is restored before the
        // enclosing record goes on with its remaining fields.
        arena_ = outer_arena;
        entry_stack_.resize(base);
        object_stack_.resize(base);
        if (bad_slot) fail("entry " + std::to_string(i) + " holds " + describe_record_at(c));
    }

    // element and library_ok matter only for a RecordArray field; element may be null for the
    // other kinds.
    static bool type_matches(const FieldInfo& f, const nrbf::Type& t, const RecordInfo* element, bool library_ok) {
        switch (f.kind) {
            case FieldKind::Int: return t.type == BinaryType::Primitive && t.primitive == PrimitiveType::Int32;
            case FieldKind::Float: return t.type == BinaryType::Primitive && t.primitive == PrimitiveType::Single;
            case FieldKind::Text: return t.type == BinaryType::String;
            case FieldKind::IntArray: return t.type == BinaryType::PrimitiveArray && t.primitive == PrimitiveType::Int32;
            case FieldKind::TextArray: return t.type == BinaryType::StringArray;
            case FieldKind::RecordArray: {
                const std::string_view n = t.class_name;
                // Compares with the element name plus "[]" without building a string: for an
                // element Foo the class name must have 3 + 2 characters, start with Foo and end in
                // "[]".
                return t.type == BinaryType::Class && library_ok && n.size() == element->name.size() + 2 &&
                       n.substr(0, element->name.size()) == element->name && n.substr(element->name.size()) == "[]";
            }
        }
        return false;
    }

    static std::string expected_type(const FieldInfo& f) {
        switch (f.kind) {
            case FieldKind::Int: return "Int32";
            case FieldKind::Float: return "Single";
            case FieldKind::Text: return "String";
            case FieldKind::IntArray: return "Int32[]";
            case FieldKind::TextArray: return "String[]";
            case FieldKind::RecordArray: return "class " + std::string(f.records->element().name) + "[]";
        }
        return {};
    }

    // An Int32 or Single member of a class without member types: a typed primitive value record.
    std::uint32_t untyped_primitive(NrbfCursor& c, PrimitiveType want) {
        if (value_type(c) != RecordType::MemberPrimitiveTyped)
            fail("a primitive value is expected, the stream holds " + describe_record_at(c));
        const auto p = static_cast<PrimitiveType>(c.u8("a primitive type"));
        if (p != want) {
            nrbf::Type t{BinaryType::Primitive, p, {}, 0};
            nrbf::Type w{BinaryType::Primitive, want, {}, 0};
            fail("the stream holds a value of type " + nrbf_type_name(t) + ", the game keeps " + nrbf_type_name(w));
        }
        // Int32 and Single both take four bytes, so one read serves both and the caller turns the
        // bits into the field's type. Other primitive types would need another read here.
        return static_cast<std::uint32_t>(c.i32("a primitive value"));
    }

    // Whether class cls of the stream is info's class; the first time it is, also which field each of
    // its members fills, with the members' types checked once for all objects of the class.
    bool matches(std::uint32_t cls, const RecordInfo& info) {
        Plan& plan = plans_[cls];
        // Set only after a full match, so later objects of the class skip the name and type
        // checks.
        if (plan.info == &info) return true;
        const NrbfGraph::Class& k = g_.classes()[cls];
        if (!is_class(k, info)) return false;
        // Members the table does not know stay at -1 and are passed over by bind(). Fields the
        // stream does not name keep the value they had before reading.
        plan.fields.assign(k.member_count, -1);
        std::vector<bool> used(info.fields.size(), false);
        for (std::uint32_t m = 0; m < k.member_count; ++m) {
            const NrbfGraph::Member& member = g_.members()[k.first_member + m];
            const FieldInfo* f = info.find(member.name);
            if (!f) continue;
            const auto fi = static_cast<std::size_t>(f - info.fields.data());
            // Two members of one name would fill the same field, with the later one silently
            // winning, so the stream is refused.
            if (used[fi]) fail("class " + std::string(info.name) + " names member " + std::string(f->name) + " twice");
            used[fi] = true;
            // Held in 16 bits, so a field table must stay below 32768 entries.
            plan.fields[m] = static_cast<std::int16_t>(fi);
            const RecordInfo* element = f->kind == FieldKind::RecordArray ? &f->records->element() : nullptr;
            // A class without member types cannot be checked here; its values are checked one by
            // one as bind() reads them.
            if (k.typed && !type_matches(*f, member.type, element, in_library(member.type.library_id))) {
                // Pushed only so that the message names the member. It needs no pop, since fail()
                // throws.
                path_.push_back({f, -1});
                fail("the stream keeps this member as " + nrbf_type_name(member.type) + ", the game as " +
                     expected_type(*f));
            }
        }
        plan.info = &info;
        return true;
    }

    // Fills rec from class object idx, whose class matches() info.
    void bind(const RecordInfo& info, void* rec, std::uint32_t idx) {
        const Object& o = g_.objects()[idx];
        const NrbfGraph::Class& k = g_.classes()[o.info];
        // The reference stays good through nested calls because plans_ gets its full size in the
        // constructor and does not grow afterwards.
        const std::vector<std::int16_t>& fields = plans_[o.info].fields;
        for (std::uint32_t m = 0; m < k.member_count; ++m) {
            if (fields[m] < 0) continue;
            const FieldInfo& f = info.fields[static_cast<std::size_t>(fields[m])];
            path_.push_back({&f, -1});
            // Each member gets a fresh cursor at its recorded offset, so skipped members need no
            // reading and it does not matter where the previous one stopped.
            NrbfCursor c(g_.data(), g_.value_offsets()[o.data + m]);
            switch (f.kind) {
                case FieldKind::Int:
                    f.of<int>(rec) = static_cast<int>(k.typed ? static_cast<std::uint32_t>(c.i32("an Int32"))
                                                              : untyped_primitive(c, PrimitiveType::Int32));
                    break;
                case FieldKind::Float: {
                    const std::uint32_t bits = k.typed ? static_cast<std::uint32_t>(c.i32("a Single"))
                                                       : untyped_primitive(c, PrimitiveType::Single);
                    // Copying the bits keeps the exact value, including NaN patterns and negative
                    // zero.
                    std::memcpy(&f.of<float>(rec), &bits, 4);
                    break;
                }
                case FieldKind::Text: f.of<Str>(rec) = text_value(c); break;
                case FieldKind::IntArray: int_array(f.of<std::vector<int>>(rec), array_value(c)); break;
                case FieldKind::TextArray: text_array(f.of<StrArray>(rec), array_value(c)); break;
                case FieldKind::RecordArray: record_array(f, f.member(rec), array_value(c)); break;
            }
            // Reached only when the member was read without an error; after a throw the reader is
            // not used again.
            path_.pop_back();
        }
    }

    const NrbfGraph& g_;
    std::string_view library_;
    // May be null, in which case texts are made on their own and not through a pool.
    StrPool* texts_;
    NrbfReadLimits limits_;
    std::uint64_t charged_;
    std::vector<std::pair<const RecordInfo*, std::uint64_t>> made_costs_;
    // By string ordinal: the text, and the code it has in the string array being read.
    std::vector<Str> strings_;
    std::vector<std::uint8_t> string_done_;
    std::vector<std::uint32_t> code_stamp_;
    std::vector<std::uint8_t> code_;
    // Number of the string array being read; a code in code_ counts only where code_stamp_ equals
    // it.
    std::uint32_t stamp_ = 0;
    // The string array being read: its codes and palette.
    std::vector<std::uint8_t> codes_;
    Str palette_[StrArray::kPaletteMax];
    // Record arrays being read (nested ones above the outer ones): the entries that hold records and
    // the objects of those records.
    std::vector<std::uint32_t> entry_stack_;
    std::vector<std::uint32_t> object_stack_;
    // Ordinal + 1 and id of strings that slots referred to, by a hash of the id.
    std::uint64_t ordinal_cache_[256] = {};
    // The arena of the records being filled (none for the root).
    StrArrayArena* arena_ = nullptr;
    struct Plan {
        const RecordInfo* info = nullptr;
        std::vector<std::int16_t> fields;  // per member of the class: the field it fills, or -1
    };
    // One plan per class of the stream, by class index. info stays null until matches() has
    // accepted the class.
    std::vector<Plan> plans_;
    std::vector<Frame> path_;
};

}  // namespace

// Replaces what out held but keeps its storage, so a buffer can serve many saves. When the tree is
// refused, out holds an unfinished stream and must not be used.
void nrbf_write_records(const RecordInfo& info, const void* root, std::string_view library_name,
                        std::vector<std::uint8_t>& out) {
    // A new buffer is allocated once, at a bound of the stream's size.
    if (out.capacity() == 0) out.reserve(size_bound(info, root));
    // The temporary dies at the end of this statement, which cuts out to the length of the stream
    // before the caller sees it.
    RecordWriter(library_name, out).run(info, root);
}

std::vector<std::uint8_t> nrbf_write_records(const RecordInfo& info, const void* root, std::string_view library_name) {
    std::vector<std::uint8_t> out;
    nrbf_write_records(info, root, library_name, out);
    return out;
}

// The whole stream is parsed before root is touched, so a malformed one leaves root as it was. A
// well-formed stream that does not fit the tables can still fail midway through filling it. The
// result is the number of bytes counted for the parse and the records together.
std::uint64_t nrbf_read_records(std::span<const std::uint8_t> data, const RecordInfo& info, std::string_view library_name,
                                void* root, StrPool* texts, const NrbfReadLimits& limits) {
    const NrbfGraph g = NrbfGraph::parse(data, limits);
    RecordReader reader(g, library_name, texts, limits);
    reader.read_root(info, root);
    return reader.charged();
}

namespace {

// Walks the tree depth first and replaces each text with what keep() returns for it; numbers and
// number arrays hold none. Null entries of record arrays are passed over.
void keep_texts(const RecordInfo& info, void* rec, StrPool& texts) {
    for (const FieldInfo& f : info.fields) {
        switch (f.kind) {
            case FieldKind::Int:
            case FieldKind::Float:
            case FieldKind::IntArray: break;
            case FieldKind::Text: {
                Str& s = f.of<Str>(rec);
                s = texts.keep(s);
                break;
            }
            case FieldKind::TextArray: f.of<StrArray>(rec).map_texts([&texts](Str s) { return texts.keep(s); }); break;
            case FieldKind::RecordArray: {
                const RecordArrayOps& ops = *f.records;
                void* vec = f.member(rec);
                for (std::size_t i = 0, n = ops.size(vec); i < n; ++i)
                    if (const void* r = ops.get(vec, i)) keep_texts(ops.element(), const_cast<void*>(r), texts);
                break;
            }
        }
    }
}

}  // namespace

void nrbf_keep_texts(const RecordInfo& info, void* root, StrPool& texts) {
    // With an empty pool the walk over the whole tree is spared.
    if (!texts.empty()) keep_texts(info, root, texts);
}

}  // namespace tabula
