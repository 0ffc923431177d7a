// The information dialog: one help topic per panel, the panel hidden while its help is open and
// shown again on close.
#include <array>
#include <string_view>

#include "platform/ui.h"
#include "records/game_play_scr.h"
#include "records/hub_objects.h"
#include "texts/help_height.h"
#include "texts/language_scr.h"

using hub_objects::show;

namespace {

// The panel a topic's "i" button sits on, hidden while the help is open.
enum class Asker { PausePanel, Arcade, ReceivedOffer, RegionPanel, Corner };

// What closing the help shows again.
enum class Back {
    Asker,                 // the asking panel alone (the dimmed background stays)
    RegionPanelToMap,      // the region panel with the HUD, the dimmed background hidden
    RegionPanelOrBuild,    // the same, but dimmed again while the build panel is open
    RegionPanelOrHire,     // the same, but dimmed again while the hire panel is open
};

struct InfoTopic {
    std::string_view topic;
    int index;  // of INF_P_Titles_Ss, INF_P_Texts_Ss and INF_P_Texts_EmptyLineFeeds_Floats
    Asker asker;
    Back back;
    bool hides_asker = true;  // false: the asking panel hid itself
};

constexpr std::array<InfoTopic, 13> kInfoTopics{{
    {"Ads_Note", 0, Asker::PausePanel, Back::Asker, false},
    {"ARC_P", 1, Asker::Arcade, Back::Asker},
    {"DVE_P", 2, Asker::ReceivedOffer, Back::Asker},
    {"CH_P_Upgrades", 3, Asker::RegionPanel, Back::RegionPanelToMap},
    {"CH_P_Buildings", 4, Asker::RegionPanel, Back::RegionPanelOrBuild},
    {"CH_P_BuildBuildings", 5, Asker::RegionPanel, Back::Asker},
    {"CH_P_Garrison", 6, Asker::RegionPanel, Back::RegionPanelToMap},
    {"CH_P_Army", 7, Asker::RegionPanel, Back::RegionPanelOrHire},
    {"CH_P_HireArmy", 8, Asker::RegionPanel, Back::Asker},
    {"CRN_CTR_P", 9, Asker::Corner, Back::Asker},
    {"CRN_DIL_P", 10, Asker::Corner, Back::Asker},
    {"CRN_DIO_P", 11, Asker::Corner, Back::Asker},
    {"CRN_CTR_P_Funds", 12, Asker::Corner, Back::Asker},
}};

const InfoTopic* info_topic(std::string_view topic) {
    for (const InfoTopic& t : kInfoTopics)
        if (t.topic == topic) return &t;
    return nullptr;
}

tabula::Node* asker_panel(GamePlayScr& h, Asker asker) {
    switch (asker) {
        case Asker::PausePanel: return h.PAU_P_Main;
        case Asker::Arcade: return h.ARC_P_Main;
        case Asker::ReceivedOffer: return h.DVE_P_Main;
        case Asker::RegionPanel: return h.CH_P_Main;
        case Asker::Corner: return h.Panel_Corner;
    }
    return nullptr;
}

bool open(const tabula::Node* o) { return o && o->active_in_tree(); }

void set_hud(GamePlayScr& h, bool hud) {
    show(h.Panel_Main_UI, hud);
    show(h.Panels_Shadow_BG, !hud);
}

}  // namespace

void MapHudHub::INF_P_TabOn_Buttons(tabula::Str _Topic) {
    if (_Topic == tabula::kNull) return;
    if (_Topic == "CH_P") {
        if (hub_objects::shown(CH_P_Upgrades_SlotsPanel)) _Topic = "CH_P_Upgrades";
        else if (hub_objects::shown(CH_P_Buildings_SlotsPanel)) _Topic = "CH_P_Buildings";
        else if (hub_objects::shown(CH_P_Troops_SlotsPanel)) _Topic = WhatWasSelectedLast == "Region" ? "CH_P_Garrison" : "CH_P_Army";
    }
    INF_P_WhatIssue = _Topic;
    INF_P_DoOpen();
}

void MapHudHub::INF_P_DoOpen() {
    GamePlayScr& h = hub();
    set_hud(h, false);
    show(INF_P_Main, true);
    // Back to the top of the text.
    if (INF_P_Content_Tr) {
        INF_P_Content_Tr->size.y = 0.1f;
        INF_P_Content_Tr->offset.y = -1;
    }

    float extra_lines = 0;
    if (const InfoTopic* t = info_topic(INF_P_WhatIssue.view())) {
        if (t->hides_asker) show(asker_panel(h, t->asker), false);
        if (const LanguageScr* texts = h._LanguageScr) {
            const auto i = static_cast<std::size_t>(t->index);
            if (INF_P_Title_Txt && i < texts->INF_P_Titles_Ss.size()) INF_P_Title_Txt->text = texts->INF_P_Titles_Ss[i].str();
            if (INF_P_Main_Txt && i < texts->INF_P_Texts_Ss.size()) INF_P_Main_Txt->text = texts->INF_P_Texts_Ss[i].str();
            if (i < texts->INF_P_Texts_EmptyLineFeeds_Floats.size()) extra_lines = texts->INF_P_Texts_EmptyLineFeeds_Floats[i];
        }
    }
    if (INF_P_Content_Tr) INF_P_Content_Tr->size.y = help_content_height(extra_lines, INF_P_Main_Txt ? INF_P_Main_Txt->text : "");
}

void MapHudHub::INF_P_TabOn_Accept() {
    GamePlayScr& h = hub();
    show(INF_P_Main, false);
    const InfoTopic* t = info_topic(INF_P_WhatIssue.view());
    // A topic of no panel goes back to the map, rather than leaving a dimmed screen without a panel.
    if (!t) {
        set_hud(h, true);
        return;
    }
    show(asker_panel(h, t->asker), true);
    switch (t->back) {
        case Back::Asker: break;
        case Back::RegionPanelToMap: set_hud(h, true); break;
        case Back::RegionPanelOrBuild: set_hud(h, !open(CH_P_BuildBuildings)); break;
        case Back::RegionPanelOrHire: set_hud(h, !open(CH_P_HireTroops)); break;
    }
}
