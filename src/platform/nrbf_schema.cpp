/*
 * Walks records through their field tables, either to find where two of them first differ or to
 * add up the heap memory one holds. Both walks switch on the field kind and enter record arrays
 * through the type-erased RecordArrayOps, so they know no record class. The comparison goes in
 * table order and passes the first difference back up through the recursion, while the size walk
 * visits every set entry.
 */
#include "platform/nrbf_schema.h"

#include <cstring>
#include <sstream>

namespace tabula {
namespace {

std::string show(Str s) {
    std::ostringstream os;
    os << s;
    return os.str();
}

// Path is the prefix of the record being compared, empty at the root so that top names get no
// leading dot. Inside entry 3 of Datas, a difference at slot 17 of War reads "Datas[3].War[17]:
// ...". A reported difference contains ": ", so an empty result can only mean equal.
std::string difference(const RecordInfo& info, const void* a, const void* b, const std::string& path) {
    for (const FieldInfo& f : info.fields) {
        const std::string at = path.empty() ? std::string(f.name) : path + "." + std::string(f.name);
        switch (f.kind) {
            case FieldKind::Int: {
                const int x = f.of<int>(a), y = f.of<int>(b);
                if (x != y) return at + ": " + std::to_string(x) + " vs " + std::to_string(y);
                break;
            }
            case FieldKind::Float: {
                const float x = f.of<float>(a), y = f.of<float>(b);
                // Bits are compared, so 0.0 and -0.0 differ and a NaN equals the same NaN. Two
                // unequal floats can print alike with six decimals, hence the suffix.
                if (std::memcmp(&x, &y, sizeof x) != 0)
                    return at + ": " + std::to_string(x) + " vs " + std::to_string(y) + " (bits differ)";
                break;
            }
            case FieldKind::Text: {
                const Str x = f.of<Str>(a), y = f.of<Str>(b);
                if (x != y) return at + ": " + show(x) + " vs " + show(y);
                break;
            }
            case FieldKind::IntArray: {
                const auto& x = f.of<std::vector<int>>(a);
                const auto& y = f.of<std::vector<int>>(b);
                // Sizes must match before the loop, which indexes both arrays by the size of x.
                if (x.size() != y.size())
                    return at + ": " + std::to_string(x.size()) + " vs " + std::to_string(y.size()) + " entries";
                for (std::size_t i = 0; i < x.size(); ++i)
                    if (x[i] != y[i])
                        return at + "[" + std::to_string(i) + "]: " + std::to_string(x[i]) + " vs " + std::to_string(y[i]);
                break;
            }
            case FieldKind::TextArray: {
                const auto& x = f.of<StrArray>(a);
                const auto& y = f.of<StrArray>(b);
                if (x.size() != y.size())
                    return at + ": " + std::to_string(x.size()) + " vs " + std::to_string(y.size()) + " entries";
                for (std::size_t i = 0; i < x.size(); ++i)
                    if (x[i] != y[i]) return at + "[" + std::to_string(i) + "]: " + show(x[i]) + " vs " + show(y[i]);
                break;
            }
            case FieldKind::RecordArray: {
                const RecordArrayOps& ops = *f.records;
                // The accessor takes a mutable pointer; the cast only serves to read.
                const void* x = f.member(const_cast<void*>(a));
                const void* y = f.member(const_cast<void*>(b));
                const std::size_t n = ops.size(x);
                if (n != ops.size(y))
                    return at + ": " + std::to_string(n) + " vs " + std::to_string(ops.size(y)) + " entries";
                for (std::size_t i = 0; i < n; ++i) {
                    const void* rx = ops.get(x, i);
                    const void* ry = ops.get(y, i);
                    const std::string item = at + "[" + std::to_string(i) + "]";
                    // With at least one side null, equal pointers mean both are unset. Past this
                    // block both records exist.
                    if (!rx || !ry) {
                        if (rx != ry) return item + ": " + (rx ? "a record" : "unset") + " vs " + (ry ? "a record" : "unset");
                        continue;
                    }
                    // A record shared by both arrays equals itself, so its subtree is not walked.
                    if (rx == ry) continue;
                    std::string d = difference(ops.element(), rx, ry, item);
                    if (!d.empty()) return d;
                }
                break;
            }
        }
    }
    return {};
}

}  // namespace

std::string record_difference(const RecordInfo& info, const void* a, const void* b) {
    return difference(info, a, b, "");
}

// Texts add nothing to the sum. Int arrays count by capacity: 5 ints in room for 8 give 32 bytes.
std::size_t record_heap_bytes(const RecordInfo& info, const void* record) {
    std::size_t n = 0;
    for (const FieldInfo& f : info.fields) {
        switch (f.kind) {
            case FieldKind::Int:
            case FieldKind::Float:
            case FieldKind::Text: break;
            case FieldKind::IntArray: n += f.of<std::vector<int>>(record).capacity() * sizeof(int); break;
            case FieldKind::TextArray: n += f.of<StrArray>(record).heap_bytes(); break;
            case FieldKind::RecordArray: {
                const RecordArrayOps& ops = *f.records;
                const void* vec = f.member(const_cast<void*>(record));
                const std::size_t size = ops.size(vec);
                // The ops tell a size but no capacity, so spare slots are not counted. An unset
                // entry costs its pointer alone; a set one adds the record and, recursively, what
                // it holds.
                n += size * sizeof(std::shared_ptr<void>);
                for (std::size_t i = 0; i < size; ++i)
                    if (const void* r = ops.get(vec, i)) n += ops.element_size + record_heap_bytes(ops.element(), r);
                break;
            }
        }
    }
    return n;
}

}  // namespace tabula
