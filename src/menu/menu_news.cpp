// The version check, the news download and the news panel.
#include <optional>
#include <string>

#include "menu/main_menu_scr.h"
#include "menu/menu_widgets.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/ui.h"

using menu_widgets::at;
using menu_widgets::show;

namespace {

// Both tasks let the menu draw its first frames before they ask the network.
constexpr double kDownloadDelay = 0.25;

// A download, or (without a client or a link) a request that has already failed.
tabula::HttpRequest download(tabula::HttpClient* http, const std::string& link) {
    // Callers need no branch of their own for a missing client or link: they wait for the request
    // and read its state as for any other failure.
    if (http == nullptr || link.empty()) return {};
    return http->get(link);
}

// Why a download gave nothing the menu can use, for the log.
std::string failure(const char* what, const tabula::HttpRequest& req) {
    // Adds the error text only when there is one and cuts it to 200 bytes, so a long answer cannot
    // flood the log. The result reads like "The news not downloaded (state: error)".
    std::string why = std::string(what) + " not downloaded (" + tabula::http_state_name(req.state());
    if (!req.error().empty()) why += ": " + req.error().substr(0, 200);
    return why + ")";
}

}  // namespace

// --- Version check -----------------------------------------------------------------------------------

void MenuNews::DoWarmAboutUnactualVersion() {
    MainMenuScr& m = hub();
    // Without a task runner nothing starts, and the news load that follows the check does not run
    // either.
    if (m.tasks != nullptr) m.tasks->start(DoWarmAboutUnactualVersion_IE());
}

// Shows one of four buttons at a time: "checking" while the request runs, then try again, up to
// date, or new version. The request stays in a local variable across the wait, so its state and
// body can be read afterwards.
tabula::Task MenuNews::DoWarmAboutUnactualVersion_IE() {
    MainMenuScr& m = hub();
    show(Game_GameVersion_CheckingForUpdate_Butt, true);
    show(Game_GameVersion_TryAgain_Butt, false);
    show(Game_GameVersion_LastUpdfateInstalled_Butt, false);
    show(Game_GameVersion_NewVersionIsAvailable_Butt, false);
    co_await tabula::Wait{kDownloadDelay};

    const tabula::HttpRequest req = download(http, Game_VersionDocument_Link);
    co_await req.until_done();
    show(Game_GameVersion_CheckingForUpdate_Butt, false);
    // Stays empty both when the request fails and when the answer cannot be read, so the two cases
    // share the try-again branch below.
    std::optional<GameVersions_Data> doc;
    if (req.state() == tabula::HttpState::Success) {
        doc = read_version_document(req.body());
        if (!doc) tabula::log_warning("The version document is not a JSON object; the check counts as failed");
    } else {
        tabula::log_info(failure("The version document", req));
    }
    if (!doc) {
        show(Game_GameVersion_TryAgain_Butt, true);
    } else {
        const std::string& mine = m.Game_GameVersion.str();
        // The versions are compared as whole text, not by order, and either of the document's two
        // versions counts as current. If both say 1.4, then 1.3 and 1.5 alike lead to the
        // new-version button.
        const bool current = doc->CurrentVersionOnStore_Corvel == mine || doc->AlsoActualVersionOnStore_Corvel == mine;
        show(current ? Game_GameVersion_LastUpdfateInstalled_Butt : Game_GameVersion_NewVersionIsAvailable_Butt, true);
        // Stored whichever button is shown; MB_TabOn_NewUpgradeAvaiLable reads it when pressed.
        Game_GameVersion_NewVersionIsAvailable_Butt_Link =
            m.Game_Is_Rustore ? m.Game_Is_Rustore_Link_Corvel : doc->GameLink_Corvel;
    }
    // The news follow whatever the check found.
    DNS_P_DoLoadDataFromServer();
}

// Repeats the whole chain, so the news are asked for again too.
void MenuNews::MB_TabOn_TryAgain() { DoWarmAboutUnactualVersion(); }

void MenuNews::MB_TabOn_LastUpdateIsInstalled() { hub().INF_P_TabOn_Buttons("LastUpdate_Note"); }

