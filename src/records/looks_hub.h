// The looks the gameplay scene sets on the hub: colours, pictures, map layers and their sizes, sounds
// and the two templates the preparation copies. All are scene values (the scene builder writes them,
// records/scene_values.cpp holds the chosen values); the records and saves, the map interface, the
// diplomacy screens and the panels read them.
#pragma once

#include <optional>
#include <vector>

#include "platform/sprite.h"
#include "platform/vec.h"
#include "records/hub_part.h"

namespace tabula {
class SoundPlayer;
class Node;
class WorldSprite;
}  // namespace tabula

struct LooksHub : HubPart<LooksHub> {
    using Color = tabula::Color;
    using Sprite = tabula::Sprite;
    using Sprites = std::vector<tabula::Sprite>;

    // --- Colours.
    Color Col_Empty;  // the marker that the preparation replaces in Ctrs_UniformColors
    Color Col_White_e6e6e6;
    Color Col_SaveSlot_Empty;
    Color Col_SaveSlot_Saved;
    Color Col_Resource_Gold;
    Color Col_Resource_Food;
    Color Col_Resource_Recruits;
    Color Col_Resources_Profit_Plus;
    Color Col_Resources_Profit_Minus;
    Color Col_ADsIndicator_Red;
    Color Col_ADsIndicator_Yellow;
    Color Col_ADsIndicator_Green;
    Color Col_UI_Texts;
    Color Col_UI_Cube_Buton_Selected;
    Color Col_UI_Cube_Buton_UnSelected;
    Color Col_UI_Cube_Buton_Icon;
    Color Col_UI_Cube_Buton_Icon_Outline;
    Color Col_UI_C_Buton_Selected;
    Color Col_UI_C_Buton_Circle;
    Color Col_UI_C_Buton_Center;
    Color Col_UI_C_Buton_Icon;
    Color Col_UI_C_Buton_Icon_Outline;
    Color Col_UI_C_Buton_IcoBG_Green;
    Color Col_UI_C_Buton_IcoBG_Red;
    Color Col_UI_ST_Buton_UnResearched;
    Color Col_UI_ST_Buton_Researched;
    Color Col_UI_ST_Buton_Selected;
    Color Col_UI_ST_Buton_Researching;
    Color Col_UI_S_Buton_Main;
    Color Col_UI_S_Buton_Icon;
    Color Col_UI_S_Buton_Text;
    Color Col_UI_S_Buton_Outline;
    Color Col_EVL_ICO_Green;
    Color Col_EVL_ICO_Red;
    Color Col_EVL_ICO_Blue;
    Color Col_EVL_ICO_Golden;
    Color Col_UI_Map_Self;
    Color Col_UI_Map_Neutral;
    Color Col_UI_Map_Ally;
    Color Col_UI_Map_Trade;
    Color Col_UI_Map_Vassal;
    Color Col_UI_Map_Enemy;
    Color Col_UI_Map_Region_Send_Selected;
    Color Col_UI_Map_Region_Send_UnSelected;
    Color Col_UI_Map_Region_Ask_Selected;
    Color Col_UI_Map_Region_Ask_UnSelected;
    Color Col_UI_InList_Selected;
    Color Col_UI_InList_Vassal;
    Color Col_UI_InList_Ally;
    Color Col_UI_InList_Enemy;
    Color Col_UI_InList_Trade;
    Color Col_UI_InList_Neutra;
    Color Col_CountryCircle_Vassal_Green;
    Color Col_CountryCircle_Ally_Green;
    Color Col_CountryCircle_Enemy_Red;
    Color Col_CountryCircle_Trade_White;
    Color Col_CountryCircle_Pass_White;
    Color Col_CountryCircle_Neutra_White;
    Color Col_Reg_Selected;
    Color Col_Reg_Move;
    Color Col_Reg_Attack;
    Color Col_Reg_Swap;
    Color Col_Reg_Move_N;
    Color Col_Reg_Attack_N;
    Color Col_My_Green;
    Color Col_My_Red;
    Color Col_My_Cyan;
    std::vector<Color> Col_Sea_Array;
    std::vector<Color> Col_UI_Array_1;
    std::vector<Color> Col_UI_Array_2;
    std::vector<Color> Col_UI_Array_3;

