// What a translation keeps of the text it translates: its line feeds, carriage returns and colour
// tags, in order.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct TextShape {
    std::vector<std::string> marks;  // "\n", "\r", "<color=...>" and "</color>" in text order

    bool operator==(const TextShape&) const = default;
};

inline TextShape text_shape(std::string_view text) {
    TextShape shape;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' || text[i] == '\r') {
            shape.marks.emplace_back(1, text[i]);
        } else if (text.substr(i, 7) == "<color=" || text.substr(i, 8) == "</color>") {
            const std::size_t end = text.find('>', i);
            if (end == std::string_view::npos) break;
            shape.marks.emplace_back(text.substr(i, end - i + 1));
            i = end;
        }
    }
    return shape;
}

inline std::string describe(const TextShape& shape) {
    std::string out;
    for (const std::string& m : shape.marks) out += m == "\n" ? "\\n" : m == "\r" ? "\\r" : m;
    return out;
}
