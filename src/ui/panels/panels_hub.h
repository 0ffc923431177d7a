// Fields of the hub that belong to the country, technology and game-menu panels: the corner buttons,
// the country panel, the news tab, the technology tree, the pause panel with its display settings,
// the save slots, the settings, the loading panel, the end-of-game dialog, arcade mode and the advert
// bonuses.
#pragma once

#include <string>
#include <vector>

#include "platform/sprite.h"
#include "platform/str.h"
#include "platform/str_array.h"
#include "platform/tasks.h"
#include "platform/vec.h"
#include "records/hub_part.h"
#include "ui/panels/country_card.h"

namespace tabula {
class Node;
class Image;
class Button;
class Outline;
class Layout;
class Text;
class TextField;
}  // namespace tabula

struct PanelsHub : HubPart<PanelsHub> {
    using Images = std::vector<tabula::Image*>;
    using Objects = std::vector<tabula::Node*>;
    using Outlines = std::vector<tabula::Outline*>;
    using Texts = std::vector<tabula::Text*>;
    using Colors = std::vector<tabula::Color>;

    // --- Country panel, with its country card's relation lists (one flag circle per country id).
    // (Its three first sub-panels, the spending view's two and the economy labels are declared with
    // the HUD, whose refresh and background tap reach them.)
    tabula::Node* CTR_P_Main = nullptr;
    int CTR_P_SelectedCountryID = 0;
    int CTR_P_Spending_Gold = 0;
    int CTR_P_Spending_Recruits = 0;
    int CTR_P_CT_LAP_Selected_C_ID = 0;
    tabula::TaskHandle CTR_P_TaskHandle;
    tabula::Node* CTR_P_Buildings_MainP = nullptr;
    tabula::Node* CTR_P_Recruits_MainP = nullptr;
    tabula::Node* CTR_P_Diplomacy_MainP = nullptr;
    tabula::TextField* CTR_P_Funds_1_IF_Gold = nullptr;
    tabula::TextField* CTR_P_Funds_1_IF_Recruits = nullptr;
    tabula::Node* CTR_P_DontReceiveRecruits_Mark = nullptr;
    // The country card: name, flag, relation circle, region and army counts; the block of lists with
    // the overlord line that replaces the vassal list of a vassal; the small country card.
    tabula::Text* CTR_P_CT_Ctr_Name = nullptr;
    tabula::Image* CTR_P_CT_Ctr_Flag = nullptr;
    tabula::Image* CTR_P_CT_Ctr_Circle = nullptr;
    tabula::Text* CTR_P_CT_Ctr_Regions_Txt = nullptr;
    tabula::Text* CTR_P_CT_Ctr_Armies_Txt = nullptr;
    tabula::Node* CTR_P_CT_List_Main_P_GOB = nullptr;
    tabula::Node* CTR_P_CT_List_Depence_GOB = nullptr;
    tabula::Text* CTR_P_CT_List_Depence_Txt = nullptr;
    tabula::Image* CTR_P_CT_List_Depence_Circle = nullptr;
    tabula::Image* CTR_P_CT_List_Depence_Flag = nullptr;
    tabula::Outline* CTR_P_CT_List_Depence_Outline = nullptr;
    tabula::Node* CTR_P_CT_List_Vassals_GOB = nullptr;
    tabula::Text* CTR_P_CT_List_Vassals_Txt = nullptr;
    tabula::Text* CTR_P_CT_List_Allies_Txt = nullptr;
    tabula::Text* CTR_P_CT_List_Trades_Txt = nullptr;
    tabula::Text* CTR_P_CT_List_Wars_Txt = nullptr;
    tabula::Node* CTR_P_CT_LAP_Main_P_GOB = nullptr;
    tabula::Text* CTR_P_CT_LAP_Name = nullptr;
    tabula::Image* CTR_P_CT_LAP_Circle = nullptr;
    tabula::Image* CTR_P_CT_LAP_Flag = nullptr;
    tabula::Node* CTR_P_CT_LAP_Negotiations_Butt = nullptr;
    tabula::Node* CTR_P_CT_List_Vassals_Contect = nullptr;
    Images CTR_P_CT_List_Vassals_Circles;
    Images CTR_P_CT_List_Vassals_Flags;
    Outlines CTR_P_CT_List_Vassals_Outlines;
    tabula::Node* CTR_P_CT_List_Allies_Contect = nullptr;
    Images CTR_P_CT_List_Allies_Circles;
    Images CTR_P_CT_List_Allies_Flags;
    Outlines CTR_P_CT_List_Allies_Outlines;
    tabula::Node* CTR_P_CT_List_Trades_Contect = nullptr;
    Images CTR_P_CT_List_Trades_Circles;
    Images CTR_P_CT_List_Trades_Flags;
    Outlines CTR_P_CT_List_Trades_Outlines;
    tabula::Node* CTR_P_CT_List_Wars_Contect = nullptr;
    Images CTR_P_CT_List_Wars_Circles;
    Images CTR_P_CT_List_Wars_Flags;
    Outlines CTR_P_CT_List_Wars_Outlines;
    // The funds page's wall-upgrade button, the button beside it and the two places that one takes
    // (beside the wall button, or alone when an age has no walls).
    tabula::Node* CTR_P_Funds_2_UpgradeWall_Butt = nullptr;
    tabula::Layout* CTR_P_Funds_2_MoveableButton = nullptr;
    tabula::Layout* CTR_P_Funds_2_ButtonTransform_1 = nullptr;
    tabula::Layout* CTR_P_Funds_2_ButtonTransform_2 = nullptr;

