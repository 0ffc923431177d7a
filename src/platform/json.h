// JSON through nlohmann, kept thin: parsing that reports a message instead of throwing, and members
// read by name with a type check (a missing member, or one of another type, reads as no value).
#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace tabula {

using Json = nlohmann::json;

struct JsonParse {
    std::optional<Json> value;
    std::string error;  // set when value is empty
    explicit operator bool() const noexcept { return value.has_value(); }
};

// Parses a whole document. Refuses (with a message) text that is not JSON, documents nested deeper
// than max_depth, and text longer than max_bytes.
inline constexpr int kJsonMaxDepth = 64;
inline constexpr std::size_t kJsonMaxBytes = std::size_t{64} << 20;
JsonParse parse_json(std::string_view text, int max_depth = kJsonMaxDepth, std::size_t max_bytes = kJsonMaxBytes);

// Member `key` of an object, when the document is an object holding that key with a value of type T
// (std::string, bool, int, std::int64_t, double, Json). An int must be a whole number in int's range;
// a double accepts any number.
template <class T>
std::optional<T> json_member(const Json& object, std::string_view key) {
    if (!object.is_object()) return std::nullopt;
    auto it = object.find(key);
    if (it == object.end()) return std::nullopt;
    const Json& v = *it;
    if constexpr (std::is_same_v<T, Json>) {
        return v;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (v.is_string()) return v.get<std::string>();
    } else if constexpr (std::is_same_v<T, bool>) {
        if (v.is_boolean()) return v.get<bool>();
    } else if constexpr (std::is_same_v<T, double>) {
        if (v.is_number()) return v.get<double>();
    } else if constexpr (std::is_integral_v<T>) {
        if (v.is_number_unsigned()) {
            const auto u = v.get<std::uint64_t>();
            if (u <= static_cast<std::uint64_t>(std::numeric_limits<T>::max())) return static_cast<T>(u);
        } else if (v.is_number_integer()) {
            const auto i = v.get<std::int64_t>();
            if (i >= 0) {
                if (static_cast<std::uint64_t>(i) <= static_cast<std::uint64_t>(std::numeric_limits<T>::max()))
                    return static_cast<T>(i);
            } else if constexpr (std::is_signed_v<T>) {
                if (i >= static_cast<std::int64_t>(std::numeric_limits<T>::min())) return static_cast<T>(i);
            }
        }
    } else {
        static_assert(sizeof(T) == 0, "json_member: unsupported type");
    }
    return std::nullopt;
}

template <class T>
T json_member_or(const Json& object, std::string_view key, T default_value) {
    std::optional<T> v = json_member<T>(object, key);
    return v ? std::move(*v) : std::move(default_value);
}

}  // namespace tabula
