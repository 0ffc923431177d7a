#include "ui/panels/panels_build.h"

#include <string>
#include <utility>

#include "platform/ui.h"
#include "records/gameplay_scene.h"

using tabula::Color;
using tabula::Node;
using tabula::Image;
using tabula::Vec2;

namespace {

// A row of option widgets (images of the given colours) with one mark over each.
void option_row(GameplaySceneBuild& b, const std::string& name, Node* parent, float y, const std::vector<Color>& colors,
                std::vector<Image*>* options, std::vector<Node*>& marks) {
    Node* row = ui_box(b, name, parent, {600, 48}, {0, 1}, {320, y});
    if (options) options->clear();
    marks.clear();
    for (std::size_t i = 0; i < colors.size(); ++i) {
        const Vec2 at{48 * (static_cast<float>(i) + 0.5f), 0};
        Image* option = ui_image(b, "Option " + std::to_string(i), row, {40, 40}, colors[i], {0, 0.5f}, at);
        if (options) options->push_back(option);
        Node* mark = ui_image(b, "Mark", option->node(), {16, 16}, b.hub.Col_UI_S_Buton_Outline)->node();
        mark->set_active(false);
        marks.push_back(mark);
    }
}

}  // namespace

void build_corner_panel(GameplaySceneBuild& b) {
    GamePlayScr& h = b.hub;
    h.Panel_Corner = ui_panel(b, "Panel_Corner");
    Node* news = ui_list_content(b, "News", h.Panel_Corner, true);
    h.NWS_P_Slots_Center_Icons.clear();
    for (int i = 0; i < b.values.news_slots; ++i) {
        Node* slot = ui_box(b, "News slot " + std::to_string(i + 1), news, {700, 60});
        h.NWS_P_Slots_Center_Icons.push_back(ui_image(b, "Kind", slot, {48, 48}, Color::white()));
    }
}

void build_country_panel(GameplaySceneBuild& b) {
    GamePlayScr& h = b.hub;
    h.CTR_P_Main = ui_panel(b, "CTR_P_Main");
    ui_relation_lists(b, ui_object(b, "Card", h.CTR_P_Main), h.CTR_P_CT_List_Vassals_Contect,
                      h.CTR_P_CT_List_Allies_Contect, h.CTR_P_CT_List_Trades_Contect, h.CTR_P_CT_List_Wars_Contect);
    // The funds page: the wall button on the right; the button beside it takes place 1 next to it, or
    // place 2 in the middle when the age has no walls.
    Node* funds = ui_box(b, "Funds", h.CTR_P_Main, {900, 120}, {0.5f, 0}, {0, 120});
    const Vec2 button{260, 90};
    h.CTR_P_Funds_2_UpgradeWall_Butt = ui_button(b, "Upgrade wall", funds, button, {0.5f, 0.5f}, {140, 0}, nullptr);
    h.CTR_P_Funds_2_ButtonTransform_1 = ui_box(b, "Place beside the wall", funds, button, {0.5f, 0.5f}, {-140, 0})->get<tabula::Layout>();
    h.CTR_P_Funds_2_ButtonTransform_2 = ui_box(b, "Place alone", funds, button, {0.5f, 0.5f}, {0, 0})->get<tabula::Layout>();
    h.CTR_P_Funds_2_MoveableButton = ui_button(b, "Upgrade port", funds, button, {0.5f, 0.5f}, {-140, 0}, nullptr)->get<tabula::Layout>();
}

