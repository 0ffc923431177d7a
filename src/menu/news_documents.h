// The two documents the menu downloads: the version document (which build is current in the store)
// and a language's news document (five notes with a link each). Both are JSON objects read by key;
// other keys are ignored.
//
// They come from the network, so the readers trust nothing: the text goes through the guarded JSON
// parse with the download's size limit; a body that is not a JSON object is refused whole (the caller
// treats it as a failed download); a value that is not a string counts as missing; a note keeps at
// most kNewsNoteMaxCharacters characters; a missing or empty link reads as "Null" (no link).
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The largest body the menu takes from a download, and so the largest document it reads.
inline constexpr std::size_t kMenuDownloadMaxBytes = std::size_t{1} << 20;
inline constexpr int kNewsNotes = 5;
// The longest note kept, in characters (code points); the rest is cut off.
inline constexpr int kNewsNoteMaxCharacters = 4000;
// The link that stands for no link, and the one that stands for the game's store link.
inline constexpr const char* kNoLink = "Null";
inline constexpr const char* kGameLinkWord = "GameLink";

struct GameVersions_Data {
    std::optional<std::string> CurrentVersionOnStore_Corvel;
    std::optional<std::string> AlsoActualVersionOnStore_Corvel;
    std::string GameLink_Corvel = kNoLink;
};

struct GameNews_Data {
    std::string GameLink_Corvel = kNoLink;
    std::string News_Banner_Txt;
    std::array<std::string, kNewsNotes> News_Txt;          // "News_1_Txt" .. "News_5_Txt"
    // "News_1_Button_Link" ..; "Null" when none.
    std::array<std::string, kNewsNotes> News_Button_Link{kNoLink, kNoLink, kNoLink, kNoLink, kNoLink};
};

// The version document; empty when the body is not a JSON object.
std::optional<GameVersions_Data> read_version_document(std::string_view body);
// A news document; empty when the body is not a JSON object.
std::optional<GameNews_Data> read_news_document(std::string_view body);