void MenuNews::MB_TabOn_NewUpgradeAvaiLable() {
    MainMenuScr& m = hub();
    // SUR_P_DoOpen takes no arguments: the issue and the address go through these shared menu
    // fields, so both must be set before the call.
    m.SUR_P_WhatIssue = "MB_Open_Url";
    m.SUR_P_WhatUrl = Game_GameVersion_NewVersionIsAvailable_Butt_Link;
    m.SUR_P_DoOpen();
}

// --- News ------------------------------------------------------------------------------------------

bool MenuNews::DNS_P_Cache(const tabula::Str& language, LanguageNews& out) {
    // Hands out pointers to the language's own fields, not copies, so what the download writes
    // through them lands in the cache. For any other language it returns false and leaves `out`
    // untouched.
    if (language == "EN") {
        out = {&DNS_P_EN_IsLoaded, &DNS_P_EN_Notes_Texts, &DNS_P_EN_Notes_Butts_Links, &DNS_P_EN_Document_Link};
    } else if (language == "RU") {
        out = {&DNS_P_RU_IsLoaded, &DNS_P_RU_Notes_Texts, &DNS_P_RU_Notes_Butts_Links, &DNS_P_RU_Document_Link};
    } else if (language == "ES") {
        out = {&DNS_P_ES_IsLoaded, &DNS_P_ES_Notes_Texts, &DNS_P_ES_Notes_Butts_Links, &DNS_P_ES_Document_Link};
    } else {
        return false;
    }
    return true;
}

std::string MenuNews::DNS_P_Note_Link(const Notes& links, int k) const {
    if (k < 0 || k >= kNewsNotes) return kNoLink;
    const std::string& link = links[static_cast<std::size_t>(k)];
    if (link.empty()) return kNoLink;  // a cache that was never filled
    // The game link is looked up at each call and shared by all languages, so a note with this
    // word follows the news document loaded last.
    return link == kGameLinkWord ? DNS_P_GameLink_Corvel : link;
}

void MenuNews::MB_TabOn_DevNews() { DNS_P_Do_Open(); }

void MenuNews::DNS_P_Do_Open() {
    MainMenuScr& m = hub();
    // Back to the top of the notes.
    if (DNS_P_Content_Tr != nullptr) {
        // The height is put back after the move, so in the end only the offset has changed.
        const float height = DNS_P_Content_Tr->size.y;
        DNS_P_Content_Tr->size.y = 0.1f;
        DNS_P_Content_Tr->offset.y = -1;
        DNS_P_Content_Tr->size.y = height;
    }
    show(m.P_ShadowBG, true);
    show(m.DNS_P_Main, true);
    show(m.P_MainButtons, false);
    // Everything is switched off and emptied before the language is looked up; otherwise a panel
    // reopened in another language would still show the earlier notes.
    for (tabula::Node* o : {DNS_P_ScrollView_Main_P, DNS_P_NotLoaded_Main_P, DNS_P_NotLoaded_TryAgain_Butt,
                            DNS_P_NotLoaded_Connection_Butt})
        show(o, false);
    for (tabula::Text* label : DNS_P_Notes_Txts)
        if (label != nullptr) label->text.clear();
    for (tabula::Node* button : DNS_P_Buttons_GOBs) show(button, false);

    LanguageNews news{};
    if (!DNS_P_Cache(m.SP_LanguageSet, news)) return;  // no news in this language: the panel stays empty
    // Loaded news are drawn from the cache without asking the network again. Only a language not
    // yet loaded, or whose last load failed, starts a download here.
    if (*news.loaded) {
        DNS_P_Do_ShowNews();
    } else {
        show(DNS_P_NotLoaded_Main_P, true);
        show(DNS_P_NotLoaded_Connection_Butt, true);
        DNS_P_DoLoadDataFromServer();
    }
}

void MenuNews::DNS_P_DoLoadDataFromServer() {
    MainMenuScr& m = hub();
    if (m.tasks != nullptr) m.tasks->start(DNS_P_DoLoadDataFromServer_IE());
}

