/*
 * Translates between the three forms a diplomacy item takes: the slot text, the Offer_Kind value
 * and, for technologies, a number or an id. Kinds go through one table whose order matches the
 * enum, and technologies are split into tree, line and index and checked by real() in both
 * directions. Nothing here changes game state, and input that names nothing real comes back as
 * Other, an unset text, 0 or an empty optional.
 */
#include "diplomacy/offers.h"

#include <array>
#include <string>

namespace {

// The texts of the 25 kinds, by Offer_Kind_Index - 1.
const std::array<tabula::Str, kOfferKinds>& kind_texts() {
    // The order must follow Offer_Kind: entry 0, "war", is kind 1, and entry 24, "recruitsAsk", is
    // kind 25. A text moved here would turn stored bundles into other kinds.
    static const std::array<tabula::Str, kOfferKinds> texts{
        "war",          "peace",         "i_JoinWar",  "you_JoinWar",    "vassalage",     "vassalageBr", "freedom",
        "alliance",     "allianceBr",    "trade",      "tradeBr",        "pact",          "pactBr",      "pass",
        "passBr",       "regionSend",    "regionAsk",  "technologySend", "technologyAsk", "goldSend",    "goldAsk",
        "foodSend",     "foodAsk",       "recruitsSend", "recruitsAsk"};
    return texts;
}

bool real_line(int tree, int line) {
    return (tree == kTechArmyTree && line >= 1 && line <= kTechArmyLines) ||
           (tree == kTechRegionTree && line >= 1 && line <= kTechRegionLines);
}

bool real(const Tech& t) { return real_line(t.tree, t.line) && t.index >= 0 && t.index < kTechLineLength; }

}  // namespace

Offer_Kind offer_kind(tabula::Str text) {
    if (text == tabula::kNull) return Offer_Kind::Null;
    const auto& texts = kind_texts();
    // Interned texts: each comparison is a pointer compare.
    for (std::size_t k = 0; k < texts.size(); ++k)
        if (texts[k] == text) return static_cast<Offer_Kind>(k + 1);
    return Offer_Kind::Other;
}

tabula::Str offer_kind_text(Offer_Kind kind) {
    if (kind == Offer_Kind::Null) return tabula::kNull;
    const int index = Offer_Kind_Index(kind);
    return index >= 1 ? kind_texts()[static_cast<std::size_t>(index - 1)] : tabula::Str();
}

int Offer_Kind_Index(Offer_Kind kind) {
    const int v = static_cast<int>(kind);
    // Other has the value 26, just past kOfferKinds, and so gives -1.
    return v >= 0 && v <= kOfferKinds ? v : -1;
}

bool is_breaking(Offer_Kind kind) {
    switch (kind) {
        case Offer_Kind::war:
        case Offer_Kind::allianceBr:
        case Offer_Kind::tradeBr:
        case Offer_Kind::pactBr:
        case Offer_Kind::passBr:
            return true;
        default:
            return false;
    }
}

std::optional<Tech> tech_of_code(int code) {
    if (code < 0) return std::nullopt;
    const Tech t{code / 100, code / 10 % 10, code % 10};
    if (!real(t)) return std::nullopt;
    return t;
}

// 0 cannot be mistaken for a technology, since the lowest real code is 110.
int tech_code(const Tech& t) { return real(t) ? 100 * t.tree + 10 * t.line + t.index : 0; }

tabula::Str tech_id(const Tech& t) {
    if (!real(t)) return tabula::Str();
    return std::string(t.tree == kTechArmyTree ? "Army_L" : "Region_L") + std::to_string(t.line) + "_" +
           std::to_string(t.index);
}

std::optional<Tech> tech_of_id(std::string_view id) {
    Tech t;
    if (id.starts_with("Army_L")) {
        t.tree = kTechArmyTree;
        id.remove_prefix(6);
    } else if (id.starts_with("Region_L")) {
        t.tree = kTechRegionTree;
        id.remove_prefix(8);
    } else {
        return std::nullopt;
    }
    // "<line>_<index>", one digit each.
    if (id.size() != 3 || id[1] != '_' || id[0] < '0' || id[0] > '9' || id[2] < '0' || id[2] > '9') return std::nullopt;
    // Both characters are known to be digits here, but "Army_L4_0" still fails below, as the army
    // tree has three lines.
    t.line = id[0] - '0';
    t.index = id[2] - '0';
    if (!real(t)) return std::nullopt;
    return t;
}

// Where a level exists it is the index plus one, yet not every real technology has one: 212 and
// 241 give 0.
int tech_level(int code) {
    switch (code) {
        case 110: case 120: case 130: case 210: case 220: case 230: case 240:
            return 1;
        case 111: case 121: case 131: case 211: case 221: case 231:
            return 2;
        case 112: case 122: case 132:
            return 3;
        default:
            return 0;
    }
}
