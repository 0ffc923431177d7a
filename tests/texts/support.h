// Fixtures of the text tests: a hub that owns every label the fill can write, and a walk over every
// text of one language's GameTexts.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui.h"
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

// The gameplay hub as far as the fill sees it, with its own fields.
class TestHub : public LanguageScrHub {
public:
    tabula::Str language{"EN"};
    tabula::Str age{"2021"};
    tabula::Str save_folder{"/data/saves/"};
    std::size_t countries = kCountryCount;
    std::vector<tabula::Str> Ctrs_Names = std::vector<tabula::Str>(kCountryCount);
    std::vector<tabula::Text*> DIL_P_Country_Name;
    std::vector<tabula::Text*> DIO_P_Country_Name;
    tabula::Text* WAI_P_Text = nullptr;
#define TEXT_LABEL(name)
#define TEXT_LABELS(name, count)
#define TEXT_SLOT(name)
#define TEXT_TABLE(name, capacity, entries)
#define HUB_LABEL(name) tabula::Text* name = nullptr;
#define HUB_LABELS(name, count) std::vector<tabula::Text*> name;
#include "texts/game_text_members.h"

    LanguageHubView LanguageScr_View() override {
        LanguageHubView v;
        v.SP_LanguageSet = language;
        v.Game_GameAge = age;
        v.Data_SaveLoadPath = save_folder;
        v.Ctrs_Scrs_Count = countries;
        v.Ctrs_Names = &Ctrs_Names;
        v.DIL_P_Country_Name = &DIL_P_Country_Name;
        v.DIO_P_Country_Name = &DIO_P_Country_Name;
        v.WAI_P_Text = WAI_P_Text;
#define TEXT_LABEL(name)
#define TEXT_LABELS(name, count)
#define TEXT_SLOT(name)
#define TEXT_TABLE(name, capacity, entries)
#define HUB_LABEL(name) v.name = name;
#define HUB_LABELS(name, count) v.name = &name;
#include "texts/game_text_members.h"
        return v;
    }
};

// A scene whose every label exists: each label array holds as many labels as the fill writes, plus
// `extra` (the loop-written arrays hold `loop_labels`).
struct FullScene {
    LabelStore store;
    TestHub hub;
    LanguageScr texts;

    explicit FullScene(std::size_t extra = 0, std::size_t loop_labels = 5) {
        texts.MainScr = &hub;
#define TEXT_LABEL(name) texts.name = store.make();
#define TEXT_LABELS(name, count) texts.name = store.make(count + extra);
#define TEXT_SLOT(name)
#define TEXT_TABLE(name, capacity, entries)
#define HUB_LABEL(name) hub.name = store.make();
#define HUB_LABELS(name, count) hub.name = store.make(count + extra);
#include "texts/game_text_members.h"
        texts.CH_P_UpgradesButtons_Ts = store.make(loop_labels);
        texts.CH_P_TechnologyRequired_Ts = store.make(loop_labels);
        texts.CH_P_UpgradesMaxLevel_Ts = store.make(loop_labels);
        texts.CH_P_Troops_UpgradeRequired_Ts = store.make(loop_labels);
        texts.SAV_P_Slots_BTs = store.make(loop_labels);
        hub.DIL_P_Country_Name = store.make(hub.countries);
        hub.DIO_P_Country_Name = store.make(hub.countries);
        hub.WAI_P_Text = store.make();
    }

    void fill(const char* language, const char* age) {
        hub.language = language;
        hub.age = age;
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
