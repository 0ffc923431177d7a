#include "menu/news_documents.h"

#include "platform/json.h"
#include "platform/utf8.h"

namespace {

// A JSON object read with the download's limits; empty for anything else.
std::optional<tabula::Json> document_object(std::string_view body) {
    tabula::JsonParse parsed = tabula::parse_json(body, tabula::kJsonMaxDepth, kMenuDownloadMaxBytes);
    if (!parsed || !parsed.value->is_object()) return std::nullopt;
    return std::move(*parsed.value);
}

std::optional<std::string> text_of(const tabula::Json& doc, const std::string& key) {
    return tabula::json_member<std::string>(doc, key);
}

// A link: missing, not a string or empty reads as no link.
std::string link_of(const tabula::Json& doc, const std::string& key) {
    std::optional<std::string> link = text_of(doc, key);
    return link && !link->empty() ? std::move(*link) : std::string(kNoLink);
}

// A text cut to the longest a note keeps (the parse gives valid UTF-8, so whole characters stay).
std::string note_of(const tabula::Json& doc, const std::string& key) {
    std::string text = text_of(doc, key).value_or(std::string());
    text.resize(tabula::utf8_offset(text, kNewsNoteMaxCharacters));
    return text;
}

}  // namespace

std::optional<GameVersions_Data> read_version_document(std::string_view body) {
    std::optional<tabula::Json> doc = document_object(body);
    if (!doc) return std::nullopt;
    GameVersions_Data v;
    v.CurrentVersionOnStore_Corvel = text_of(*doc, "CurrentVersionOnStore_Corvel");
    v.AlsoActualVersionOnStore_Corvel = text_of(*doc, "AlsoActualVersionOnStore_Corvel");
    v.GameLink_Corvel = link_of(*doc, "GameLink_Corvel");
    return v;
}

std::optional<GameNews_Data> read_news_document(std::string_view body) {
    std::optional<tabula::Json> doc = document_object(body);
    if (!doc) return std::nullopt;
    GameNews_Data n;
    n.GameLink_Corvel = link_of(*doc, "GameLink_Corvel");
    n.News_Banner_Txt = note_of(*doc, "News_Banner_Txt");
    for (int k = 0; k < kNewsNotes; ++k) {
        const std::string number = std::to_string(k + 1);
        n.News_Txt[static_cast<std::size_t>(k)] = note_of(*doc, "News_" + number + "_Txt");
        n.News_Button_Link[static_cast<std::size_t>(k)] = link_of(*doc, "News_" + number + "_Button_Link");
    }
    return n;
}