void build_technology_tree(GameplaySceneBuild& b) {
    GamePlayScr& h = b.hub;
    h.TCK_P_Main = ui_panel(b, "TCK_P_Main");
    // The two main technologies, then the lines; every button carries its caption.
    Node* mains = ui_list_content(b, "Main technologies", h.TCK_P_Main, false);
    auto button = [&b](const std::string& name, Node* parent) {
        Image* image = ui_object(b, name, parent)->add<Image>();
        return std::pair{image, ui_label(b, "Caption", image->node())};
    };
    h.TCK_P_TButt_Army_Main_Txt = button("Army", mains).second;
    h.TCK_P_TButt_Region_Main_Txt = button("Region", mains).second;
    struct Line {
        const char* name;
        std::vector<Image*>& images;
        std::vector<tabula::Text*>& captions;
    } lines[7] = {{"Army line 1", h.TCK_P_TButts_Army_1_Line_Images, h.TCK_P_TButts_Army_1_Line_Txts},
                  {"Army line 2", h.TCK_P_TButts_Army_2_Line_Images, h.TCK_P_TButts_Army_2_Line_Txts},
                  {"Army line 3", h.TCK_P_TButts_Army_3_Line_Images, h.TCK_P_TButts_Army_3_Line_Txts},
                  {"Region line 1", h.TCK_P_TButts_Region_1_Line_Images, h.TCK_P_TButts_Region_1_Line_Txts},
                  {"Region line 2", h.TCK_P_TButts_Region_2_Line_Images, h.TCK_P_TButts_Region_2_Line_Txts},
                  {"Region line 3", h.TCK_P_TButts_Region_3_Line_Images, h.TCK_P_TButts_Region_3_Line_Txts},
                  {"Region line 4", h.TCK_P_TButts_Region_4_Line_Images, h.TCK_P_TButts_Region_4_Line_Txts}};
    for (std::size_t l = 0; l < 7; ++l) {
        Node* row = ui_list_content(b, lines[l].name, h.TCK_P_Main, false);
        lines[l].images.clear();
        lines[l].captions.clear();
        for (int i = 0; i < b.values.technology_line_buttons[l]; ++i) {
            const auto [image, caption] = button("Button " + std::to_string(i + 1), row);
            lines[l].images.push_back(image);
            lines[l].captions.push_back(caption);
        }
    }
}

void build_arcade_mode(GameplaySceneBuild& b) {
    GamePlayScr& h = b.hub;
    h.ARC_P_Main = ui_panel(b, "ARC_P_Main");
    Node* marks = ui_list_content(b, "Switches", h.ARC_P_Main, true);
    h.ARC_P_Marks_Icons.clear();
    for (int i = 0; i < b.values.arcade_switches; ++i)
        h.ARC_P_Marks_Icons.push_back(ui_object(b, "Mark " + std::to_string(i), marks)->add<Image>());
    h.ARC_P_Age_Marks = ui_marks(b, "Age", ui_box(b, "Ages", h.ARC_P_Main, {300, 48}, {0.5f, 0}, {0, 60}), 7);
}

