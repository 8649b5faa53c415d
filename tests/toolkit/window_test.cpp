#include "toolkit/window.h"

#include "toolkit/surface.h"

#include <gtest/gtest.h>

TEST(Window, MovesOnlyAsFarAsItMustToStayWholeOnTheScreen)
{
    constexpr tk::Twips px = tk::pixel; // The screen is 1280 x 900.
    tk::Window window(
        {.caption = "", .place = tk::Point{1100 * px, 600 * px}, .clientSize = {300 * px, 200 * px}});
    EXPECT_EQ(window.surface().geometry(), QRect(980, 600, 300, 200));
    window.setClientHeight(450 * px);
    EXPECT_EQ(window.surface().geometry(), QRect(980, 450, 300, 450));
}