    // The country corner button's opening task (its launcher is the HUD's CRN_Button_Country): the
    // overview view of the player's own country, the card and lists filled, the HUD refreshed, which
    // fills the economy labels now that the country button is marked.
    tabula::Task CRN_Button_Country_ie();
    // Fills the country card and its four relation lists for CTR_P_SelectedCountryID: the small card
    // closed, the overlord line in place of the vassal list of a vassal, every entry reset, the counts
    // from the record with a content 33 wide per counted country, then the living countries listed by
    // their status seen from the shown country (trades by the trade flag itself).
    // The card's four relation lists as the shared fill and the small card see them.
    CountryCardLists CTR_P_CT_Lists();
    void CTR_P_Do_Set_Country_Windows();
    // Every button of the country panel by its code (an unknown code does nothing): the views, the
    // two budgets, the recruit toggle, and the questions of the country-wide actions, always asked.
    void CTR_P_TabOn_Buttons(tabula::Str _WhatButton);
    // The Yes of the country panel's questions, each in corner view. The recruits of the shown
    // country lowered by SUR_P_WhatID (the HUD refresh that follows keeps the stock at 0 or more).
    void CTR_P_Do_MinusRecruits_Yes();
    // Every building of the shown country whose type digit (the 14th character of its key) is
    // _TypeDigit emptied with its yields; '\0' for every building.
    void CTR_P_Do_DestroyBuildings_Yes(char _TypeDigit);
    // The player's country action within the two budgets, after its route to its enemies is built;
    // the inputs then show what is left of the budgets.
    void CTR_P_Do_CountryAction_Yes(tabula::Str _Action);
    // Which countries a mass offer goes to: those the player grants passage, trades with, is allied
    // with, is at war with, or is not at war with.
    enum class MassOfferTo { Pass, Trade, Alliance, War, NotWar };
    // A one-item bundle of _Kind to every living country but the player that meets _To, in id order,
    // each judged (or stored, for a human) before the next; then, with _Refresh, the HUD, the card and
    // the flag circles.
    void CTR_P_Do_MassOffer_Yes(tabula::Str _Kind, MassOfferTo _To, bool _Refresh);

    // --- Corner panel: the corner buttons of the news, technology and world map tabs (the country
    // and diplomacy buttons are declared with the HUD, whose refresh reads them). A corner button's
    // colour tells whether its tab is open.
    tabula::Image* CRN_B_Newses_Butt = nullptr;
    tabula::Image* CRN_B_Technologies_Butt = nullptr;
    tabula::Image* CRN_B_Map_Butt = nullptr;
    // The offer panel's kind icons; the news list borrows the sprites of entries 1 (war, conquest) and
    // 2 (peace). Declared here until the offer panel's builder makes them.
    Images DIO_P_OffersButts_Ico;

    // --- News tab: one slot per news item; their number is the capacity of the news list. Per slot
    // the kind's icon and text, and the acting (A) and the other (P) country's circle, flag and name.
    tabula::Node* NWS_P_Main = nullptr;
    tabula::Layout* NWS_P_Content = nullptr;
    tabula::Node* NWS_P_NoNews_GOB = nullptr;
    tabula::TaskHandle NWS_P_TaskHandle;
    Objects NWS_P_Slots_GOBs;
    Images NWS_P_Slots_Center_Icons;
    Texts NWS_P_Slots_Center_Txts;
    Images NWS_P_Slots_Ctr_A_Circles;
    Images NWS_P_Slots_Ctr_A_Flags;
    Texts NWS_P_Slots_Ctr_A_Names;
    Images NWS_P_Slots_Ctr_P_Circles;
    Images NWS_P_Slots_Ctr_P_Flags;
    Texts NWS_P_Slots_Ctr_P_Names;

