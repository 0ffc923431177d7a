// Record field tables: one description per record class (member name, kind, member pointer), in the
// member order of the class. The tables drive the save-file codec, the JSON form of records and record
// comparisons, so no record class has hand-written read, write or compare code.
//
// A record class is a plain struct with public members of these kinds and a static Fields() returning
// its table:
//   int                                   Int
//   float                                 Float
//   Str                                   Text (unset kept apart from "")
//   std::vector<int>                      IntArray
//   StrArray                              TextArray
//   std::vector<std::shared_ptr<R>>       RecordArray (entries may be unset: null)
// A table lists members with TABULA_FIELD(Class, member), which takes the member's name as its text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/str.h"
#include "platform/str_array.h"

namespace tabula {

static_assert(sizeof(int) == 4, "record integers are 32-bit");
static_assert(sizeof(float) == 4, "the record float is IEEE 754 single");

enum class FieldKind : std::uint8_t { Int, Float, Text, IntArray, TextArray, RecordArray };

struct RecordInfo;

// Type-erased operations on a std::vector<std::shared_ptr<R>> member.
struct RecordArrayOps {
    const RecordInfo& (*element)();
    std::size_t (*size)(const void* vec);
    // All entries unset, n of them.
    void (*reset)(void* vec, std::size_t n);
    // The record of entry i, or null when unset.
    const void* (*get)(const void* vec, std::size_t i);
    // Puts a newly constructed record into entry i and returns it.
    void* (*make)(void* vec, std::size_t i);
    // Puts newly constructed records into the given entries, made together (they share one lifetime: their
    // memory goes when the last of them is dropped), and returns the arena for their text arrays. For
    // readers that make whole arrays of records.
    StrArrayArena* (*make_many)(void* vec, std::span<const std::uint32_t> entries);
    // A newly constructed record on its own.
    std::shared_ptr<void> (*create)();
    std::size_t element_size;  // sizeof the record class
};

struct FieldInfo {
    std::string_view name;
    FieldKind kind = FieldKind::Int;
    void* (*member)(void* record) = nullptr;
    const RecordArrayOps* records = nullptr;  // RecordArray only

    template <class T>
    T& of(void* record) const {
        return *static_cast<T*>(member(record));
    }
    template <class T>
    const T& of(const void* record) const {
        return *static_cast<const T*>(member(const_cast<void*>(record)));
    }
};

struct RecordInfo {
    std::string_view name;  // the class name in save files
    std::vector<FieldInfo> fields;

    const FieldInfo* find(std::string_view field_name) const {
        for (const FieldInfo& f : fields)
            if (f.name == field_name) return &f;
        return nullptr;
    }
};

namespace detail {

template <class M>
struct MemberOf;
template <class R, class T>
struct MemberOf<T R::*> {
    using Record = R;
    using Type = T;
};

template <class T>
struct RecordVector : std::false_type {};
template <class R>
struct RecordVector<std::vector<std::shared_ptr<R>>> : std::true_type {
    using Element = R;
};

// Records made together, with the arena of their text arrays (which the records' destructors leave
// alone, so it goes after them).
template <class R>
struct RecordBatch {
    StrArrayArena arena;
    std::unique_ptr<R[]> records;
};

template <class R>
inline const RecordArrayOps kRecordArrayOps = {
    &R::Fields,
    [](const void* v) { return static_cast<const std::vector<std::shared_ptr<R>>*>(v)->size(); },
    [](void* v, std::size_t n) {
        auto& vec = *static_cast<std::vector<std::shared_ptr<R>>*>(v);
        vec.clear();
        vec.resize(n);
    },
    [](const void* v, std::size_t i) -> const void* {
        return (*static_cast<const std::vector<std::shared_ptr<R>>*>(v))[i].get();
    },
    [](void* v, std::size_t i) -> void* {
        auto& slot = (*static_cast<std::vector<std::shared_ptr<R>>*>(v))[i];
        slot = std::make_shared<R>();
        return slot.get();
    },
    [](void* v, std::span<const std::uint32_t> entries) -> StrArrayArena* {
        auto& vec = *static_cast<std::vector<std::shared_ptr<R>>*>(v);
        if (entries.empty()) return nullptr;
        const auto batch = std::make_shared<RecordBatch<R>>();
        batch->records = std::make_unique<R[]>(entries.size());
        for (std::size_t k = 0; k < entries.size(); ++k)
            vec[entries[k]] = std::shared_ptr<R>(batch, &batch->records[k]);
        return &batch->arena;
    },
    []() -> std::shared_ptr<void> { return std::make_shared<R>(); },
    sizeof(R),
};

template <class>
inline constexpr bool kUnsupported = false;

}  // namespace detail

template <auto M>
FieldInfo field(std::string_view name) {
    using Traits = detail::MemberOf<decltype(M)>;
    using R = typename Traits::Record;
    using T = typename Traits::Type;
    FieldInfo f;
    f.name = name;
    f.member = [](void* record) -> void* { return &(static_cast<R*>(record)->*M); };
    if constexpr (std::is_same_v<T, int>) {
        f.kind = FieldKind::Int;
    } else if constexpr (std::is_same_v<T, float>) {
        f.kind = FieldKind::Float;
    } else if constexpr (std::is_same_v<T, Str>) {
        f.kind = FieldKind::Text;
    } else if constexpr (std::is_same_v<T, std::vector<int>>) {
        f.kind = FieldKind::IntArray;
    } else if constexpr (std::is_same_v<T, StrArray>) {
        f.kind = FieldKind::TextArray;
    } else if constexpr (detail::RecordVector<T>::value) {
        f.kind = FieldKind::RecordArray;
        f.records = &detail::kRecordArrayOps<typename detail::RecordVector<T>::Element>;
    } else {
        static_assert(detail::kUnsupported<T>, "a record member must be int, float, Str, std::vector<int>, "
                                               "StrArray or std::vector<std::shared_ptr<Record>>");
    }
    return f;
}

#define TABULA_FIELD(Class, member) ::tabula::field<&Class::member>(#member)

// Where two records of one class first differ, as a path ("Datas_Countries[3].Octrs_War[17]: "YES" vs
// <unset>"); empty when they are equal. The float compares bit for bit, texts by identity (unset apart
// from ""), record entries by content (an unset entry equals only an unset entry).
std::string record_difference(const RecordInfo& info, const void* a, const void* b);

template <class R>
std::string record_difference(const R& a, const R& b) {
    return record_difference(R::Fields(), &a, &b);
}
template <class R>
bool records_equal(const R& a, const R& b) {
    return record_difference(a, b).empty();
}

// Heap bytes the members of a record hold (its arrays and the records they reach), not counting the
// record itself.
std::size_t record_heap_bytes(const RecordInfo& info, const void* record);

}  // namespace tabula
