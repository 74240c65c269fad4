/*
 * Checks that Collation's Compare and its SortKey bytes give the same order, in an English and a
 * Chinese locale, and that case-insensitive comparison treats names differing only in case as
 * equal. Each ordered pair is checked both ways round and against a byte comparison of the two
 * keys. A change to either method that breaks their agreement fails here, even when each order
 * looks right on its own.
 */
#include "platform/collation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace sonari {
namespace {

// Folds any comparison result to -1, 0 or 1, since Compare and memcmp promise only the sign, not
// the size of the result.
int Sign(int v) {
    return (v > 0) - (v < 0);
}

// Orders sort keys as raw bytes: memcmp over the common prefix, then the shorter key first. For
// example "ab" against "abc" ties over two bytes, then 2 - 3 gives -1.
int KeyOrder(const std::string& a, const std::string& b) {
    int r = std::memcmp(a.data(), b.data(), std::min(a.size(), b.size()));
    if (r != 0)
        return Sign(r);
    return Sign(static_cast<int>(a.size()) - static_cast<int>(b.size()));
}

struct Order {
    const char* locale;
    std::string a;
    std::string b;
    int expected;  // sign of Compare(a, b)
};

TEST(Collation, PlaylistOrderAndSortKeysAgree) {
    const std::vector<Order> cases = {
        {"en_US", "a.mp3", "B.mp3", -1},  // letters before case
        {"en_US", "b.mp3", "A.mp3", 1},
        {"en_US", "10.mp3", "2.mp3", -1},  // not numeric
        {"en_US", "a.mp3", "A.mp3", -1},   // case decides only a tie: lower first
        {"en_US", "Song.mp3", "Song.mp3", 0},
        {"en_US", "", "a", -1},
        {"en_US", "abc", "ab", 1},
        {"en_US", "中文.mp3", "中文.mp3", 0},
        {"en_US", "z.mp3", "中.mp3", -1},   // Latin before Han
        {"zh_CN", "阿.mp3", "波.mp3", -1},  // pinyin order: a, bo, zhong
        {"zh_CN", "波.mp3", "中.mp3", -1},
        {"zh_CN", "中.mp3", "阿.mp3", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + ": " + c.a + " vs " + c.b);
        Collation col(Collation::Case::Sensitive, c.locale);
        EXPECT_EQ(Sign(col.Compare(c.a, c.b)), c.expected);
        // Swapping the arguments must flip the sign, so a Compare that is right in only one
        // direction fails here.
        EXPECT_EQ(Sign(col.Compare(c.b, c.a)), -c.expected);
        EXPECT_EQ(KeyOrder(col.SortKey(c.a), col.SortKey(c.b)), c.expected);
    }
}

TEST(Collation, SortingByKeysGivesTheCompareOrder) {
    Collation col(Collation::Case::Sensitive, "en_US");
    std::vector<std::string> names = {
        "b.mp3",   "B.mp3", "a.mp3", "10.mp3", "2.mp3",    "中.mp3", "Ab.mp3", "ab.mp3", "a b.mp3",
        "a-b.mp3", "é.mp3", "e.mp3", "E.mp3",  "\xFF.mp3", "",       "1.mp3",  "阿 .mp3"};
    // Both sorts are stable, so equal names keep their input order and the two vectors match only
    // if the orders agree on every pair, ties included.
    auto byCompare = names;
    std::stable_sort(byCompare.begin(), byCompare.end(),
                     [&](const auto& x, const auto& y) { return col.Compare(x, y) < 0; });
    auto byKey = names;
    std::stable_sort(byKey.begin(), byKey.end(), [&](const auto& x, const auto& y) {
        return KeyOrder(col.SortKey(x), col.SortKey(y)) < 0;
    });
    EXPECT_EQ(byKey, byCompare);
    // Every pair is checked, not only neighbours, so a disagreement that sorting happens to hide
    // still shows.
    for (std::size_t i = 0; i + 1 < byCompare.size(); ++i) {
        for (std::size_t j = i + 1; j < byCompare.size(); ++j) {
            EXPECT_EQ(Sign(col.Compare(byCompare[i], byCompare[j])),
                      KeyOrder(col.SortKey(byCompare[i]), col.SortKey(byCompare[j])))
                << byCompare[i] << " / " << byCompare[j];
        }
    }
}

TEST(Collation, NamesIgnoreCase) {
    EXPECT_EQ(CompareTextIgnoreCase("PLAY.BMP", "Play.bmp"), 0);
    EXPECT_EQ(CompareTextIgnoreCase("play", "PLAY"), 0);
    EXPECT_LT(CompareTextIgnoreCase("Next", "PLAY"), 0);
    EXPECT_GT(CompareTextIgnoreCase("stop", "PLAY"), 0);
    EXPECT_NE(CompareTextIgnoreCase("play1", "play"), 0);

    // Insensitive mode must also give equal keys, not only Compare 0, or names differing in case
    // would sort apart by key.
    Collation names(Collation::Case::Insensitive, "en_US");
    EXPECT_EQ(names.Compare("Back.BMP", "back.bmp"), 0);
    EXPECT_EQ(names.SortKey("Back.BMP"), names.SortKey("back.bmp"));
}

}  // namespace
}  // namespace sonari