    // Makes the corner panel ready for a tab: the region panel closed, the HUD hidden, the dimmed
    // background and the corner panel shown, every corner button unmarked and every tab panel hidden.
    // The caller shows its own tab and marks its own button.
    void CRN_Panels_OffAll_BeforeOpenNew();
    // The news corner button: ignored while the wait panel shows; else the wait panel shown, the news
    // tab's previous opening stopped and the opening task started.
    void CRN_Button_Newses();
    // Opens the news tab: the HUD's news badge hidden, the list back at its top and sized to the news
    // (32 a row and 3, or 35 with the note that there is none), every slot shown with its item, newest
    // first, or hidden when empty.
    tabula::Task CRN_Button_Newses_ie();
    // A corner tab's launcher: ignored while the wait panel shows; else the wait panel shown, the tab's
    // previous opening task (held in `handle`) stopped and `opening` started in its place.
    void CRN_Do_Launch(tabula::TaskHandle& handle, tabula::Task (PanelsHub::*opening)());
    // The circle colour of country _Country seen from country _SeenFrom (its diplomatic status);
    // false, and `colour` left as it was, for a status outside the relation colours.
    bool CRN_Do_RelationColour(int _SeenFrom, int _Country, tabula::Color& colour) const;

    // --- Technology tree: the two main technologies and per line one entry per button (the button
    // images are the scene's; the preparation sizes the blocked flags and research turns to them). A
    // button's background image shows its state by colour; its outline is on at rest, and a tap
    // switches the tapped button's outline off before the selection handler runs.
    tabula::Node* TCK_P_Main = nullptr;
    tabula::Str TCK_P_SelectedTech_Str;
    tabula::Str TCK_P_SelectedTech_Previous_Str;
    int TCK_P_SelectedTech_Turns = 0;
    tabula::Image* TCK_P_SelectedTech_Image = nullptr;
    int TCK_P_TButt_Army_Main_Turns = 0;
    int TCK_P_TButt_Region_Main_Turns = 0;
    tabula::Image* TCK_P_TButt_Army_Main_Image = nullptr;
    tabula::Button* TCK_P_TButt_Army_Main_Butt = nullptr;
    tabula::Image* TCK_P_TButt_Army_Main_Ico = nullptr;
    tabula::Outline* TCK_P_TButt_Army_Main_Out = nullptr;
    tabula::Image* TCK_P_TButt_Region_Main_Image = nullptr;
    tabula::Button* TCK_P_TButt_Region_Main_Butt = nullptr;
    tabula::Image* TCK_P_TButt_Region_Main_Ico = nullptr;
    tabula::Outline* TCK_P_TButt_Region_Main_Out = nullptr;
#define TECH_LINE(line)                                      \
    Images TCK_P_TButts_##line##_Line_Images;                \
    std::vector<tabula::Button*> TCK_P_TButts_##line##_Line_Butts; \
    Images TCK_P_TButts_##line##_Line_Icons;                 \
    Outlines TCK_P_TButts_##line##_Line_Outs;                \
    tabula::StrArray TCK_P_TButts_##line##_Line_IsBlocked;   \
    std::vector<int> TCK_P_TButts_##line##_Line_Turns;
    TECH_LINE(Army_1)
    TECH_LINE(Army_2)
    TECH_LINE(Army_3)
    TECH_LINE(Region_1)
    TECH_LINE(Region_2)
    TECH_LINE(Region_3)
    TECH_LINE(Region_4)
#undef TECH_LINE
    // The detail panel of the selected technology and the hint shown in its place; its four action
    // buttons (at most one shows; the last two only inform).
    tabula::Node* TCK_P_Selected_MainP = nullptr;
    tabula::Node* TCK_P_Selected_HintP = nullptr;
    tabula::Text* TCK_P_Selected_Name = nullptr;
    tabula::Image* TCK_P_Selected_Ico = nullptr;
    tabula::Text* TCK_P_Selected_Description = nullptr;
    tabula::Text* TCK_P_Selected_TurnsAmount = nullptr;
    tabula::Node* TCK_P_Butt_Research = nullptr;
    tabula::Node* TCK_P_Butt_CancelResearch = nullptr;
    tabula::Node* TCK_P_Butt_YouHaveAnotherResearching = nullptr;
    tabula::Node* TCK_P_Butt_YouHaveAlreadyResearched = nullptr;
    // The badge of the technology corner button: its image and label.
    tabula::Node* M_UI_TechTurns_BG = nullptr;
    tabula::Text* M_UI_TechTurns_Txt = nullptr;
    tabula::TaskHandle TCK_P_TaskHandle;
    // The caption labels of the two main technologies and of every button of each line (label i of a
    // line is the caption of button i); the tree builder makes them and the text fill writes them.
#define TEXT_LABEL(name)
#define TEXT_LABELS(name, count)
#define TEXT_SLOT(name)
#define TEXT_TABLE(name, capacity, entries)
#define HUB_LABEL(name) tabula::Text* name = nullptr;
#define HUB_LABELS(name, count) Texts name;
#include "texts/game_text_members.h"

