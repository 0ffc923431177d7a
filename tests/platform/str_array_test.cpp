/*
 * Checks an array of texts through its public calls, comparing to_vector() or single entries with
 * the expected Str values. The array has two forms, narrow and wide, told apart by is_narrow(),
 * and both must give the same answers. Tests reach the wide form by making 300 or more entries
 * hold distinct texts at once; shrinking or overwriting such an array leaves it wide, while
 * assigning a palette with codes makes it narrow. The is_narrow() assertions guard that setup, so
 * a case can't quietly run twice on the same form.
 */
#include "platform/str_array.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using tabula::kNO;
using tabula::kYES;
using tabula::Str;
using tabula::StrArray;

TEST(StrArray, KeepsUnsetApartFromEmptyAndReadsAsStr) {
    StrArray a(4);
    EXPECT_EQ(a.size(), 4u);
    for (Str s : a) EXPECT_TRUE(s.is_unset());
    a[1] = "";
    a[2] = kYES;
    a[3] = a[2];  // entry to entry
    EXPECT_TRUE(a[0].is_unset());
    EXPECT_FALSE(a[0] == "");
    EXPECT_FALSE(a[0] == kNO);
    EXPECT_TRUE(a[1] == "");
    EXPECT_TRUE(a[1].is_set());
    EXPECT_TRUE(a[2] == kYES);
    EXPECT_TRUE(kYES == a[3]);
    EXPECT_TRUE(a[3] == "YES");
    EXPECT_FALSE(a[3] == "NO");
    a[2] = Str();
    EXPECT_TRUE(a[2].is_unset());
    const StrArray& c = a;
    EXPECT_EQ(c[3], kYES);
    // Only entry 3 still counts, because entry 2 held YES too until it was set back to unset.
    EXPECT_EQ(std::count(c.begin(), c.end(), kYES), 1);
}

TEST(StrArray, ResizeKeepsLeadingEntriesAndAddsUnset) {
    StrArray a{kYES, kNO, Str("Null")};
    a.resize(5);
    EXPECT_EQ(a.to_vector(), (std::vector<Str>{kYES, kNO, Str("Null"), Str(), Str()}));
    a.resize(2);
    EXPECT_EQ(a.to_vector(), (std::vector<Str>{kYES, kNO}));
    a.resize(2);
    EXPECT_EQ(a.to_vector(), (std::vector<Str>{kYES, kNO}));
    // assign replaces the size as well as the entries: two entries become three, with nothing of
    // the earlier texts left.
    a.assign(3, kNO);
    EXPECT_EQ(a.to_vector(), (std::vector<Str>{kNO, kNO, kNO}));
    a.fill(Str());
    EXPECT_EQ(a.to_vector(), (std::vector<Str>{Str(), Str(), Str()}));
}

TEST(StrArray, HoldsAnyNumberOfDistinctTexts) {
    // More distinct texts than one-byte codes can name: the array keeps every entry all the same.
    StrArray a(600);
    for (int i = 0; i < 600; ++i) a[i] = "name " + std::to_string(i);
    EXPECT_FALSE(a.is_narrow());
    for (int i = 0; i < 600; ++i) ASSERT_EQ(a[i].view(), "name " + std::to_string(i));
    // Growing an array that is already wide must also give an unset entry, here at index 600.
    a.resize(601);
    EXPECT_TRUE(a[600].is_unset());

    // Many texts passing through a few entries: texts no entry holds any more are forgotten, so the
    // array stays narrow.
    StrArray b(3);
    b[0] = kYES;
    // Entries hold at most two texts at a time, YES and the current turn, though 2001 pass
    // through. Forgetting the old ones must not disturb entry 0.
    for (int i = 0; i < 2000; ++i) b[1] = "turn " + std::to_string(i);
    EXPECT_TRUE(b.is_narrow());
    EXPECT_EQ(b[0], kYES);
    EXPECT_EQ(b[1].view(), "turn 1999");
    EXPECT_TRUE(b[2].is_unset());
}

