// The gameplay texts of the information dialog, the game notes, the technologies, the advert bonuses
// and the panel labels: the three languages write the same entries and keep the English line feeds
// and colour tags.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support.h"
#include "text_shape.h"
#include "texts/game_texts.h"
#include "texts/language_scr.h"

namespace {

// Every text of a language from the information dialog to the last panel label, named "member" or
// "member[i]", in the data's order.
std::vector<std::pair<std::string, const char*>> panel_entries(const GameTexts& t) {
    std::vector<std::pair<std::string, const char*>> out;
    bool in = false;
    auto one = [&](const std::string& name, const char* text) {
        if (name.rfind("INF_P_Titles_Ss", 0) == 0) in = true;
        if (in) out.emplace_back(name, text);
    };
    auto many = [&](const std::string& name, const auto& texts) {
        for (std::size_t i = 0; i < texts.size(); ++i) one(name + "[" + std::to_string(i) + "]", texts[i]);
    };
#define TEXT_LABEL(name) one(#name, t.name);
#define TEXT_LABELS(name, count) many(#name, t.name);
#define TEXT_SLOT(name) one(#name, t.name);
#define TEXT_TABLE(name, capacity, entries) many(#name, t.name);
#define HUB_LABEL(name) one(#name, t.name);
#define HUB_LABELS(name, count) many(#name, t.name);
#include "texts/game_text_members.h"
    return out;
}

TEST(PanelTexts, EveryLanguageWritesTheSameEntries) {
    const auto en = panel_entries(kGameTextsEN);
    ASSERT_FALSE(en.empty());
    EXPECT_EQ(en.back().first, "MAP_P_LAP_Close_BT");
    for (const GameTexts* other : {&kGameTextsRU, &kGameTextsES}) {
        const auto entries = panel_entries(*other);
        ASSERT_EQ(entries.size(), en.size());
        for (std::size_t i = 0; i < en.size(); ++i)
            EXPECT_EQ(entries[i].second == nullptr, en[i].second == nullptr) << en[i].first;
    }
    // What stays unwritten: the advert tables below bonus code 2.
    for (const auto& [name, text] : en) {
        const bool unwritten =
            name.rfind("ADS_P_Bonuses_", 0) == 0 &&
            (name.find("[0]") != std::string::npos || name.find("[1]") != std::string::npos);
        EXPECT_EQ(text == nullptr, unwritten) << name;
    }
}

TEST(PanelTexts, TranslationsKeepLineFeedsAndColourTags) {
    // The three building buttons of the country panel break over two lines in Russian and Spanish only.
    const std::vector<std::string> two_lines{
        "CTR_P_Buttons_Buildings_BTs[0]", "CTR_P_Buttons_Buildings_BTs[1]", "CTR_P_Buttons_Buildings_BTs[2]"};
    const auto en = panel_entries(kGameTextsEN);
    for (const GameTexts* other : {&kGameTextsRU, &kGameTextsES}) {
        const auto entries = panel_entries(*other);
        for (std::size_t i = 0; i < en.size() && i < entries.size(); ++i) {
            if (en[i].second == nullptr || entries[i].second == nullptr) continue;
            TextShape expected = text_shape(en[i].second);
            if (std::find(two_lines.begin(), two_lines.end(), en[i].first) != two_lines.end())
                expected.marks.push_back("\n");
            EXPECT_EQ(describe(text_shape(entries[i].second)), describe(expected)) << en[i].first;
        }
    }
}

// The fill puts the texts of this group on the scene: the game notes, the technology captions of the
// tree's buttons and the label arrays of the panels, index by index; a label beyond the texts keeps
// its text.
TEST(PanelTexts, FillWritesTheLabelsOfTheLanguage) {
    FullScene scene;
    LanguageScr& texts = scene.texts;
    const GamePlayScr& hub = scene.hub;
    texts.PAU_P_MainButtons_Ts = scene.store.make(11);
    scene.fill("ES", "2021");
    EXPECT_EQ(texts.PAU_P_MainButtons_Ts[0]->text, "Continuar");
    EXPECT_EQ(texts.PAU_P_MainButtons_Ts[9]->text, "Modo arcade");
    EXPECT_EQ(texts.PAU_P_MainButtons_Ts[10]->text, "(scene)");
    EXPECT_EQ(texts.TNT_P_MainTitle_T->text, "Nota al juego");
    EXPECT_EQ(texts.ADS_P_Note_T->text.substr(0, 24), "1 video de anuncio le tr");
    // The captions on the tree's buttons: three technologies on army line 1, one on region line 4;
    // the buttons after them keep the empty caption they were built with.
    EXPECT_EQ(hub.TCK_P_TButt_Region_Main_Txt->text, "Región");
    EXPECT_EQ(hub.TCK_P_TButts_Region_4_Line_Txts[0]->text, "Navegación I");
    EXPECT_EQ(hub.TCK_P_TButts_Region_4_Line_Txts[1]->text, "");
    EXPECT_EQ(hub.TCK_P_TButts_Army_1_Line_Txts[2]->text, "Moral III");
    EXPECT_EQ(hub.TCK_P_TButts_Army_1_Line_Txts[3]->text, "");
    EXPECT_EQ(texts.INF_P_Titles_Ss[11], "Panel de los negociaciones");
    EXPECT_EQ(texts.ADS_P_Bonuses_CantBeGot_Ss[5],
              "\n\n(<color=#2EA222>Usted no tiene regiones sin murallas</color>)");
    EXPECT_EQ(texts.ADS_P_Bonuses_5plus_Viewings_S, " <color=#0CA9DB>visualizaciones</color>");
    EXPECT_TRUE(texts.ADS_P_Bonuses_Names_Ss[1].is_unset());

    scene.fill("RU", "2021");
    EXPECT_EQ(texts.PAU_P_MainButtons_Ts[0]->text, "Продолжить");
    EXPECT_EQ(hub.TCK_P_TButt_Army_Main_Txt->text, "Армия");
    EXPECT_EQ(texts.ADS_P_Bonuses_2_Viewings_S, " <color=#0CA9DB>просмотра</color>");
    EXPECT_EQ(texts.ADS_P_Bonuses_5plus_Viewings_S, " <color=#0CA9DB>просмотров</color>");
    EXPECT_EQ(texts.TCK_P_Tree_Description_Region_4_Line_Ss[0],
              "Позволяет строить порты в Ваших регионах\n\nПорты дают армиям возможность выходить в море");
}

}  // namespace
