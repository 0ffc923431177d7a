// The version check and the news panel, a part of the menu scene object.
//
// When the menu starts it downloads the version document in the background and shows one of four
// buttons in the main menu: checking, try again, last update installed, or new version (which asks to
// open the store page). It then downloads the news document of the menu's language. The news panel
// shows up to five notes with a link button each; the notes are kept per language ("EN", "RU", "ES")
// for the life of the menu scene, and a failed download offers to try again.
//
// Downloads go through the app's HTTP client, which outlives the scenes; the tasks that wait on them
// run in the menu's task runner, so an answer that arrives after the menu was left is dropped with
// them. A document that cannot be read counts as a failed download (news_documents.h). Links from the
// documents are opened only through the menu's link question.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "menu/menu_part.h"
#include "menu/news_documents.h"
#include "platform/str.h"
#include "platform/tasks.h"

namespace tabula {
class HttpClient;
class Layout;
class Node;
class Text;
}  // namespace tabula

struct MenuNews : MenuPart<MenuNews> {
    using Objects = std::vector<tabula::Node*>;
    using Notes = std::array<std::string, kNewsNotes>;

    // --- The app's HTTP client (null: nothing is downloaded, every download fails).
    tabula::HttpClient* http = nullptr;

    // --- Scene values: the links of the version document and of the three news documents (an empty
    // link fetches nothing and counts as a failed download).
    std::string Game_VersionDocument_Link;
    std::string DNS_P_EN_Document_Link;
    std::string DNS_P_RU_Document_Link;
    std::string DNS_P_ES_Document_Link;

    // --- The four version buttons of the main menu and the link of the new-version button.
    tabula::Node* Game_GameVersion_CheckingForUpdate_Butt = nullptr;
    tabula::Node* Game_GameVersion_TryAgain_Butt = nullptr;
    tabula::Node* Game_GameVersion_LastUpdfateInstalled_Butt = nullptr;
    tabula::Node* Game_GameVersion_NewVersionIsAvailable_Butt = nullptr;
    std::string Game_GameVersion_NewVersionIsAvailable_Butt_Link;

    // --- The news panel (DNS_P_Main, a panel of MenuHub): the scroll view with its content, the five
    // note labels and link buttons, the not-loaded panel with its two buttons.
    tabula::Node* DNS_P_ScrollView_Main_P = nullptr;
    tabula::Layout* DNS_P_Content_Tr = nullptr;
    std::vector<tabula::Text*> DNS_P_Notes_Txts;
    Objects DNS_P_Buttons_GOBs;
    tabula::Node* DNS_P_NotLoaded_Main_P = nullptr;
    tabula::Node* DNS_P_NotLoaded_TryAgain_Butt = nullptr;
    tabula::Node* DNS_P_NotLoaded_Connection_Butt = nullptr;

    // --- The game's store link from the last news document read ("Null": none).
    std::string DNS_P_GameLink_Corvel = kNoLink;

    // --- The news of each language, kept for the life of the menu scene.
    bool DNS_P_EN_IsLoaded = false;
    Notes DNS_P_EN_Notes_Texts;
    Notes DNS_P_EN_Notes_Butts_Links;
    bool DNS_P_RU_IsLoaded = false;
    Notes DNS_P_RU_Notes_Texts;
    Notes DNS_P_RU_Notes_Butts_Links;
    bool DNS_P_ES_IsLoaded = false;
    Notes DNS_P_ES_Notes_Texts;
    Notes DNS_P_ES_Notes_Butts_Links;

    // ===== Version check =====
    // Starts the version-check task (the menu start does, and the try-again button).
    void DoWarmAboutUnactualVersion();
    // The task: shows the checking button, waits 0.25 s, downloads the version document and shows the
    // try-again, last-update-installed or new-version button; then starts the news download.
    tabula::Task DoWarmAboutUnactualVersion_IE();
    void MB_TabOn_TryAgain();
    // The information topic "LastUpdate_Note".
    void MB_TabOn_LastUpdateIsInstalled();
    // The link question "MB_Open_Url" for the new-version button's link.
    void MB_TabOn_NewUpgradeAvaiLable();

    // ===== News =====
    void MB_TabOn_DevNews();
    // Opens the news panel at its top: the cached notes of the language, or the not-loaded panel with
    // the connection button while a download starts; empty for a language without news.
    void DNS_P_Do_Open();
    // Starts the news download task.
    void DNS_P_DoLoadDataFromServer();
    // The task: waits 0.25 s, downloads the news of the menu's language (nothing for a language
    // without news), files the answer under that language and draws the panel.
    tabula::Task DNS_P_DoLoadDataFromServer_IE();
    // Draws the panel from the cache of the menu's language, whether it is open or not.
    void DNS_P_Do_ShowNews();
    // -1 closes the panel, -2 tries the download again, 0..4 asks to open note k's link.
    void DNS_P_TabOn_Butons(int _WhatButton);

private:
    // The cache and the document link of a language; null for a language without news.
    struct LanguageNews {
        bool* loaded;
        Notes* texts;
        Notes* links;
        const std::string* document;
    };
    bool DNS_P_Cache(const tabula::Str& language, LanguageNews& out);
    // The link note k opens: its own, or the store link for "GameLink"; "Null" for none.
    std::string DNS_P_Note_Link(const Notes& links, int k) const;
};