TEST(StrArray, FindsTheNextEntryHoldingATextInEitherForm) {
    // The same entries narrow and wide (the wide one made so by 300 other texts it held at once).
    StrArray narrow(10);
    StrArray wide(300);
    for (int i = 0; i < 300; ++i) wide[i] = "other " + std::to_string(i);
    // Clearing all 300 entries and cutting the array to 10 does not bring back the narrow form, so
    // the two arrays now hold the same ten unset entries and differ in form only.
    for (int i = 0; i < 300; ++i) wide[i] = Str();
    wide.resize(10);
    for (StrArray* a : {&narrow, &wide}) {
        (*a)[2] = kYES;
        (*a)[3] = kNO;
        (*a)[7] = kYES;
    }
    ASSERT_TRUE(narrow.is_narrow());
    ASSERT_FALSE(wide.is_narrow());
    for (const StrArray* a : {&narrow, &wide}) {
        SCOPED_TRACE(a->is_narrow() ? "narrow" : "wide");
        EXPECT_EQ(a->find(kYES), 2u);
        EXPECT_EQ(a->find(kYES, 2), 2u);
        EXPECT_EQ(a->find(kYES, 3), 7u);
        // No match gives the array's size, here 10, so a result must be compared with size()
        // before it is used as an index.
        EXPECT_EQ(a->find(kYES, 8), 10u);
        EXPECT_EQ(a->find(kNO), 3u);
        EXPECT_EQ(a->find(Str("Null")), 10u) << "a text the array never held";
        EXPECT_EQ(a->find(Str()), 0u) << "unset is a value too";
        EXPECT_EQ(a->find(Str(), 2), 4u);
        EXPECT_EQ(a->find(kYES, 11), 10u) << "from past the end";
    }
    // Zero is the size of an empty array and so means not found; in a non-empty array it is the
    // first entry.
    EXPECT_EQ(StrArray().find(kYES), 0u);
}

TEST(StrArray, VisitsEveryEntryHoldingATextInOrderInEitherForm) {
    // 278 entries (a roster), "YES" at both ends, around word boundaries of eight and in the tail.
    const std::vector<std::size_t> yes_at = {0, 7, 8, 15, 16, 17, 63, 64, 200, 271, 272, 276, 277};
    // 278 is 34 * 8 + 6, so the whole groups of eight end at entry 271 and entries 272 to 277 are
    // the tail.
    StrArray narrow(278, kNO);
    // This pass must come before the YES one, because 0, 15, 63 and 276 are multiples of three and
    // have to end up as YES. That is why the unset entries below 10 are 3, 6 and 9, without 0.
    for (std::size_t i = 0; i < 278; i += 3) narrow[i] = Str();
    for (std::size_t i : yes_at) narrow[i] = kYES;
    narrow[100] = Str("Null");
    StrArray wide(300);
    for (int i = 0; i < 300; ++i) wide[i] = "other " + std::to_string(i);
    wide.resize(278);
    for (std::size_t i = 0; i < 278; ++i) wide[i] = narrow[i];
    ASSERT_TRUE(narrow.is_narrow());
    ASSERT_FALSE(wide.is_narrow());
    for (const StrArray* a : {&narrow, &wide}) {
        SCOPED_TRACE(a->is_narrow() ? "narrow" : "wide");
        // Collects indexes in the order visited, so comparing the vectors checks order and repeats
        // as well as which entries match.
        auto visits = [a](Str value, std::size_t end) {
            std::vector<std::size_t> seen;
            a->for_each_index_of(value, end, [&seen](std::size_t i) { seen.push_back(i); });
            return seen;
        };
        EXPECT_EQ(visits(kYES, 278), yes_at);
        EXPECT_EQ(visits(kYES, 1000), yes_at) << "an end past the array stops at its size";
        // The end is exclusive: entry 17 holds YES but is not visited.
        EXPECT_EQ(visits(kYES, 17), (std::vector<std::size_t>{0, 7, 8, 15, 16}));
        EXPECT_EQ(visits(kYES, 0), std::vector<std::size_t>{});
        EXPECT_EQ(visits(Str("Null"), 278), std::vector<std::size_t>{100});
        EXPECT_EQ(visits(Str("Other"), 278), std::vector<std::size_t>{});
        EXPECT_EQ(visits(Str(), 10), (std::vector<std::size_t>{3, 6, 9})) << "unset entries";
    }
}

TEST(StrArray, ComparesEntryByEntry) {
    StrArray narrow{kYES, Str(), Str("x")};
    StrArray wide(300);
    for (int i = 0; i < 300; ++i) wide[i] = "t" + std::to_string(i);
    wide.resize(3);
    ASSERT_FALSE(wide.is_narrow());
    wide[0] = kYES;
    wide[1] = Str();
    wide[2] = "x";
    // Equality goes by the entries and not by the form they are stored in.
    EXPECT_EQ(narrow, wide);
    wide[1] = "";
    EXPECT_NE(narrow, wide);
    EXPECT_NE(narrow, StrArray({kYES, Str()}));
    EXPECT_EQ(StrArray(), StrArray(0));
}