void build_pause_panel(GameplaySceneBuild& b) {
    GamePlayScr& h = b.hub;
    h.PAU_P_Main = ui_panel(b, "PAU_P_Main");
    Node* right = ui_box(b, "Buttons", h.PAU_P_Main, {400, 600}, {1, 0.5f}, {-260, 0});
    h.PAU_P_AdsNote_Button = ui_button(b, "PAU_P_AdsNote_Button", right, {360, 80}, {0.5f, 1}, {0, -60}, nullptr);
    h.PAU_P_ArcadeMode_Button = ui_button(b, "PAU_P_ArcadeMode_Button", right, {360, 80}, {0.5f, 1}, {0, -160}, nullptr);
    h.ARC_P_ADDI_PAU_P_Title = h.PAU_P_ArcadeMode_Button->child(0);
    for (Node* o : {h.PAU_P_AdsNote_Button, h.PAU_P_ArcadeMode_Button, h.ARC_P_ADDI_PAU_P_Title}) o->set_active(false);
    h.PAU_P_SpectatorMode_Mark = ui_marks(b, "Spectator", ui_box(b, "Spectator", right, {360, 48}, {0.5f, 1}, {0, -260}), 1)[0]->node();

    // The display settings on the left: per option group a row of options with their marks.
    Node* left = ui_box(b, "Display", h.PAU_P_Main, {700, 900}, {0, 0.5f}, {380, 0});
    std::vector<Color> grid, alpha, two(2, h.Col_UI_S_Buton_Main), themes(static_cast<std::size_t>(b.values.themes), h.Col_UI_S_Buton_Main);
    for (unsigned c : kGridColorOptions) grid.push_back(Color::rgb(c));
    const Color land = Color::rgb(kLandColor);
    h.PAU_P_RegionsAlpha_Colors.clear();
    for (float a : kRegionsAlphaOptions) {
        // The default option lets the region colours through whole: a clear over-land layer.
        h.PAU_P_RegionsAlpha_Colors.push_back(a == 0.0f ? Color{1, 1, 1, 0} : Color{land.r, land.g, land.b, a});
        alpha.push_back(h.PAU_P_RegionsAlpha_Colors.back());
    }
    option_row(b, "Sea", left, -40, h.Col_Sea_Array, &h.PAU_P_Sea_Colors, h.PAU_P_Sea_Marks);
    option_row(b, "Landscape", left, -100, {land}, &h.PAU_P_Landscape_Sprites, h.PAU_P_Landscape_Marks);
    option_row(b, "Grid", left, -160, grid, &h.PAU_P_GridColor_Colors, h.PAU_P_GridColor_Marks);
    option_row(b, "Region style", left, -220, two, nullptr, h.PAU_P_RegionsType_Marks);
    option_row(b, "Region colours", left, -280, alpha, nullptr, h.PAU_P_RegionsAlpha_Marks);
    option_row(b, "Layers", left, -340, std::vector<Color>(3, h.Col_UI_S_Buton_Main), nullptr, h.PAU_P_Cities_Marks);
    option_row(b, "Theme", left, -400, themes, nullptr, h.PAU_P_ButtonsColor_Marks);
    option_row(b, "Interface", left, -460, two, nullptr, h.PAU_P_Interface_Marks);
    h.PAU_P_RegionsType_CurrentType = ui_box(b, "Spare area", left, {1, 1})->add<Image>();
    h.PAU_P_RegionsType_CurrentType->node()->set_active(false);
}

void build_settings_panel(GameplaySceneBuild& b) {
    GamePlayScr& h = b.hub;
    h.SP_Main = ui_panel(b, "SP_Main");
    auto row = [&b, &h](const char* name, float y) { return ui_box(b, name, h.SP_Main, {600, 48}, {0.5f, 1}, {0, y}); };
    h.SP_Language_Marks = ui_marks(b, "Language", row("Languages", -100), 7);
    h.SP_Confirms_Marks = ui_marks(b, "Confirm", row("Confirmations", -200), 6);
    h.SP_SFX_Marks = ui_marks(b, "Sound", row("Sounds", -300), 2);
    h.SP_Other_Marks = ui_marks(b, "Other", row("Other", -400), 2);
}

