/*
 * Wraps nlohmann's throwing parser: a size check comes first, then a parse whose callback enforces
 * the depth limit, and failures come back as messages in the result.
 */
#include "platform/json.h"

#include <exception>

namespace tabula {
namespace {

struct TooDeep {};

}  // namespace

JsonParse parse_json(std::string_view text, int max_depth, std::size_t max_bytes) {
    JsonParse out;
    if (text.size() > max_bytes) {
        out.error = "JSON text longer than " + std::to_string(max_bytes) + " bytes";
        return out;
    }
    try {
        Json::parser_callback_t limit = [max_depth](int depth, Json::parse_event_t, Json&) {
            // Thrown, not returned as false, since false would only discard the value and let the
            // parse go on.
            if (depth > max_depth) throw TooDeep{};
            return true;
        };
        out.value = Json::parse(text.begin(), text.end(), limit, /*allow_exceptions=*/true);
    } catch (const TooDeep&) {
        out.value.reset();
        out.error = "JSON nested deeper than " + std::to_string(max_depth) + " levels";
    } catch (const std::exception& e) {
        out.value.reset();
        out.error = e.what();
    }
    return out;
}

}  // namespace tabula
