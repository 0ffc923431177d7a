// Where each hint highlight and tap target of the tutorial sits: the control (or the few controls of
// one screen part) it frames, as the hub's fields name them.
//
// A highlight or target over a single control is a child of that control, stretched over it with a
// small margin, so it moves, scrolls and shows with it and its panel. One over a screen part of several
// controls is a child of their nearest common holder, framing the rectangle they make together. Neither
// takes hits: the control underneath gets the tap.
//
// A control with a target passes its taps on: it runs its own handler first and then the tutorial's
// Tutorial_TabOn_HintButton, but only when one of its targets was shown at the moment of the tap (read
// before the handler, which may close the target's panel). The region targets are rings on the map
// and count through the region tab instead.
#pragma once

#include <span>
#include <string_view>
#include <vector>

struct GamePlayScr;
class TutorialScr;

namespace tabula {
class Node;
}

// The country whose row of the diplomacy list carries _HintButt_DIL_P_List_Country_1: the texts of
// steps 35 and 36 name England, the first row of the list in the tutorial's game.
inline constexpr int kTutorialListCountry = 0;

struct TutorialPlace {
    // Whole: the rectangle of everything it covers. Columns: as wide as all the controls but the last,
    // as tall as the last (columns of a list, under the buttons that head them).
    enum class Span { Whole, Columns };

    std::string_view member;
    // The control it covers, or the controls of the screen part it frames (null entries where the
    // scene lacks them).
    std::vector<tabula::Node*> (*covers)(const GamePlayScr& h);
    Span span = Span::Whole;
};

// Every highlight of kTutorialHints and every target of kTutorialHintButts but the region targets.
std::span<const TutorialPlace> tutorial_places();

// Moves each registered highlight and target over what it covers, sized to it, and passes the taps of
// the targets' controls on to the tutorial. Run once, when the panels and their rows all stand (the
// diplomacy list's rows come with the loaded game); an object whose control is missing stays hidden
// where it was.
void place_tutorial_objects(GamePlayScr& h, TutorialScr& t);