    // The technology corner button: ignored while the wait panel shows; else the wait panel shown, the
    // tab's previous opening stopped and the opening task started.
    void CRN_Button_Technologies();
    // Opens the technology tab on a cleared selection (the hint shown) and paints the tree.
    tabula::Task CRN_Button_Technologies_ie();
    // Paints every button by the current player's state: researched, under research or not; a blocked
    // button of a line is hidden.
    void TCK_P_DoSet_TecksTree();
    // Selects the tapped technology, the button whose outline is off: its details and the one action
    // button that fits the player's research. Tapped again, it goes back to the hint.
    void TCK_P_Tab_On_TButton();
    // Gives the selected button back the colour of its state, read from the action button shown.
    void TCK_P_Do_Unselect_TButton();
    // Starts the research of the selected technology, or researches it at once (arcade switch 3 on, or
    // no turns to wait).
    void TCK_P_Tab_On_Research_Butt();
    // Asks "TCK_Cancel_Research" in the confirmation dialog.
    void TCK_P_Tab_On_CancelResearch_Butt();
    // The two information buttons do nothing.
    void TCK_P_Tab_On_AnotherResearching_Butt() {}
    void TCK_P_Tab_On_AlreadyResearched_Butt() {}
    // The Yes of "TCK_Cancel_Research": back in the corner panel with Research in place of Cancel, the
    // player's research stopped (nothing is refunded: research costs nothing), the turns label showing
    // the selected technology's turns, the badge redrawn.
    void TCK_P_Do_CancelResearch_Yes();
    // The badge: hidden when every technology in play is researched; else green with the turns left of
    // a running research, or red "!" when none runs.
    void UI_DO_Refresh_TCK_CRN_Button();

    // --- Pause panel and display settings: per option group one option widget and one mark per
    // option (exactly the mark of the option in force is shown).
    tabula::Node* PAU_P_Main = nullptr;
    tabula::Node* PAU_P_AdsNote_Button = nullptr;
    tabula::Node* PAU_P_ArcadeMode_Button = nullptr;
    tabula::Node* PAU_P_SpectatorMode_Mark = nullptr;
    Images PAU_P_Sea_Colors;        // their colours are the sea options
    Images PAU_P_Landscape_Sprites; // their sprites are the landscape options
    Images PAU_P_GridColor_Colors;  // their colours are the grid options
    Images PAU_P_RegionsType_Types; // per region its alternate area sprite (none: no alternate style)
    tabula::Image* PAU_P_RegionsType_CurrentType = nullptr;  // the spare holder of the swap
    Objects PAU_P_Sea_Marks;
    Objects PAU_P_Landscape_Marks;
    Objects PAU_P_GridColor_Marks;
    Objects PAU_P_RegionsType_Marks;
    Objects PAU_P_RegionsAlpha_Marks;
    Objects PAU_P_ButtonsColor_Marks;
    Objects PAU_P_Cities_Marks;     // 0 towns, 1 flag circles, 2 army and ship markers
    Objects PAU_P_Interface_Marks;  // 0 mini HUD, 1 frame-rate text
    Objects PAU_P_Interface_MiniHUD_Objects;  // the parts of the HUD that the mini HUD leaves out
    tabula::Node* PAU_P_Interface_ShowFPS_FPS_GOB = nullptr;
    bool PAU_P_ScreenshotMode_IsOn = false;
    int PAU_P_Sea_WhatSet = 0;
    int PAU_P_Landscape_WhatSet = 0;
    int PAU_P_GridColor_WhatSet = 0;
    int PAU_P_RegionsType_WhatSet = 0;
    int PAU_P_RegionsAlpha_WhatSet = 0;
    int PAU_P_ButtonsColor_WhatSet = 0;
    tabula::Str PAU_P_Cities_Cities_IsSet;
    tabula::Str PAU_P_Cities_Flags_IsSet;
    tabula::Str PAU_P_Cities_Armies_IsSet;
    tabula::Str PAU_P_Interface_MiniHUD_IsSet;
    tabula::Str PAU_P_Interface_ShowFPS_IsSet;
    tabula::Vec3 PAU_P_Flags_Default_Position;
    Colors PAU_P_ButtonsColor_Colors_ColoredBg;
    Colors PAU_P_ButtonsColor_Colors_MarkBg;
    Colors PAU_P_ButtonsColor_Colors_Preoverviews;
    Colors PAU_P_ButtonsColor_Colors_BGs;
    Colors PAU_P_ButtonsColor_Colors_Outs;
    Colors PAU_P_ButtonsColor_Colors_Icons;
    Colors PAU_P_ButtonsColor_Colors_Texts;
    Colors PAU_P_ButtonsColor_Colors_C_Outs;
    Colors PAU_P_ButtonsColor_Colors_C_Icons;
    Colors PAU_P_ButtonsColor_Colors_C_IconsOuts;
    Colors PAU_P_RegionsAlpha_Colors;

