// The texts of the three languages as data: the same entries everywhere, line feeds and colour tags
// kept by the translations, and the indexes the rest of the game composes messages from.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "support.h"
#include "text_shape.h"

namespace {

// Line feeds and colour tags in order, with colour values in small letters ("#ffb600" and "#FFB600"
// are one colour).
std::string shape(const char* text) {
    // The shape becomes a string first, so two shapes compare with == and a mismatch prints as
    // text. The whole description is lowered, so no difference in letter case counts.
    std::string s = describe(text_shape(text));
    // tolower is undefined for negative values, which a plain char can hold for bytes outside
    // ASCII; the unsigned parameter prevents that.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

std::string where(const char* lang, const TextRef& r) {
    // An index below 0 leaves the brackets out. An array entry reads like "RU
    // SUR_P_Asks_Texts_Ss[21]", so a failure leads straight to the entry.
    return std::string(lang) + " " + r.name + (r.index >= 0 ? "[" + std::to_string(r.index) + "]" : "");
}

}  // namespace

// Entries are matched by position, so message_texts has to list the texts of each language in the
// same order. Null marks a text that a language does not write; if only one language wrote it, a
// switch to another would have nothing to replace it with.
TEST(GameTexts, EveryLanguageWritesTheSameTexts) {
    const std::vector<TextRef> en = message_texts(kGameTextsEN);
    for (int l = 1; l < 3; ++l) {
        const std::vector<TextRef> other = message_texts(*kAllLanguages[l]);
        // The loop below reads both lists with one index, so ASSERT ends the test here; after an
        // EXPECT it would go on and read past the shorter list.
        ASSERT_EQ(other.size(), en.size());
        for (std::size_t i = 0; i < en.size(); ++i) {
            EXPECT_EQ(other[i].text == nullptr, en[i].text == nullptr) << where(kLanguageNames[l], other[i]);
        }
    }
}

// Wording and length are free, but a translation must have its line feeds and colour tags in the
// same sequence as the English text.
TEST(GameTexts, TranslationsKeepLineFeedsAndColourTags) {
    const std::vector<TextRef> en = message_texts(kGameTextsEN);
    for (int l = 1; l < 3; ++l) {
        const std::vector<TextRef> other = message_texts(*kAllLanguages[l]);
        for (std::size_t i = 0; i < en.size(); ++i) {
            // A text missing on either side has no shape to compare; the test above reports an
            // entry that only one side has.
            if (en[i].text == nullptr || other[i].text == nullptr) continue;
            EXPECT_EQ(shape(other[i].text), shape(en[i].text)) << where(kLanguageNames[l], other[i]);
        }
    }
}

TEST(GameTexts, NoWordMixesLatinAndCyrillicLetters) {
    // A Latin letter typed into a Russian word (or the reverse) looks right and reads wrong.
    auto is_cyrillic_lead = [](unsigned char c) { return c == 0xD0 || c == 0xD1; };
    for (int l = 0; l < 3; ++l) {
        for (const TextRef& r : all_texts(*kAllLanguages[l])) {
            if (r.text == nullptr) continue;
            const std::string s = r.text;
            bool latin = false, cyrillic = false;
            // Runs one step past the end and reads that position as a space, so the last word is
            // checked even when no punctuation follows it.
            for (std::size_t i = 0; i <= s.size(); ++i) {
                const unsigned char c = i < s.size() ? static_cast<unsigned char>(s[i]) : ' ';
                // The Russian letters take two bytes in UTF-8, the first being 0xD0 or 0xD1, and
                // the extra step passes over the second. "Да" is D0 94 D0 B0 and is read as two
                // letters.
                if (is_cyrillic_lead(c)) {
                    cyrillic = true;
                    ++i;
                } else if (std::isalpha(c)) {
                    latin = true;
                } else if (c < 0x80) {
                    // An ASCII character that is no letter closes the word: in "<color=red>Да" the
                    // '>' clears the Latin flag before the Cyrillic letters begin. The bytes of
                    // letters such as "ñ" are neither ASCII nor a Cyrillic lead, so they leave
                    // both flags alone and do not split a word.
                    EXPECT_FALSE(latin && cyrillic) << where(kLanguageNames[l], r) << ": " << s;
                    latin = cyrillic = false;
                }
            }
        }
    }
}

// The value is put right after the text, so without the closing space or line feed the two would
// run together.
TEST(GameTexts, PrefixesEndWithTheSeparatorTheirValueNeeds) {
    // Texts that a reader follows with a country name, a number or a list.
    const char* const prefixes[] = {"SUR_P_VassaliseAs_S", "ATK_P_VassaliseAs_S", "YTR_P_Description_S",
                                    "OTH_Txt_I_declare_War_On_S", "OTH_Txt_You_declare_War_On_S",
                                    "OTH_Txt_Send_Technology_S", "OTH_Txt_Ask_Technology_S",
                                    "DVE_P_MAP_Regions_you_get_S", "DVE_P_MAP_Regions_you_own_S",
                                    "DVE_P_MAP_Regions_they_get_S", "DVE_P_MAP_Regions_they_own_S",
                                    "NWS_P_Issues_Ss", "SAV_P_Slot_Prefix"};
    for (int l = 0; l < 3; ++l) {
        for (const TextRef& r : all_texts(*kAllLanguages[l])) {
            // Selection is by table name alone, so every written entry of an array such as
            // NWS_P_Issues_Ss is checked, not just one.
            if (r.text == nullptr || std::find(std::begin(prefixes), std::end(prefixes), r.name) == std::end(prefixes)) continue;
            const std::string s = r.text;
            // back() on an empty string is undefined, so an empty prefix ends the test before the
            // next line.
            ASSERT_FALSE(s.empty()) << where(kLanguageNames[l], r);
            EXPECT_TRUE(s.back() == ' ' || s.back() == '\n') << where(kLanguageNames[l], r) << ": " << s;
        }
    }
    // Questions 21, 36, 37 and 39 are followed by a number; every reason but 0 begins with a line feed.
    for (const GameTexts* t : kAllLanguages) {
        // Stricter than the check above: the colon is required as well as the space. The Russian
        // question 21 ends in "распустить: " and the number comes straight after it.
        for (int q : {21, 36, 37, 39}) EXPECT_TRUE(std::string(t->SUR_P_Asks_Texts_Ss[q]).ends_with(": ")) << q;
        // Reason 0 is an empty text and not null, so it can be appended like the others and adds
        // nothing. Reasons 1 to 33 bring their own line break, so each starts a new line under the
        // message.
        EXPECT_STREQ(t->DVE_P_Offers_And_Asks_And_Terminated_Reasons_Ss[0], "");
        for (int i = 1; i < 34; ++i) EXPECT_EQ(t->DVE_P_Offers_And_Asks_And_Terminated_Reasons_Ss[i][0], '\n') << i;
    }
}

// Messages are picked by number, so an entry added or dropped in the middle of a table moves the
// later ones and shows the wrong message. These rows tie exact texts to their indexes in the three
// languages, some of them at the last entry in use, such as question 46.
TEST(GameTexts, EntriesStandAtTheirIndexes) {
    struct Case {
        const GameTexts& lang;
        const char* table;
        int index;
        const char* text;
    };
    const GameTexts& en = kGameTextsEN;
    const GameTexts& ru = kGameTextsRU;
    const GameTexts& es = kGameTextsES;
    const Case cases[] = {
        {en, "WRM_P_WarminTexts_Ss", 0, "The army has already the maximal number of troops\n"},
        {ru, "WRM_P_WarminTexts_Ss", 4, "Null\n"},
        {es, "WRM_P_WarminTexts_Ss", 12, "El ejército no tiene puntos de movimiento,\nespera el próximo turno\n"},
        {en, "WRM_P_WarminTexts_Ss", 17, "You don't have enough viewings\n"},
        {en, "SUR_P_Asks_Texts_Ss", 6, "Destroy the building?\n"},
        {en, "SUR_P_Asks_Texts_Ss", 46,
         "Offer alliance pact to all countries?\n\n- The offer is going to be sent to all of the countries\n\n"
         "- If country is your enemy, the country will not receive the offer"},
        {ru, "SUR_P_Asks_Texts_Ss", 21,
         "Распустить рекрутов?\n\nКоличество рекрутов которое Вы собираетесь распустить: "},
        {es, "SUR_P_Asks_Texts_Ss", 39,
         "¿Ofrecer paz a todos los enemigos?\n\n- La oferta de paz será enviada a todos sus enemigos\n\n"
         "- El número de países con los que Usted está en guerra: "},
        {en, "DIO_OffersButtons_Names_Ss", 0, "Message"},
        {ru, "DIO_OffersButtons_Names_Ss", 15, "Расторгнуть право прохода"},
        {es, "DIO_OffersButtons_Names_Ss", 25, "Pedir reclutas"},
        {en, "DVE_P_Offers_And_Asks_Names_solo_Ss", 6, "They set you free, you are no longer their vasssal"},
        {es, "DVE_P_Offers_And_Asks_Names_solo_Ss", 3, "Ellos qieren declarar la guerra contra: "},
        {en, "DVE_P_Offers_And_Asks_Names_solo_Ss", 27, "Their attitude towards you has become worse"},
        {en, "DVE_P_Offers_And_Asks_Names_Ss", 16, "provision: "},
        {ru, "DVE_P_Offers_And_Asks_Names_Ss", 20, "Свободу"},
        {en, "DVE_P_AcceptedRejected_Names_Ss", 2, "You offered that you join war against: "},
        {en, "DVE_P_AcceptedRejected_Names_Ss", 3, "You asked them to join war against: "},
        {es, "DVE_P_AcceptedRejected_Names_Ss", 11, "Usted ofreció que ellos ransfieren las regiones: "},
        {ru, "DVE_P_AcceptedRejected_Names_Ss", 21, "Вы попросили у них свободу"},
        {en, "DVE_P_Terminated_Names_Ss", 1, "Declared war"},
        {en, "DVE_P_Terminated_Names_Ss", 6, "Alliance terminated"},
        {ru, "DVE_P_Terminated_Names_Ss", 7, "Торговля была расторгнута"},
        {es, "DVE_P_Terminated_Names_Ss", 9, "El derecho de paso de las tropas fue rescindido"},
        {ru, "DVE_P_Offers_And_Asks_And_Terminated_Reasons_Ss", 27, "\nВы граничите с их врагом"},
        {es, "DVE_P_Offers_And_Asks_And_Terminated_Reasons_Ss", 8, "\nnUsted comercia con ellos"},
        {en, "DVE_P_Offers_And_Asks_And_Terminated_Reasons_Ss", 33, "\nThey don't have enough recruits"},
        {en, "DVE_P_Events_Messages_Ss", 4,
         "This is the country, you were dependent on, it has lost all its regions, and now you are no longer "
         "dependent on it"},
        {es, "DVE_P_Events_Messages_Ss", 1,
         "Usted no tiene suficiente <color=#2EA222>alimanto</color> para mantener sus ejércitos.\n\nSus tropas de "
         "los ejércitos se disuelven de nuevo en reclutas\n\nConstruya edificios que traigan "
         "<color=#2EA222>alimanto</color>, o disuelva reclutas o tropas innecesarias para reducir los costos de el "
         "mantenimiento"},
        {es, "NWS_P_Issues_Ss", 2, "Entra en unión con : "},
        {ru, "NWS_P_Issues_Ss", 3, "Захватывает: "},
    };
    for (const Case& c : cases) {
        const char* text = nullptr;
        for (const TextRef& r : all_texts(c.lang)) {
            if (r.name == c.table && r.index == c.index) text = r.text;
        }
        // A wrong table name, an index outside the table and a null entry all leave `text` null,
        // and the message names the row.
        ASSERT_NE(text, nullptr) << c.table << "[" << c.index << "]";
        EXPECT_STREQ(text, c.text) << c.table << "[" << c.index << "]";
    }
    // The list rows of the two join-war kinds read the same in every language.
    for (const GameTexts* t : kAllLanguages) {
        EXPECT_STREQ(t->DVE_P_Offers_And_Asks_Names_Ss[2], t->DVE_P_Offers_And_Asks_Names_Ss[3]);
        // The answers must tell the two kinds apart, as the shared row text does not: in English 2
        // is "You offered that you join war against: " and 3 is "You asked them to join war
        // against: ".
        EXPECT_STRNE(t->DVE_P_AcceptedRejected_Names_Ss[2], t->DVE_P_AcceptedRejected_Names_Ss[3]);
    }
}