TEST(StrArray, CopiesAreIndependentAndMovesLeaveAnEmptyArray) {
    StrArray wide(300);
    for (int i = 0; i < 300; ++i) wide[i] = "w" + std::to_string(i);
    // One pass takes a narrow array of four entries and the other a wide one of 300, as copies and
    // moves must work in both forms.
    for (StrArray original : {StrArray{kYES, Str(), kNO, kYES}, wide}) {
        StrArray copy = original;
        EXPECT_EQ(copy, original);
        copy[0] = "changed";
        EXPECT_EQ(copy[0].view(), "changed");
        EXPECT_NE(original[0].view(), "changed");
        copy = original;  // assignment over an existing array
        EXPECT_EQ(copy, original);
        const StrArray& same = copy;
        copy = same;  // onto itself
        EXPECT_EQ(copy, original);

        StrArray moved = std::move(copy);
        EXPECT_EQ(moved, original);
        EXPECT_TRUE(copy.empty());  // NOLINT(bugprone-use-after-move): a moved-from array is empty and usable
        copy.resize(2);
        EXPECT_TRUE(copy[0].is_unset() && copy[1].is_unset());
        // The target still holds its old entries here; the move replaces them all and its size
        // becomes 2.
        moved = std::move(copy);
        EXPECT_EQ(moved.size(), 2u);
    }
}

TEST(StrArray, TakesCodesAndPaletteWholeAndGrowsFromThem) {
    const Str palette[] = {kNO, kYES};
    // Code 0 is unset and code n is palette[n - 1]. With NO and YES as the palette, 0 2 1 2 0
    // reads as unset, YES, NO, YES, unset.
    const std::uint8_t codes[] = {0, 2, 1, 2, 0};
    StrArray a(2, Str("old"));
    a.assign(palette, codes);
    EXPECT_EQ(a.to_vector(), (std::vector<Str>{Str(), kYES, kNO, kYES, Str()}));
    // The palette taken whole still grows, and the entries grow past the given codes.
    a[0] = "third";
    a.resize(7);
    a[6] = "fourth";
    a[5] = kNO;
    EXPECT_EQ(a.to_vector(), (std::vector<Str>{Str("third"), kYES, kNO, kYES, Str(), kNO, Str("fourth")}));
    a.assign({}, {});
    EXPECT_TRUE(a.empty());
    // A wide array taking codes becomes narrow again.
    StrArray w(300);
    for (int i = 0; i < 300; ++i) w[i] = "t" + std::to_string(i);
    w.assign(palette, codes);
    EXPECT_TRUE(w.is_narrow());
    EXPECT_EQ(w.to_vector(), (std::vector<Str>{Str(), kYES, kNO, kYES, Str()}));
}

TEST(StrArray, ArraysOnArenaMemoryCopyMoveAndGrowIntoBlocksOfTheirOwn) {
    const Str palette[] = {kYES, kNO};
    std::vector<std::uint8_t> codes(1000, 1);
    codes[3] = 2;
    // Declared outside the block so that they outlive the arena and can be read after it is gone.
    StrArray moved, copied, grown_out;
    {
        // The arena is declared before a, b and c because locals are destroyed in reverse order,
        // so it outlives the arrays that use its memory.
        tabula::StrArrayArena arena;
        StrArray a, b, c;
        a.assign(palette, codes, &arena);
        b.assign(palette, std::span<const std::uint8_t>(codes).first(10), &arena);
        c.assign(palette, std::span<const std::uint8_t>(codes).first(5), &arena);
        for (int k = 0; k < 100; ++k) {  // more than one chunk's worth
            StrArray more;
            more.assign(palette, codes, &arena);
            ASSERT_EQ(more[3], kNO);
        }
        moved = std::move(a);
        copied = b;
        c.resize(20);  // past its room: a block of its own
        c[19] = "new";
        // Entries 0 to 4 come from the codes, 5 to 18 are unset and 19 is the new text.
        grown_out = c;
    }  // the arena goes; the arrays taken from it stay whole
    ASSERT_EQ(moved.size(), 1000u);
    EXPECT_EQ(moved[3], kNO);
    EXPECT_EQ(moved[999], kYES);
    EXPECT_EQ(copied.to_vector(), (std::vector<Str>{kYES, kYES, kYES, kNO, kYES, kYES, kYES, kYES, kYES, kYES}));
    EXPECT_EQ(grown_out[3], kNO);
    EXPECT_TRUE(grown_out[10].is_unset());
    EXPECT_EQ(grown_out[19].view(), "new");
}
