/*
 * Checks where the settings are kept, and that seeds lying close together still give draws even
 * enough to pick cells by.
 */
#include "toolkit/machine.h"

#include <QDir>
#include <gtest/gtest.h>

#include <array>

TEST(SettingsPath, IsInTheUsersConfigurationFolder)
{
    // Kept so that the last line can put it back; the first check needs the variable set on entry.
    const QByteArray configured = qgetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(tk::settingsPath(), configured.toStdString() + "/tictactoe-parvanel/TicTacToe.txt");

    qunsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(tk::settingsPath(),
              QDir::homePath().toStdString() + "/.config/tictactoe-parvanel/TicTacToe.txt");
    qputenv("XDG_CONFIG_HOME", configured);
}

TEST(RandomDraw, CloseSeedsPickCellsEvenlyAndIndependently)
{
    constexpr int draws = 8100;
    for (const std::uint64_t step : {1, 150, 150'000'000}) {
        // Counting pairs of successive picks shows runs as well as bias.
        std::array<int, 81> pairs{};
        const auto pick = [&](int n) { return int(tk::firstDraw(1'700'000'000'000 + n * step) * 9); };
        for (int n = 0; n < draws; ++n)
            ++pairs.at(pick(n) * 9 + pick(n + 1));
        // Each of the 81 pairs is due 100 times with a spread of about 10, so 45 leaves ample room
        // for chance.
        for (const int count : pairs)
            EXPECT_NEAR(count, draws / 81, 45) << "seeds " << step << " apart";
    }
}
