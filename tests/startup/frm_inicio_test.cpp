/*
 * Follows the splash window on the manual clock, from launch until it hands over to the menu. The
 * first test compares colours after each 30 ms tick with formulas for the fading label and the two
 * growing bars. The second shows that input changes nothing and that the handover comes at exactly
 * 1730 ms.
 */
#include "support/program_test.h"

#include <QTest>

using Splash = ProgramTest;

TEST_F(Splash, AnimatesTickForTick)
{
    launch();
    EXPECT_EQ(splash.surface().geometry(), QRect(379, 301, 521, 297));
    EXPECT_EQ(splash.colourAt({1260, 540}), tk::black) << "the logo";

    for (int tick = 1; tick <= 45; ++tick) {
        SCOPED_TRACE(tick);
        clock.advance(30ms);
        // Fades by 10 a tick and reaches black at tick 25; max keeps later ticks from wrapping
        // around in eight bits.
        const auto grey = std::uint8_t(std::max(0, 250 - 10 * tick));
        EXPECT_EQ(splash.surface().labelAt({200, 180})->colour(), (tk::Colour{grey, grey, grey}));

        const tk::Colour bar = tick < 35 ? tk::Colour{64, 64, 64} : tk::Colour{20, 20, 20};
        // A pixel is 15 twips, so the two points are the bar's last pixel and the first one past
        // it. At tick 1 the bottom is 135: 120 is bar and 135 is still white.
        if (const tk::Twips bottom = 15 + 120 * tick; tick < 27) {
            EXPECT_EQ(splash.colourAt({700, bottom - 15}), bar);
            EXPECT_EQ(splash.colourAt({700, bottom}), tk::white);
        }
        if (const tk::Twips left = 7800 - 200 * tick; tick < 34) {
            EXPECT_EQ(splash.colourAt({left, 3500}), bar);
            EXPECT_EQ(splash.colourAt({left - 15, 3500}), tk::white);
        }
        EXPECT_EQ(splash.colourAt({7700, 3500}), bar);
        EXPECT_EQ(splash.colourAt({700, 3500}) == tk::black, tick >= 35) << "the crossing square";
    }
}

TEST_F(Splash, IsDeafToInputAndHandsOverAfter1730Milliseconds)
{
    launch();
    // The splash's window type is what keeps it off the taskbar.
    EXPECT_EQ(splash.surface().windowType(), Qt::SplashScreen);
    EXPECT_TRUE(
        splash.surface().windowFlags().testFlags(Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus));
    QTest::mouseClick(splash.surface().windowHandle(), Qt::LeftButton);
    splash.key(Qt::Key_Escape);
    splash.close();

    // Stopping one millisecond short pins the moment of the handover from both sides.
    clock.advance(1729ms);
    EXPECT_TRUE(splash.isShown());
    EXPECT_FALSE(menu.exists());
    clock.advance(1ms);
    EXPECT_FALSE(splash.exists());
    EXPECT_TRUE(menu.isShown());
    EXPECT_TRUE(clock.isIdle());
}