    // --- Save slots: one row per slot, indexed by slot number (row 0 the autosave).
    tabula::Node* SAV_P_Main = nullptr;
    Objects SAV_P_Slots_GOBs;  // the row, whose image is its background
    Images SAV_P_Slots_Flags;
    Objects SAV_P_Slots_Plus_Icons;
    Outlines SAV_P_Slots_Outlines;
    Texts SAV_P_Slots_Turns_Txts;
    Objects SAV_P_Slots_DeleteButts_GOBs;

    // --- Loading panel (the menu's scene load).
    tabula::Node* LOA_P_Main = nullptr;
    tabula::TaskHandle LOA_P_TaskHandle;
    // Loads scene _SceneID (0 the menu, 1 to 3 the maps) behind the loading panel, which its caller
    // shows; the panel's two progress images and its percentage follow the load.
    void LOA_P_DoStart(int _SceneID);

    // --- Settings: the marks of the language buttons ("EN", "RU", "DE", "NO", "ES", "PT", "TR"), of
    // the six confirmation switches, of sounds and music, and of autosave and the close-up slider.
    tabula::Node* SP_Main = nullptr;
    Images SP_Language_Marks;
    Images SP_Confirms_Marks;
    Images SP_SFX_Marks;
    Images SP_Other_Marks;

    // --- Save slots, settings, end of game.
    tabula::Str SAV_P_WhatMode;
    tabula::Str SP_LanguageSet;
    tabula::Str SP_Sounds_OnOff;
    tabula::Str SP_Music_OnOff;
    tabula::Str SP_Confirm_TurnComplete_OnOff;
    tabula::Str SP_Confirm_ArmyHire_OnOff;
    tabula::Str SP_Confirm_ArmyDisband_OnOff;
    tabula::Str SP_Confirm_TroopDisband_OnOff;
    tabula::Str SP_Confirm_BuildingDestroy_OnOff;
    tabula::Str SP_Confirm_RegionUpgrade_OnOff;
    tabula::Str SP_Other_Autosave_OnOff;
    tabula::Str SP_Other_SliderCloseUp_OnOff;
    tabula::Str GVD_P_WhatIssue;

    // --- End-of-game dialog: one title for a victory and one for a defeat, the text, the country's
    // flag and name, and its buttons.
    tabula::Node* GVD_P_Main = nullptr;
    tabula::Node* GVD_P_Title_Victory = nullptr;
    tabula::Node* GVD_P_Title_Defeat = nullptr;
    tabula::Text* GVD_P_Text = nullptr;
    tabula::Image* GVD_P_Flag_Ico = nullptr;
    tabula::Text* GVD_P_Name_Txt = nullptr;
    tabula::Node* GVD_P_Butt_Continue = nullptr;
    tabula::Node* GVD_P_Butt_Spectator = nullptr;
    // Opens the dialog for GVD_P_WhatIssue with country _WhatCountry's flag and name, over the dimmed
    // background (the region panels closed and the HUD hidden when it was shown): "YouWon" the victory
    // title and text, "AnotherWon" and "YouLost" the defeat title and their texts; Continue is
    // disabled for "YouLost". Any other issue leaves titles and text as they were.
    void GVD_P_DoOpen(int _WhatCountry);
    // "Continue" closes the dialog back to the HUD; "Spectator" does the same in spectator mode (its
    // mark shown, Play in place of the turn button). After either the HUD, the events bar, the flag
    // circles and the news badge are drawn again, for YTR_P_CountryID. "Menu" asks "GVD_P_Menu".
    void GVD_P_TabOn_Buttons(tabula::Str _WhatButton);

