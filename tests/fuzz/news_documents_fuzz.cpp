// The readers of the downloaded version and news documents: any bytes are read or refused without a
// crash, and what they keep holds to their rules (valid UTF-8, notes of at most 4,000 characters,
// links never empty), and the colour markup of a note splits for drawing whatever it holds.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "menu/news_documents.h"
#include "platform/ui.h"
#include "platform/utf8.h"

namespace {

void check_text(const std::string& text, bool note) {
    if (tabula::utf8_repair(text) != text) __builtin_trap();
    if (note && tabula::utf8_length(text) > kNewsNoteMaxCharacters) __builtin_trap();
    (void)tabula::color_runs(text, tabula::Color::white());
    (void)tabula::plain_text(text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    if (const auto v = read_version_document(body)) {
        if (v->GameLink_Corvel.empty()) __builtin_trap();
        check_text(v->GameLink_Corvel, false);
        if (v->CurrentVersionOnStore_Corvel) check_text(*v->CurrentVersionOnStore_Corvel, false);
        if (v->AlsoActualVersionOnStore_Corvel) check_text(*v->AlsoActualVersionOnStore_Corvel, false);
    }
    if (const auto n = read_news_document(body)) {
        if (n->GameLink_Corvel.empty()) __builtin_trap();
        check_text(n->News_Banner_Txt, true);
        for (int k = 0; k < kNewsNotes; ++k) {
            check_text(n->News_Txt[static_cast<std::size_t>(k)], true);
            const std::string& link = n->News_Button_Link[static_cast<std::size_t>(k)];
            if (link.empty()) __builtin_trap();
            check_text(link, false);
        }
    }
    return 0;
}
