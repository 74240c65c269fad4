// The credits scroll a pixel a step and come back near the bottom once they
// have left the top.
#include "app/about_credits.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace sonari {
namespace {

TEST(NextCreditsTop, MovesUpAndWrapsOnceTheTextHasLeft) {
    struct Case {
        int top, height, outer, expected;
    };
    const Case cases[] = {
        {188, 112, 300, 187},    // at the bottom, on its way up
        {0, 112, 300, -1},       // crossing the top edge
        {-110, 112, 300, -111},  // one pixel row still shows
        {-111, 112, 300, 260},   // gone: back near the bottom
        {-150, 112, 327, 287},   // a text that grew while above: still back
    };
    for (const Case& c : cases)
        EXPECT_EQ(NextCreditsTop(c.top, c.height, c.outer), c.expected) << c.top;
}

TEST(AboutCreditsText, FourParagraphsWithVersionAndFirstRelease) {
    const QStringList paragraphs = AboutCreditsText().split("\n\n");
    ASSERT_EQ(paragraphs.size(), 4);
    EXPECT_EQ(paragraphs[0].count('\n'), 1);  // author and rights
    EXPECT_EQ(paragraphs[1], "版本：1.9.2.3   编译日期：2016-04-20");
    EXPECT_EQ(paragraphs[3], "初始版本：2012-01-01");
}

}  // namespace
}  // namespace sonari