    // --- Pictures.
    Sprite G_Event_ManyEvents_ico;
    Sprite G_Event_Accepted_ico;
    Sprite G_Event_Rejected_ico;
    Sprite G_Event_Hands_ico;
    Sprite G_Event_Army_ico;
    Sprite G_Event_Recruits_ico;
    Sprite G_RegSea_Moving_Move;
    Sprite G_RegSea_Moving_Seal;
    Sprite G_RegSea_Moving_Swap;
    Sprite G_RegSea_Moving_Talk;
    Sprite G_RegSea_Moving_Attack;
    Sprite G_BuildingType_1_ico;
    Sprite G_BuildingType_2_ico;
    Sprite G_BuildingType_3_ico;
    Sprite G_BuildingType_0_Lite_ico;
    Sprite G_BuildingType_1_Lite_ico;
    Sprite G_BuildingType_2_Lite_ico;
    Sprite G_BuildingType_3_Lite_ico;
    // One picture per rank; its length bounds the ranks a squad can reach. No array at all until the
    // scene supplies one.
    std::optional<Sprites> G_Troops_Rangs_icons;
    Sprite G_Troops_Rang_1_ico;
    Sprite G_Troops_Rang_2_ico;
    Sprite G_Troops_Rang_3_ico;

    // The pictures of each age (the age "1700" uses those of "1800", "-200" those named m200).
    Sprite G_2021_Ship_All_ico;
    Sprite G_2021_Ship_All_color;
    Sprite G_2021_TroopType_1_ico;
    Sprite G_2021_TroopType_2_ico;
    Sprite G_2021_TroopType_3_ico;
    Sprites G_2021_Infantry_All_icos;
    Sprites G_2021_Infantry_All_colors;
    Sprites G_2021_Artillery_All_icos;
    Sprites G_2021_Artillery_All_colors;
    Sprites G_2021_Tank_All_icos;
    Sprites G_2021_Tank_All_colors;
    Sprites G_2021_Gold_All_icos;
    Sprites G_2021_Food_All_icos;
    Sprites G_2021_Recruits_All_icos;

    Sprite G_1945_Ship_All_ico;
    Sprite G_1945_Ship_All_color;
    Sprite G_1945_TroopType_1_ico;
    Sprite G_1945_TroopType_2_ico;
    Sprite G_1945_TroopType_3_ico;
    Sprites G_1945_Infantry_All_icos;
    Sprites G_1945_Infantry_All_colors;
    Sprites G_1945_Artillery_All_icos;
    Sprites G_1945_Artillery_All_colors;
    Sprites G_1945_Tank_All_icos;
    Sprites G_1945_Tank_All_colors;
    Sprites G_1945_Gold_All_icos;
    Sprites G_1945_Food_All_icos;
    Sprites G_1945_Recruits_All_icos;

    Sprite G_1914_Ship_All_ico;
    Sprite G_1914_Ship_All_color;
    Sprite G_1914_TroopType_1_ico;
    Sprite G_1914_TroopType_2_ico;
    Sprite G_1914_TroopType_3_ico;
    Sprites G_1914_Infantry_All_icos;
    Sprites G_1914_Infantry_All_colors;
    Sprites G_1914_Artillery_All_icos;
    Sprites G_1914_Artillery_All_colors;
    Sprites G_1914_Tank_All_icos;
    Sprites G_1914_Tank_All_colors;
    Sprites G_1914_Gold_All_icos;
    Sprites G_1914_Food_All_icos;
    Sprites G_1914_Recruits_All_icos;

    Sprite G_1800_Ship_All_ico;
    Sprite G_1800_Ship_All_color;
    Sprite G_1800_TroopType_1_ico;
    Sprite G_1800_TroopType_2_ico;
    Sprite G_1800_TroopType_3_ico;
    Sprites G_1800_Infantry_All_icos;
    Sprites G_1800_Infantry_All_colors;
    Sprites G_1800_Cavalry_All_icos;
    Sprites G_1800_Cavalry_All_colors;
    Sprites G_1800_Artillery_All_icos;
    Sprites G_1800_Artillery_All_colors;
    Sprites G_1800_Gold_All_icos;
    Sprites G_1800_Food_All_icos;
    Sprites G_1800_Recruits_All_icos;

