// Fixtures of the text tests: a built gameplay scene with a label for every text the fill writes, a
// hub without a scene, and a walk over every text of one language's GameTexts.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui.h"
#include "records/gameplay_scene.h"
#include "records/scene_fixtures.h"
#include "texts/country_names.h"
#include "texts/game_texts.h"
#include "texts/language_scr.h"

// Owns label widgets for the tests; every new label shows "(scene)".
class LabelStore {
public:
    tabula::Text* make() {
        labels_.push_back(std::make_unique<tabula::Text>());
        labels_.back()->text = "(scene)";
        return labels_.back().get();
    }
    std::vector<tabula::Text*> make(std::size_t n) {
        std::vector<tabula::Text*> v;
        for (std::size_t i = 0; i < n; ++i) v.push_back(make());
        return v;
    }

private:
    std::vector<std::unique_ptr<tabula::Text>> labels_;
};

// A hub without a scene: a language code and the country names, nothing else.
class NamesOnlyHub : public LanguageScrHub {
public:
    tabula::Str language{"EN"};
    std::vector<tabula::Str> Ctrs_Names = std::vector<tabula::Str>(kCountryCount);

    LanguageHubView LanguageScr_View() override {
        LanguageHubView v;
        v.SP_LanguageSet = language;
        v.Ctrs_Scrs_Count = kCountryCount;
        v.Ctrs_Names = &Ctrs_Names;
        return v;
    }
};

// The gameplay scene of fixture map A with the game's roster, built and started as the game starts
// one (map and hub preparation, the start record), so the fill sees the scene through the hub's own
// view and writes the hub's own labels. The panels still to be built leave labels of the text store
// null: each such label and label array gets labels of the store (showing "(scene)"), so that every
// text of a language can be checked; the loop-written arrays get `loop_labels` each.
struct FullScene {
    LabelStore store;
    std::unique_ptr<GameplayScene> built;
    GamePlayScr& hub;
    LanguageScr& texts;

    explicit FullScene(std::size_t loop_labels = 5)
        : built(std::make_unique<GameplayScene>(scene_fixtures::fixture_values("map_a.json"))),
          hub(built->hub),
          texts(built->texts) {
        built->start();
        hub.Data_SaveLoadPath = "/data/saves/";
        auto complete = [this](std::vector<tabula::Text*>& labels, std::size_t n) {
            while (labels.size() < n) labels.push_back(store.make());
        };
#define TEXT_LABEL(name) \
    if (texts.name == nullptr) texts.name = store.make();
#define TEXT_LABELS(name, count) complete(texts.name, count);
#define TEXT_SLOT(name)
#define TEXT_TABLE(name, capacity, entries)
#define HUB_LABEL(name)
#define HUB_LABELS(name, count)
#include "texts/game_text_members.h"
        complete(texts.CH_P_UpgradesButtons_Ts, loop_labels);
        complete(texts.CH_P_TechnologyRequired_Ts, loop_labels);
        complete(texts.CH_P_UpgradesMaxLevel_Ts, loop_labels);
        complete(texts.CH_P_Troops_UpgradeRequired_Ts, loop_labels);
        complete(texts.SAV_P_Slots_BTs, loop_labels);
    }

    void fill(const char* language, const char* age) {
        hub.SP_LanguageSet = language;
        hub.MyData->Game_GameAge = age;
        texts.ManualStart();
    }
};

// One text of a language: the field's name, the index within an array field (-1 for a single text)
// and the text (null when the language leaves it unwritten).
struct TextRef {
    std::string name;
    int index;
    const char* text;
};

inline void add_texts(std::vector<TextRef>& out, const char* name, const char* text) {
    out.push_back({name, -1, text});
}
template <std::size_t N>
void add_texts(std::vector<TextRef>& out, const char* name, const std::array<const char*, N>& texts) {
    for (std::size_t i = 0; i < N; ++i) out.push_back({name, static_cast<int>(i), texts[i]});
}
inline void add_texts(std::vector<TextRef>& out, const std::string& name, const BuildingNames& b) {
    add_texts(out, (name + ".Type_1").c_str(), b.Type_1);
    add_texts(out, (name + ".Type_2").c_str(), b.Type_2);
    add_texts(out, (name + ".Type_3").c_str(), b.Type_3);
}

// Every text of a language, in field order (the same order and length for every language).
inline std::vector<TextRef> all_texts(const GameTexts& t) {
    std::vector<TextRef> out;
    add_texts(out, "CH_P_Upgrade_Button", t.CH_P_Upgrade_Button);
    add_texts(out, "CH_P_Upgrade_MaxLevel", t.CH_P_Upgrade_MaxLevel);
    add_texts(out, "CH_P_Troops_UpgradeRequired", t.CH_P_Troops_UpgradeRequired);
    add_texts(out, "SAV_P_Slot_Autosave", t.SAV_P_Slot_Autosave);
    add_texts(out, "SAV_P_Slot_Prefix", t.SAV_P_Slot_Prefix);
    add_texts(out, "Buildings_2021", t.Buildings_2021);
    add_texts(out, "Buildings_1945", t.Buildings_1945);
    add_texts(out, "Buildings_1914", t.Buildings_1914);
    add_texts(out, "Buildings_1800", t.Buildings_1800);
    add_texts(out, "WAI_P_Text", t.WAI_P_Text);
#define TEXT_LABEL(name) add_texts(out, #name, t.name);
#define TEXT_LABELS(name, count) add_texts(out, #name, t.name);
#define TEXT_SLOT(name) add_texts(out, #name, t.name);
#define TEXT_TABLE(name, capacity, entries) add_texts(out, #name, t.name);
#define HUB_LABEL(name) add_texts(out, #name, t.name);
#define HUB_LABELS(name, count) add_texts(out, #name, t.name);
#include "texts/game_text_members.h"
    return out;
}

// The texts from the first field up to the information dialog's: the texts written by loops, the
// building names, the wait overlay, the warnings, questions, message slots and diplomacy tables.
inline std::vector<TextRef> message_texts(const GameTexts& t) {
    std::vector<TextRef> out = all_texts(t);
    const auto end = std::find_if(out.begin(), out.end(), [](const TextRef& r) { return r.name == "INF_P_Titles_Ss"; });
    out.erase(end, out.end());
    return out;
}

inline const std::array<const GameTexts*, 3> kAllLanguages{&kGameTextsEN, &kGameTextsRU, &kGameTextsES};
inline const char* const kLanguageNames[3] = {"EN", "RU", "ES"};