// Fills the cache of one language and then redraws for the language selected at that moment. If
// the player goes from EN to RU during the download, the EN cache is filled and the panel is drawn
// from the RU cache.
tabula::Task MenuNews::DNS_P_DoLoadDataFromServer_IE() {
    co_await tabula::Wait{kDownloadDelay};
    // The answer is filed under the language asked for, even when the player switches meanwhile.
    LanguageNews news{};
    // The language is read after the wait, so a switch within that delay still counts. An unknown
    // language ends the task without a request or a redraw.
    if (!DNS_P_Cache(hub().SP_LanguageSet, news)) co_return;
    const tabula::HttpRequest req = download(http, *news.document);
    co_await req.until_done();
    std::optional<GameNews_Data> doc;
    if (req.state() == tabula::HttpState::Success) {
        doc = read_news_document(req.body());
        if (!doc) tabula::log_warning("A news document is not a JSON object; the news count as not loaded");
    } else {
        tabula::log_info(failure("The news", req));
    }
    // A failure clears only the flag. Older texts and links stay in the cache, but
    // DNS_P_Do_ShowNews checks the flag first and does not draw them.
    if (!doc) {
        *news.loaded = false;
    } else {
        DNS_P_GameLink_Corvel = doc->GameLink_Corvel;
        *news.loaded = true;
        *news.texts = doc->News_Txt;
        *news.links = doc->News_Button_Link;
    }
    DNS_P_Do_ShowNews();
}

void MenuNews::DNS_P_Do_ShowNews() {
    LanguageNews news{};
    // Switches only the parts inside the panel, never the panel itself, so the load after the
    // version check can fill it while it is closed.
    if (!DNS_P_Cache(hub().SP_LanguageSet, news)) return;
    if (!*news.loaded) {
        show(DNS_P_ScrollView_Main_P, false);
        show(DNS_P_NotLoaded_Main_P, true);
        show(DNS_P_NotLoaded_TryAgain_Butt, true);
        show(DNS_P_NotLoaded_Connection_Butt, false);
        return;
    }
    show(DNS_P_ScrollView_Main_P, true);
    show(DNS_P_NotLoaded_Main_P, false);
    // Label, text, link and button of a note share the index k, and DNS_P_TabOn_Butons expects the
    // same number from the button.
    for (int k = 0; k < kNewsNotes; ++k) {
        if (tabula::Text* label = at(DNS_P_Notes_Txts, k)) {
            label->text = (*news.texts)[static_cast<std::size_t>(k)];
            label->markup = true;  // the notes carry the game's colour markup
        }
        // Set both ways at every drawing: a note whose link went away loses its button.
        show(at(DNS_P_Buttons_GOBs, k), DNS_P_Note_Link(*news.links, k) != kNoLink);
    }
}

void MenuNews::DNS_P_TabOn_Butons(int _WhatButton) {
    MainMenuScr& m = hub();
    // -1 closes the panel, -2 tries the download again, and 0 up to kNewsNotes - 1 opens that
    // note's link. Other numbers do nothing.
    if (_WhatButton == -1) {
        show(m.P_ShadowBG, false);
        show(m.DNS_P_Main, false);
        show(m.P_MainButtons, true);
        m.UI_Change_BG();
    } else if (_WhatButton == -2) {
        // The connection sign replaces the try-again button at once; DNS_P_Do_ShowNews sets both
        // again when the load ends.
        show(DNS_P_NotLoaded_TryAgain_Butt, false);
        show(DNS_P_NotLoaded_Connection_Butt, true);
        DNS_P_DoLoadDataFromServer();
    } else if (_WhatButton >= 0 && _WhatButton < kNewsNotes) {
        LanguageNews news{};
        if (!DNS_P_Cache(m.SP_LanguageSet, news)) return;
        // The link is worked out from the cache by the same function that decided whether the
        // button shows, so the two agree.
        const std::string link = DNS_P_Note_Link(*news.links, _WhatButton);
        if (link == kNoLink) return;  // a note without a link has nothing to open
        m.SUR_P_WhatIssue = "DNS_P_Open_Url";
        m.SUR_P_WhatUrl = link;
        m.SUR_P_DoOpen();
    }
}
