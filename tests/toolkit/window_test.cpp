/*
 * Checks how a window places itself as it opens and grows, and that it falls quiet once a member
 * built on it is destroyed, by reading its surface directly.
 */
#include "toolkit/window.h"

#include "toolkit/button.h"
#include "toolkit/popup_menu.h"
#include "toolkit/shape.h"
#include "toolkit/surface.h"

#include <gtest/gtest.h>

TEST(Window, MovesOnlyAsFarAsItMustToStayWholeOnTheScreen)
{
    constexpr tk::Twips px = tk::pixel; // The screen is 1280 x 900.
    tk::Window window(
        {.caption = "", .place = tk::Point{1100 * px, 600 * px}, .clientSize = {300 * px, 200 * px}});
    // 1100 + 300 passes the right edge at 1280, so the left edge moves back to 980; 600 + 200 fits
    // into 900, so the top stays.
    EXPECT_EQ(window.surface().geometry(), QRect(980, 600, 300, 200));
    window.setClientHeight(450 * px);
    EXPECT_EQ(window.surface().geometry(), QRect(980, 450, 300, 450));

    // Wherever the player has dragged it, only its lower edge can make a growing window move.
    const std::pair<QPoint, QPoint> places[] = {
        {{1200, 100}, {1200, 100}}, {{300, 21}, {300, 21}}, {{-100, 451}, {-100, 450}}};
    for (const auto& [dragged, grown] : places) {
        // Back to 200 first, so that each round really grows the window.
        window.setClientHeight(200 * px);
        window.surface().setGeometry({dragged, QSize(300, 200)});
        window.setClientHeight(450 * px);
        EXPECT_EQ(window.surface().geometry(), QRect(grown, QSize(300, 450)));
    }
}

TEST(Window, IsSilentAndHoldsNoGraphicOnceAnyOfItsMembersIsGone)
{
    // Each statement builds a temporary that dies at its semicolon, while the window lives on.
    const std::function<void(tk::Window&)> makeAndDestroy[] = {
        [](tk::Window& window) { tk::Shape(window, {}); },
        [](tk::Window& window) { tk::Button(window, {}); },
        [](tk::Window& window) { tk::PopupMenu(window, ""); },
    };
    for (const auto& loseMember : makeAndDestroy) {
        tk::Window window({.caption = "", .clientSize = {1500, 1500}});
        // Still alive at the check below, so its own destruction cannot be what empties the list.
        const tk::Shape survivor(window, {});
        window.onCloseRequest = [] { ADD_FAILURE() << "a handler ran"; };
        loseMember(window);
        EXPECT_TRUE(window.surface().graphics().empty());
        window.surface().close();
    }
}
