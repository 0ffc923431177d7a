/*
 * Turns scenario and team records into JSON text and back, driven by each record type's field
 * table instead of code per type. Writing walks the table into an ordered JSON tree and dumps it;
 * reading parses the text, then walks the same table and checks each value's type before storing
 * it. Nested record arrays recurse in both directions with the element type's own table. A reading
 * failure throws RecordJsonError, with the path of the value when its type or range is wrong.
 */
#include "records/record_json.h"

#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

#include "platform/json.h"

using tabula::FieldInfo;
using tabula::FieldKind;
using tabula::RecordInfo;
using tabula::Str;
using tabula::StrArray;

namespace {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

// The ordered object keeps keys in insertion order, so the text follows the order of the field
// table.
OrderedJson to_json(const RecordInfo& info, const void* rec) {
    OrderedJson o = OrderedJson::object();
    for (const FieldInfo& f : info.fields) {
        // Indexing inserts the key and returns a reference to its value. The reference is used
        // only within this pass, as the next insertion may move the stored values.
        OrderedJson& v = o[std::string(f.name)];
        switch (f.kind) {
            case FieldKind::Int: v = f.of<int>(rec); break;
            case FieldKind::Float: v = f.of<float>(rec); break;
            case FieldKind::Text: v = f.of<Str>(rec).str(); break;
            case FieldKind::IntArray: v = f.of<std::vector<int>>(rec); break;
            case FieldKind::TextArray: {
                v = OrderedJson::array();
                for (Str s : f.of<StrArray>(rec)) v.push_back(s.str());
                break;
            }
            case FieldKind::RecordArray: {
                const tabula::RecordArrayOps& ops = *f.records;
                const void* vec = f.member(const_cast<void*>(rec));
                v = OrderedJson::array();
                // A null entry is written as a newly created record, so the array keeps its length
                // and positions. One such record serves all null entries of the array: with two
                // nulls among three entries, create runs once and three objects are written.
                std::shared_ptr<void> fresh;
                for (std::size_t i = 0; i < ops.size(vec); ++i) {
                    const void* r = ops.get(vec, i);
                    if (!r) {
                        if (!fresh) fresh = ops.create();
                        r = fresh.get();
                    }
                    v.push_back(to_json(ops.element(), r));
                }
                break;
            }
        }
    }
    return o;
}

// Indent -1 puts the text on one line, and false leaves non-ASCII characters as UTF-8 instead of
// escaping them.
std::string dump(const RecordInfo& info, const void* rec) {
    // Bytes that are not UTF-8 cannot stand in JSON text; they become U+FFFD.
    return to_json(info, rec).dump(-1, ' ', false, Json::error_handler_t::replace);
}

// The path starts at the record's label and grows by field and index, as in "team.F[2]" for entry
// 2 of a field F. Being noreturn lets to_int end on this call without a return value.
[[noreturn]] void refuse(const std::string& path, const std::string& what) {
    throw RecordJsonError(path + ": " + what);
}

// Unsigned is tested first because is_number_integer is also true for unsigned values:
// 18446744073709551615 read as a signed 64-bit number would become -1 and pass the range check.
// Numbers with a fraction or exponent, such as 3.0, match neither branch and are refused.
int to_int(const Json& j, const std::string& path) {
    if (j.is_number_unsigned()) {
        const auto v = j.get<std::uint64_t>();
        if (v <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return static_cast<int>(v);
    } else if (j.is_number_integer()) {
        const auto v = j.get<std::int64_t>();
        if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) return static_cast<int>(v);
    }
    refuse(path, "expected an integer from -2147483648 to 2147483647, found " + j.dump());
}

// Fields are stored as they are checked, so a throw can leave rec partly filled; parse then drops
// the whole record.
void from_json(const RecordInfo& info, void* rec, const Json& j, const std::string& path) {
    // Needed before the lookups: find on a non-object returns end, so a number or array would pass
    // as a record with no keys.
    if (!j.is_object()) refuse(path, std::string("expected a ") + std::string(info.name) + " object");
    for (const FieldInfo& f : info.fields) {
        const auto it = j.find(std::string(f.name));
        // An absent key leaves the field as constructed, and keys outside the table are ignored. A
        // key present with null is different: every case below refuses it.
        if (it == j.end()) continue;
        const Json& v = *it;
        const std::string at = path + "." + std::string(f.name);
        auto item = [&](std::size_t i) { return at + "[" + std::to_string(i) + "]"; };
        switch (f.kind) {
            case FieldKind::Int: f.of<int>(rec) = to_int(v, at); break;
            case FieldKind::Float:
                // Integers count as numbers here, so 1 is accepted and stored as 1.0.
                if (!v.is_number()) refuse(at, "expected a number");
                f.of<float>(rec) = v.get<float>();
                break;
            case FieldKind::Text:
                if (!v.is_string()) refuse(at, "expected a string");
                f.of<Str>(rec) = Str(v.get_ref<const std::string&>());
                break;
            case FieldKind::IntArray: {
                if (!v.is_array()) refuse(at, "expected an array of integers");
                // The JSON array sets the length, whatever the field held before: [1, 2] leaves
                // two entries. The field is replaced only after each item has been converted.
                std::vector<int> out(v.size());
                for (std::size_t i = 0; i < v.size(); ++i) out[i] = to_int(v[i], item(i));
                f.of<std::vector<int>>(rec) = std::move(out);
                break;
            }
            case FieldKind::TextArray: {
                if (!v.is_array()) refuse(at, "expected an array of strings");
                StrArray out(v.size());
                for (std::size_t i = 0; i < v.size(); ++i) {
                    if (!v[i].is_string()) refuse(item(i), "expected a string");
                    out.set(i, Str(v[i].get_ref<const std::string&>()));
                }
                f.of<StrArray>(rec) = std::move(out);
                break;
            }
            case FieldKind::RecordArray: {
                if (!v.is_array()) refuse(at, std::string("expected an array of ") + std::string(f.records->element().name) + " objects");
                void* vec = f.member(rec);
                // Unlike the two array kinds above, records are filled in place, so each element's
                // own absent keys keep what make supplied.
                f.records->reset(vec, v.size());
                for (std::size_t i = 0; i < v.size(); ++i)
                    from_json(f.records->element(), f.records->make(vec, i), v[i], item(i));
                break;
            }
        }
    }
}

// The label serves both the syntax error message and the start of each path. The record is
// returned only after the whole tree was accepted, so a caller gets a complete record or an
// exception.
template <class R>
std::shared_ptr<R> parse(std::string_view text, const char* what) {
    // A syntax error, a number too large for any type, nesting past the limit or a text past the size
    // limit.
    const tabula::JsonParse j = tabula::parse_json(text);
    if (!j) throw RecordJsonError(std::string("The ") + what + " is not valid JSON: " + j.error);
    auto rec = std::make_shared<R>();
    from_json(R::Fields(), rec.get(), *j.value, what);
    return rec;
}

}  // namespace

std::string Scenario_ToJson(const DataClass_Scenario& scenario) { return dump(DataClass_Scenario::Fields(), &scenario); }
// Does not return null: bad text or a wrong value throws RecordJsonError, which the caller has to
// catch. The text "{}" is accepted and gives a record as constructed.
std::shared_ptr<DataClass_Scenario> Scenario_FromJson(std::string_view text) {
    return parse<DataClass_Scenario>(text, "scenario");
}

std::string Team_ToJson(const DataClass_Team& team) { return dump(DataClass_Team::Fields(), &team); }
std::shared_ptr<DataClass_Team> Team_FromJson(std::string_view text) { return parse<DataClass_Team>(text, "team"); }