    Sprite G_400_Ship_All_ico;
    Sprite G_400_Ship_All_color;
    Sprite G_400_TroopType_1_ico;
    Sprite G_400_TroopType_2_ico;
    Sprite G_400_TroopType_3_ico;
    Sprites G_400_Infantry_All_icos;
    Sprites G_400_Infantry_All_colors;
    Sprites G_400_Cavalry_All_icos;
    Sprites G_400_Cavalry_All_colors;
    Sprites G_400_Trebuchet_All_icos;
    Sprites G_400_Trebuchet_All_colors;
    Sprites G_400_Gold_All_icos;
    Sprites G_400_Food_All_icos;
    Sprites G_400_Recruits_All_icos;

    Sprite G_m200_Ship_All_ico;
    Sprite G_m200_Ship_All_color;
    Sprite G_m200_TroopType_1_ico;
    Sprite G_m200_TroopType_2_ico;
    Sprite G_m200_TroopType_3_ico;
    Sprites G_m200_Infantry_All_icos;
    Sprites G_m200_Infantry_All_colors;
    Sprites G_m200_Cavalry_All_icos;
    Sprites G_m200_Cavalry_All_colors;
    Sprites G_m200_Trebuchet_All_icos;
    Sprites G_m200_Trebuchet_All_colors;
    Sprites G_m200_Gold_All_icos;
    Sprites G_m200_Food_All_icos;
    Sprites G_m200_Recruits_All_icos;

    // --- Map layers (set by the map preparation for the prepared map) and their sizes.
    tabula::WorldSprite* MAP_Sea = nullptr;
    tabula::WorldSprite* MAP_Underland = nullptr;
    tabula::WorldSprite* MAP_Overland = nullptr;
    tabula::WorldSprite* MAP_Grid = nullptr;
    tabula::Node* MAP_Regs = nullptr;
    tabula::Node* MAP_Citites = nullptr;
    tabula::Node* MAP_BuildingsTitles = nullptr;
    tabula::Node* MAP_ArmiesTitles = nullptr;
    tabula::Node* MAP_Armies = nullptr;
    tabula::Node* MAP_Ships = nullptr;
    tabula::Node* MAP_Seas = nullptr;
    tabula::Vec2 MAP_Size_Circle_Standard;
    tabula::Vec2 MAP_Size_Circle_Decreased;
    tabula::Vec2 MAP_Size_FlagIcon_Standard;
    tabula::Vec2 MAP_Size_FlagIcon_Decreased;

    // --- Sounds.
    std::vector<tabula::SoundPlayer*> AUD_AllSounds;
    tabula::SoundPlayer* AUD_StandardClick = nullptr;
    tabula::SoundPlayer* AUD_ArmyOrShipMoved = nullptr;
    tabula::SoundPlayer* AUD_BuildingBuilt = nullptr;
    tabula::SoundPlayer* AUD_ATK_P_Opened = nullptr;
    tabula::SoundPlayer* AUD_ATK_P_Victory = nullptr;
    tabula::SoundPlayer* AUD_ATK_P_Defeat = nullptr;
    tabula::SoundPlayer* AUD_SUR_P_Opened = nullptr;
    tabula::SoundPlayer* AUD_CH_P_Opened = nullptr;
    tabula::SoundPlayer* MUS_Maintrack = nullptr;

    // --- Templates the preparation copies: one country row of the diplomacy list and of the offer
    // panel's country list (image and outline on the root; text widgets on children 0, 3, 4 and 5,
    // images on children 1 and 2), and one flag circle of the relation lists (image and outline on the
    // root, the flag image on child 0).
    tabula::Node* PRF_ListCountry = nullptr;
    tabula::Node* PRF_CircleCountry = nullptr;
};
