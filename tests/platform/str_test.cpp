/*
 * Checks the text value Str: equal texts share one interned entry and id, while unset is a value
 * of its own that differs even from the empty text. The last test covers StrPool, which returns
 * the interned text when there is one and otherwise holds its own copy until keep() interns it.
 */
#include "platform/str.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <unordered_set>

using tabula::Str;

TEST(Str, UnsetIsApartFromEveryText) {
    Str unset;
    EXPECT_TRUE(unset.is_unset());
    EXPECT_FALSE(unset == "");
    EXPECT_FALSE(unset == "YES");
    EXPECT_FALSE(unset == tabula::kNO);
    EXPECT_FALSE(unset == tabula::kNull);
    EXPECT_EQ(unset, Str());
    EXPECT_EQ(unset.view(), "");  // reads as empty for display
    EXPECT_STREQ(unset.c_str(), "");

    Str empty("");
    EXPECT_TRUE(empty.is_set());
    EXPECT_TRUE(empty == "");
    EXPECT_NE(empty, unset);
    EXPECT_TRUE(empty.empty());
}

TEST(Str, EqualTextsShareOneEntry) {
    // Built at run time, so the bytes lie apart from the literal's and equal ids can only come
    // from interning.
    std::string built = "Y";
    built += "ES";
    Str a(built), b("YES");
    EXPECT_EQ(a.id(), b.id());
    EXPECT_EQ(a, tabula::kYES);
    EXPECT_TRUE(a == "YES");
    EXPECT_FALSE(a == "YE");
    EXPECT_FALSE(a == "YESS");
    EXPECT_NE(Str("Null"), Str("null"));
    EXPECT_NE(Str("NO"), Str("NO "));
}

TEST(Str, KeepsBytesAndLengthsExactly) {
    // The first case passes its length, 3, because a string made from the bare literal would stop
    // at the NUL.
    const std::string cases[] = {
        std::string("a\0b", 3),                       // an embedded NUL is part of the text
        "Россия",                                      // Cyrillic UTF-8
        "<color=#FFB600>1 234</color>\n",              // markup and line feed
        std::string(100000, 'x'),                      // longer than an interning block
        "'; DROP TABLE x; --",
    };
    for (const std::string& c : cases) {
        Str s(c);
        EXPECT_EQ(s.size(), c.size());
        EXPECT_EQ(s.str(), c);
        EXPECT_EQ(Str(c), s);
    }
}

TEST(Str, HashesAndPrintsByIdentity) {
    std::unordered_set<Str> set{Str("a"), Str("b"), Str("a"), Str()};
    // The repeated "a" collapses into one, and unset counts as a key: a, b and unset make 3.
    EXPECT_EQ(set.size(), 3u);
    std::ostringstream os;
    os << Str() << ' ' << Str("x");
    EXPECT_EQ(os.str(), "<unset> \"x\"");
}

TEST(Str, ManyDistinctTextsStayDistinct) {
    // The count covers texts interned by earlier code too, so the test measures growth from here.
    const std::size_t before = tabula::str_interned_count();
    for (int i = 0; i < 5000; ++i) {
        Str s("k" + std::to_string(i));
        ASSERT_EQ(s.str(), "k" + std::to_string(i));
    }
    EXPECT_GE(tabula::str_interned_count(), before + 5000 - 0);
    for (int i = 0; i < 5000; ++i) ASSERT_EQ(Str("k" + std::to_string(i)).str(), "k" + std::to_string(i));
}

TEST(Str, APoolGivesInternedTextsAsTheyAreAndKeepsItsOwnApartUntilKept) {
    tabula::StrPool pool;
    EXPECT_EQ(pool.get("YES"), tabula::kYES) << "a text interned already is that text";
    EXPECT_TRUE(pool.empty());
    // This text must not be interned anywhere else before this point, or get() would return the
    // interned one and the pool would stay empty.
    const std::string fresh = "a text no one interned: pool test";
    const Str a = pool.get(fresh), b = pool.get(std::string(fresh));
    EXPECT_FALSE(pool.empty());
    EXPECT_EQ(a.id(), b.id()) << "one pool text per text";
    EXPECT_EQ(a.view(), fresh);
    EXPECT_TRUE(pool.get("").is_set());
    EXPECT_TRUE(pool.keep(Str()).is_unset());
    const Str kept = pool.keep(a);
    // Keeping gives a different id; a itself still carries the pool's id.
    EXPECT_NE(kept.id(), a.id());
    EXPECT_EQ(kept, Str(fresh)) << "kept: the interned text";
    EXPECT_EQ(pool.keep(b), kept);
    EXPECT_EQ(pool.keep(tabula::kNO), tabula::kNO);
    EXPECT_EQ(pool.get(fresh), kept) << "once interned, the text is given as the interned one";
}
