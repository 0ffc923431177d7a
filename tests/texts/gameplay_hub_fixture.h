// A gameplay hub for the tests of the gameplay fill: a language code, an age, the country names and
// the captions of two technology buttons.
#pragma once

#include <vector>

#include "platform/str.h"
#include "platform/ui.h"
#include "texts/country_names.h"
#include "texts/language_scr.h"

class GameplayHubFixture : public LanguageScrHub {
  public:
    tabula::Str language{"EN"};
    tabula::Str age{"2021"};
    std::vector<tabula::Str> names = std::vector<tabula::Str>(kCountryCount);
    tabula::Text region_main;          // TCK_P_TButt_Region_Main_Txt
    tabula::Text region_line_4_label;  // TCK_P_TButts_Region_4_Line_Txts [0]
    std::vector<tabula::Text*> region_line_4{&region_line_4_label};

    LanguageHubView LanguageScr_View() override {
        LanguageHubView view;
        view.SP_LanguageSet = language;
        view.Game_GameAge = age;
        view.Ctrs_Scrs_Count = kCountryCount;
        view.Ctrs_Names = &names;
        view.TCK_P_TButt_Region_Main_Txt = &region_main;
        view.TCK_P_TButts_Region_4_Line_Txts = &region_line_4;
        return view;
    }
};