    // --- Arcade mode: one switch per mark icon.
    tabula::Node* ARC_P_Main = nullptr;
    tabula::Str ARC_P_WhereWasOpenedFrom;
    std::vector<bool> ARC_P_Marks_Bools;
    int ARC_P_ADDI_PlayFor_ID = 0;
    Images ARC_P_Marks_Icons;
    Images ARC_P_Age_Marks;  // one per age, in the order of the ages
    tabula::Node* ARC_P_ADDI_PAU_P_Title = nullptr;  // the title of the pause panel's arcade button
    // The panel from the HUD ("M_UI": the region panel closed, the HUD hidden, the dimmed background
    // shown) or from the pause panel ("PAU_P": the pause panel hidden); any other origin shows
    // nothing. Every mark is set from its switch.
    void ARC_P_DoOpen(tabula::Str _From);
    // The pause panel's arcade button.
    void PAU_P_TabOn_ArcadeMode();
    // -2 back to the pause panel; -1 back to the map; 0..7 flip that switch (switch 0 shows or hides
    // the tools, and refreshes the HUD when it comes on; 8..100 change nothing); 101..107 set the
    // ages "2021", "1945", "1914", "1800", "1700", "400", "-200". Other codes do nothing.
    void ARC_P_TabOn_Buttons(int _WhatButton);
    // The editing tools by code: "IsPlayer", "SetGold", "SetFood", "SetRecruits", "ConquerRegion",
    // "SwitchCountry", "UpgradesPlus", "UpgradesMinus", "GarrisonPlus", "GarrisonMinus", "DestroyAll",
    // "RangPlus", "RangMinus". The region tools act only on a selected region or army, the rank tools
    // only on a selected army or ship. Any other code does nothing.
    void ARC_P_TabOn_AdditionalButtons(tabula::Str _Code);

    // --- Advert bonuses.
    int ADS_P_WatchedForThisSession = 0;
    int ADS_P_SelectedBonus = 0;
    int ADS_P_SelectedBonus_Previous = 0;
    int ADS_P_LastGotVievings = 0;
    int ADS_P_LastGotVievings_Previous = 0;
    int ADS_P_LastGotVievings_PrePrevious = 0;
    tabula::Str ADS_P_LogStatus;
    tabula::TaskHandle ADS_P_TaskHandle;
    tabula::Node* ADS_P_Main = nullptr;

    // --- Settings switches. Each flips its stored setting: an absent key gives the setting's default,
    // "YES" gives "NO" and "NO" gives "YES"; any other stored text changes nothing and is stored again.
    // The mirror takes the new value, the mark shows it, the key stores it and its effect is applied.
    // Language buttons 0..6 choose a language code (another number hides every mark and stores the
    // language in force again).
    void SP_TabOn_ButtonSwitch_Language(int _WhatButton);
    // Confirmation switches 0..5 (default "YES").
    void SP_TabOn_ButtonSwitch_Confirms(int _WhatButton);
    // 0 sounds (volume 1 or 0 on every sound), 1 music (played looped, or stopped); default "YES".
    void SP_TabOn_ButtonSwitch_SFX(int _WhatButton);
    // 0 autosave (default "YES"), 1 the map's close-up slider (shown when "YES"; default "NO").
    void SP_TabOn_ButtonSwitch_Other(int _WhatButton);

    // --- Display settings. Each stores its option under its key (the per-map keys end in Game_MapID)
    // and applies it; an option outside the scene's option list is stored but applies nothing.
    void PAU_P_Left_TabOn_Sea(int _WhatButton);
    void PAU_P_Left_TabOn_Landscape(int _WhatButton);
    void PAU_P_Left_TabOn_GridColor(int _WhatButton);
    // Type 1 swaps every region's area sprite with its alternate, type 0 swaps them back.
    void PAU_P_Left_TabOn_RegionsType(int _WhatButton);
    // The over-land colour; the last option hides the area colours of all regions.
    void PAU_P_Left_TabOn_RegionsAlpha(int _WhatButton);
    // Layers 0 towns, 1 flag circles, 2 army and ship markers, switched like a setting (default "YES").
    void PAU_P_Left_TabOn_Cities(int _WhatButton);
    // The interface colour theme.
    void PAU_P_Left_TabOn_ButtonsColor(int _WhatButton);
    // 0 mini HUD, 1 frame-rate text, switched like a setting (default "NO").
    void PAU_P_Left_TabOn_Interface(int _WhatButton);