void build_save_slots(GameplaySceneBuild& b) {
    GamePlayScr& h = b.hub;
    h.SAV_P_Main = ui_panel(b, "SAV_P_Main");
    Node* list = ui_list_content(b, "Slots", h.SAV_P_Main, true);
    for (auto* v : {&h.SAV_P_Slots_GOBs, &h.SAV_P_Slots_Plus_Icons, &h.SAV_P_Slots_DeleteButts_GOBs}) v->clear();
    h.SAV_P_Slots_Flags.clear();
    h.SAV_P_Slots_Outlines.clear();
    h.SAV_P_Slots_Turns_Txts.clear();
    b.texts.SAV_P_Slots_BTs.clear();
    for (int n = 0; n < b.values.save_slots; ++n) {
        Image* bg = ui_image(b, "Slot " + std::to_string(n), list, {800, 90}, h.Col_SaveSlot_Saved);
        Node* row = bg->node();
        row->add<tabula::Button>();
        auto* outline = row->add<tabula::Outline>();
        outline->enabled = false;
        Image* flag = ui_image(b, "Flag", row, {90, 60}, Color::white(), {0, 0.5f}, {70, 0});
        flag->node()->set_active(false);
        Node* plus = ui_image(b, "Plus", row, {48, 48}, h.Col_UI_S_Buton_Icon, {0, 0.5f}, {70, 0})->node();
        b.texts.SAV_P_Slots_BTs.push_back(ui_label(b, "Title", ui_box(b, "Title", row, {300, 60}, {0, 0.5f}, {300, 0})));
        tabula::Text* turns = ui_label(b, "Turns", ui_box(b, "Turns", row, {160, 60}, {1, 0.5f}, {-200, 0}));
        Node* erase = ui_button(b, "Delete", row, {60, 60}, {1, 0.5f}, {-50, 0}, nullptr);
        erase->set_active(false);
        h.SAV_P_Slots_GOBs.push_back(row);
        h.SAV_P_Slots_Flags.push_back(flag);
        h.SAV_P_Slots_Plus_Icons.push_back(plus);
        h.SAV_P_Slots_Outlines.push_back(outline);
        h.SAV_P_Slots_Turns_Txts.push_back(turns);
        h.SAV_P_Slots_DeleteButts_GOBs.push_back(erase);
    }
}

void build_advert_panel(GameplaySceneBuild& b) { b.hub.ADS_P_Main = ui_panel(b, "ADS_P_Main"); }

void build_end_of_game_dialog(GameplaySceneBuild& b) {
    GamePlayScr& h = b.hub;
    h.GVD_P_Main = ui_panel(b, "GVD_P_Main");
    Node* card = ui_image(b, "Card", h.GVD_P_Main, {1200, 800}, h.Col_UI_S_Buton_Main)->node();
    const struct {
        const char* name;
        Node*& title;
        tabula::Text*& label;
    } titles[2] = {{"Victory", h.GVD_P_Title_Victory, b.texts.GVD_P_Title_Victory_T},
                   {"Defeat", h.GVD_P_Title_Defeat, b.texts.GVD_P_Title_Defeat_T}};
    for (const auto& t : titles) {
        t.title = ui_box(b, t.name, card, {1100, 80}, {0.5f, 1}, {0, -60});
        t.label = ui_label(b, "Label", t.title);
        t.label->font_size = kFontTitle;
    }
    h.GVD_P_Flag_Ico = ui_image(b, "GVD_P_Flag_Ico", card, {180, 120}, tabula::Color::white(), {0.5f, 1}, {0, -165});
    h.GVD_P_Flag_Ico->keep_aspect = true;
    h.GVD_P_Name_Txt = ui_label(b, "GVD_P_Name_Txt", ui_box(b, "Name", card, {1100, 60}, {0.5f, 1}, {0, -300}));
    h.GVD_P_Name_Txt->font_size = kFontBody;
    h.GVD_P_Text = ui_label(b, "GVD_P_Text", ui_box(b, "Text", card, {1080, 220}, {0.5f, 1}, {0, -390}), tabula::TextAlign::Top);
    h.GVD_P_Text->font_size = kFontBody;
    const struct {
        const char* name;
        Node*& button;
        tabula::Text*& label;
        float x;
        tabula::Color colour;
        const char* code;
    } buttons[2] = {{"Continue", h.GVD_P_Butt_Continue, b.texts.GVD_P_Continue_BT, -270, h.Col_UI_S_Buton_Outline, "Continue"},
                    {"Spectator", h.GVD_P_Butt_Spectator, b.texts.GVD_P_ContinueAsSpectator_BT, 270, h.Col_UI_Cube_Buton_UnSelected,
                     "Spectator"}};
    for (const auto& button : buttons) {
        const char* code = button.code;
        button.button = ui_button(b, button.name, card, {500, 96}, {0.5f, 0}, {button.x, 70}, [&h, code] { h.GVD_P_TabOn_Buttons(code); });
        ui_button_colour(button.button, button.colour);
        button.label = ui_button_label(button.button, kFontButton);
    }
}
