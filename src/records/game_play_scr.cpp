/*
 * Hands the text fill a view of the hub's language, age, save path and labels, filled anew on each
 * call.
 */
#include "records/game_play_scr.h"
#include "platform/app.h"
#include "texts/menu_language.h"

LanguageHubView GamePlayScr::LanguageScr_View() {
    LanguageHubView v;
    v.SP_LanguageSet = SP_LanguageSet;
    if (app) v.Device_Language = device_text_language(app->device_language());
    if (MyData) v.Game_GameAge = MyData->Game_GameAge;
    v.Data_SaveLoadPath = Data_SaveLoadPath;
    v.Ctrs_Scrs_Count = Ctrs_Scrs.size();
    // These point into the hub, so the view must not outlive it.
    v.Ctrs_Names = &Ctrs_Names;
    v.DIL_P_Country_Name = &DIL_P_Country_Name;
    v.DIO_P_Country_Name = &DIO_P_Country_Name;
    v.WAI_P_Text = WAI_P_Text;
#define TEXT_LABEL(name)
#define TEXT_LABELS(name, count)
#define TEXT_SLOT(name)
#define TEXT_TABLE(name, capacity, entries)
// Only hub entries of the member list produce code here.
#define HUB_LABEL(name) v.name = name;
#define HUB_LABELS(name, count) v.name = &name;
#include "texts/game_text_members.h"
    return v;
}