    // --- Pause panel, save slots, loading and end of game: the panels' operations and the widgets the
    // operations draw (pause_panel.cpp, save_slots_panel.cpp, panels_hub.cpp; built by
    // pause_panel_build.cpp).
    tabula::Node* PAU_P_Button_Open = nullptr;  // the HUD's pause button
    tabula::Node* M_UI_FPS_Text_GOB = nullptr;  // the frame-rate text, hidden in screenshot mode
    // Opens the pause panel over the dimmed background: the region panel closed, the HUD hidden.
    void PAU_P_DoOpen();
    // The pause panel's buttons (Resume and the way back from the panels it opens are the closing
    // handlers of the HUD's part).
    void PAU_P_TabOn_Save();
    void PAU_P_TabOn_Load();
    // Only the map on screen: the pause panel, the dimmed background and the frame-rate text hidden,
    // the HUD left hidden, until a region, army or ship tab opens.
    void PAU_P_TabOn_ScreenshotMode();
    void PAU_P_TabOn_Settings();
    void PAU_P_TabOn_GameNote();
    void PAU_P_TabOn_AdsNote();
    // Ask "PAU_P_Menu" and "PAU_P_Exit".
    void PAU_P_TabOn_Menu();
    void PAU_P_TabOn_Quit();
    // Flips the game's spectator mode ("YES" to "NO", anything else to "YES"): its mark, and Play in
    // place of the turn button while it is on.
    void PAU_P_Left_TabOn_SpectatorMode();

    // The save panel's title (the save icon or the load icon, and the title text).
    tabula::Node* SAV_P_Title_Icon_Save = nullptr;
    tabula::Node* SAV_P_Title_Icon_Load = nullptr;
    tabula::Text* SAV_P_Title_Name = nullptr;
    tabula::TaskHandle SAV_P_TaskHandle;
    // Hides the pause panel, takes the mode ("Save" or "Load") and draws every slot from its summary
    // keys (another mode shows the panel as it stands).
    void SAV_P_DoOpen(tabula::Str _Mode);
    // A slot's row: ignored while the wait panel shows or in another mode; else the wait panel shown
    // and the slot task started.
    void SAV_P_TabOn_Slots(int _WhatSlot);
    // The slot task: saves at once into an empty slot, asks before the autosave slot, a used slot or a
    // load, and gives warning 13 (empty) or 14 (no file) for a load; then the wait panel goes.
    tabula::Task SAV_P_TabOn_Slots_ie(int _WhatSlot);
    // A row's delete button: asks "SAV_P_Delete" for the slot.
    void SAV_P_TabOn_DeleteButtons(int _WhatSlot);
    // Draws slot n of the open panel as its summary keys and the mode say.
    void SAV_P_Do_DrawSlot(int _WhatSlot);

    // The loading panel's two progress images and its percentage.
    tabula::Image* LOA_P_Slider_Progress = nullptr;
    tabula::Image* LOA_P_Map_Progress = nullptr;
    tabula::Text* LOA_P_Slider_Text = nullptr;

    // The end-of-game dialog's way back to the menu.
    tabula::Node* GVD_P_Butt_Menu = nullptr;

