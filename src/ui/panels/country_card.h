// A country card with its relation lists: the country's name, flag, relation circle and its region
// and army counts; its vassals, allies, trade partners and enemies as four rows of flag circles (one
// entry per country id, made by the hub preparation inside each row's content, which lays out its
// shown entries 33 units apart and scrolls sideways in its view); the overlord line that takes the
// vassal row's place for a vassal; and the small country card that a tap on an entry opens.
//
// One builder serves every host (the country panel, the offer panel's two cards, the world map's
// card); each host keeps the widgets in its own members and fills them by its own rule, with the
// shared steps below.
#pragma once

#include <array>
#include <functional>
#include <vector>

namespace tabula {
class Node;
class Image;
class Outline;
class Text;
struct Color;
}  // namespace tabula
struct GameplaySceneBuild;
struct GamePlayScr;
struct DataClass_Ctr;

struct CountryCardList {
    tabula::Node* block = nullptr;    // the row: its icon, its count and its view
    tabula::Text* count = nullptr;    // the count label
    tabula::Node* content = nullptr;  // the content rectangle of the entries
};

struct CountryCard {
    tabula::Text* name = nullptr;
    tabula::Image* flag = nullptr;
    tabula::Image* circle = nullptr;
    tabula::Text* regions = nullptr;
    tabula::Text* armies = nullptr;
    tabula::Node* lists = nullptr;  // the block of the four rows
    tabula::Node* overlord = nullptr;
    tabula::Text* overlord_text = nullptr;
    tabula::Image* overlord_circle = nullptr;
    tabula::Image* overlord_flag = nullptr;
    tabula::Outline* overlord_outline = nullptr;
    CountryCardList vassals, allies, trades, wars;
    tabula::Node* small_card = nullptr;
    tabula::Text* small_name = nullptr;
    tabula::Image* small_circle = nullptr;
    tabula::Image* small_flag = nullptr;
    tabula::Node* small_negotiations = nullptr;
    tabula::Node* small_close = nullptr;
};

// The units of a list's content per counted country.
inline constexpr float kCardEntryWidth = 33;

// Builds a card of the given size (canvas units) in parent, anchored at its top left corner.
void build_country_card(GameplaySceneBuild& b, tabula::Node* parent, float width, CountryCard& card);

// The card's taps: the small card's Negotiations and Close, and the overlord line, whose tap switches
// its outline on before the handler runs.
void country_card_wire(const CountryCard& card, std::function<void()> negotiations, std::function<void()> close,
                       std::function<void()> overlord);

// The steps the hosts share.
// The name, flag and region and army counts of country s (the circle is the host's).
void country_card_head(const GamePlayScr& h, int s, tabula::Text* name, tabula::Image* flag, tabula::Text* regions,
                       tabula::Text* armies);
// A list's count label and content width from a counter of the record (not from what is listed).
void country_card_count(tabula::Text* count, tabula::Node* content, int counted);
// Entry i of a list hidden, its outline off, its circle in the neutral colour; the entry's flag laid
// inside its circle.
void country_card_reset_entry(const GamePlayScr& h, std::vector<tabula::Image*>& circles, std::vector<tabula::Image*>& flags,
                              std::vector<tabula::Outline*>& outlines, int i);
// Entry i shown with its circle in that colour.
void country_card_show_entry(std::vector<tabula::Image*>& circles, int i, const tabula::Color& colour);

// A host's four relation lists as the fill sees them, in the order vassals, allies, trades, wars.
struct CountryCardEntries {
    tabula::Text* count = nullptr;
    tabula::Node* content = nullptr;
    std::vector<tabula::Image*>* circles = nullptr;
    std::vector<tabula::Image*>* flags = nullptr;
    std::vector<tabula::Outline*>* outlines = nullptr;
};
using CountryCardLists = std::array<CountryCardEntries, 4>;
inline constexpr int kCardVassals = 0, kCardAllies = 1, kCardTrades = 2, kCardWars = 3;
// The circle colour of list k's own kind: vassals and allies green (each its own), trades white,
// wars red.
tabula::Color country_card_list_colour(const GamePlayScr& h, int k);
// The fill every host shares: every entry of the roster reset, each list's count and width from the
// record's counters (vassals, allies, trades, enemies of c), then for every country i that holds a
// region each list k where listed(k, i) shows entry i, which paint(k, i, circle, flag) colours.
void country_card_fill_lists(const GamePlayScr& h, const DataClass_Ctr& c, const CountryCardLists& lists,
                             const std::function<bool(int k, int i)>& listed,
                             const std::function<void(int k, int i, tabula::Image& circle, tabula::Image* flag)>& paint);
