#include "tools/zoom_levels.h"

#include <gtest/gtest.h>

namespace viv {
namespace {

// Steps walk the list one level a notch or a key press, and stop at its ends however many
// notches a fast wheel turns at once.
TEST(ZoomLevels, StepsWalkTheListAndStopAtItsEnds) {
    struct Case {
        int level, steps, expected;
    };
    const Case cases[] = {
        {1, 1, 2}, {2, 1, 3}, {3, 1, 4},  {4, 1, 4}, {4, -1, 3},       {2, -1, 1},      {1, -1, 1},
        {1, 2, 3}, {1, 7, 4}, {4, -9, 1}, {3, 0, 3}, {1, -1000000, 1}, {4, 1000000, 4},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ZoomStep(c.level, c.steps), c.expected)
            << "from " << c.level << " by " << c.steps;
    }
}

TEST(ZoomLevels, TheEndsAndThePercentages) {
    EXPECT_EQ(kUnzoomed, 1);
    EXPECT_TRUE(CanZoomIn(1));
    EXPECT_TRUE(CanZoomIn(3));
    EXPECT_FALSE(CanZoomIn(4));
    EXPECT_FALSE(CanZoomOut(1));
    EXPECT_TRUE(CanZoomOut(2));
    EXPECT_TRUE(CanZoomOut(4));
    EXPECT_EQ(ZoomPercent(1), 100);
    EXPECT_EQ(ZoomPercent(3), 300);
}

}  // namespace
}  // namespace viv