    // The widget groups that the interface colour theme recolours, each filled by the builder of the
    // panel that makes its widgets (images and texts take a theme colour, outlines take it as their
    // colour; a group of several lists is walked by the length of its first list).
    Images PAU_P_MarksBg_BGs;
    Images PAU_P_Preoverviews_BGs;
    Images PAU_P_Panels_ColoredBGs;
    Images PAU_P_TCK_P_Circle_BG;
    Outlines PAU_P_TCK_P_Circle_Outlne;
    Images PAU_P_TCK_P_Circle_Icon;
    Images PAU_P_CH_P_Icon_Plus_BGs;
    Outlines PAU_P_CH_P_Icon_Plus_Outs;
    Images PAU_P_CH_P_Icon_Hammer_BGs;
    Outlines PAU_P_CH_P_Icon_Hammer_Outs;
    Outlines PAU_P_SAV_Button_Outs;
    Images PAU_P_SAV_Button_PlusIcons;
    Texts PAU_P_SAV_Button_TitleTxts;
    Images PAU_P_SAV_Button_TurnsIcons;
    Texts PAU_P_SAV_Button_TurnsTxts;
    Images PAU_P_DSAV_Button_BGs;
    Images PAU_P_DSAV_Button_Icons;
    Outlines PAU_P_DSAV_Button_Outs;
    Images PAU_P_UP_Button_BGs;
    Outlines PAU_P_UP_Button_Outs;
    Images PAU_P_UP_Button_Icons;
    Texts PAU_P_UP_Button_Txts;
    Texts PAU_P_UP_Button_PriceTxts;
    Images PAU_P_C_Button_Circles;
    Images PAU_P_C_Button_Icons;
    Outlines PAU_P_C_Button_IconsOuts;
    Images PAU_P_MUI_Country_Button_BG;
    Images PAU_P_S_Button_BGs;
    Images PAU_P_S_Button_Icons;
    Outlines PAU_P_S_Button_Outs;
    Texts PAU_P_S_Button_Txts;
    Images PAU_P_S2_Button_BGs;
    Images PAU_P_S2_Button_Icons;
    Outlines PAU_P_S2_Button_Outs;
    Texts PAU_P_S2_Button_Txts;
    Images PAU_P_SL_Button_BGs;
    Images PAU_P_SL_Button_Icons;
    Outlines PAU_P_SL_Button_Outs;
    Texts PAU_P_SL_Button_Txts;
    Images PAU_P_ST_Button_Icons;
    Outlines PAU_P_ST_Button_Outs;
    Texts PAU_P_ST_Button_Txts;
    Images PAU_P_Bonus_Button_BGs;
    Outlines PAU_P_Bonus_Button_Outs;
    Images PAU_P_Bonus_Button_Icons;

    // --- Advert bonuses: 2..11 select that bonus (its price, its offer or the reason it is not offered,
    // its background), -3 takes the selected bonus for its price in views, -100 initialise, -101
    // initialise or load, -102 load, -103 show the advert (each with its polling task), -1 closes the
    // panel back to the map; any other code does nothing.
    void ADS_P_TabOn_Buttons(int _WhatButton);

    // --- The advert bonus panel (ads_panel.cpp, ads_panel_build.cpp).
    tabula::Text* ADS_P_Viewings_Txt = nullptr;      // the views owned
    std::vector<tabula::Node*> ADS_P_Bonus_Buttons;  // by bonus code 2..11 (0 and 1 empty)
    Images ADS_P_Bonus_BGs;                          // their backgrounds, by code
    std::vector<tabula::Sprite> ADS_P_Bonus_Icons;   // the icon of each bonus, by code
    tabula::Text* ADS_P_Bonus_Name_Txt = nullptr;
    tabula::Image* ADS_P_Bonus_Icon = nullptr;
    tabula::Text* ADS_P_Bonus_Main_Txt = nullptr;    // the price and the offer
    tabula::Node* ADS_P_Button_Get = nullptr;
    tabula::Node* ADS_P_Button_Got = nullptr;
    // The five state buttons.
    tabula::Node* ADS_P_Button_Initialize = nullptr;
    tabula::Node* ADS_P_Button_Connection = nullptr;
    tabula::Node* ADS_P_Button_Failed = nullptr;
    tabula::Node* ADS_P_Button_Prepare = nullptr;
    tabula::Node* ADS_P_Button_Watch = nullptr;
    tabula::Image* M_UI_AdsIndicator_Ico = nullptr;  // on the HUD's advert button: red, yellow or green
    tabula::TaskHandle ADS_P_GotTaskHandle;

    // Opens the panel from the HUD: the region panel closed, the HUD hidden, the dimmed background and
    // the panel shown, the selected bonus drawn again, the state buttons and the indicator set from
    // the wrapper's flags, the views shown (0 stored when there is no count yet), the HUD refreshed.
    void ADS_P_DoOpen();
    // The polling task of a request that started with status _Status: every 1.5 s, for at most 15 s,
    // it looks for a new status and turns it into the state buttons, the indicator, a warning or an
    // award of views. The connecting statuses are waited through.
    tabula::Task ADS_P_Do_Check_Status_ie(tabula::Str _Status);
    // 1 s after a bonus was taken: Got turns back into Get by drawing the selection again, unless
    // another bonus was chosen meanwhile.
    tabula::Task ADS_P_Do_Off_GotButton_ie();
    // Whether bonus _Code is offered to the current player now; without, why (a text of its own or
    // the whole-text case). The text is what follows the price.
    struct AdsOffer {
        bool offered = false;
        bool whole_text = false;  // the text replaces the price line
        std::string text;
    };
    AdsOffer ADS_P_Offer(int _Code);
    // Gives bonus _Code to the current player.
    void ADS_P_Do_Give(int _Code);
    // The views owned, as stored ("ADS_Viewings", 0 when absent).
    int ADS_P_Viewings();
};
