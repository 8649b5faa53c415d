#pragma once

#include "toolkit/units.h"

/// Where a player points, in twips within each window.
namespace at {

// The menu.
constexpr tk::Point one{1500, 1200}, two{3400, 1200}, about{4800, 800}, help{4800, 1700}, legend{3000, 2450};

// A game window in its welcome layout.
constexpr tk::Point jugar{2280, 1200};
constexpr tk::Point welcomeScoreX{1100, 1900}, welcomeNameX{1100, 2450}, welcomeNameO{3400, 2450};

// A game window in its game layout.
constexpr tk::Point title{2280, 480}, background{45, 45}, newGame{2280, 4900};
constexpr tk::Point changeTurn{1200, 5400}, difficulty = changeTurn, colours{3400, 5400};
constexpr tk::Point scoreX{1100, 5900}, scoreO{3400, 5900}, clear{4260, 5700};
constexpr tk::Point nameX{1100, 6420}, nameO{3400, 6420};

constexpr tk::Point cell(int number)
{
    return {840 + 1440 * ((number - 1) % 3), 1560 + 1200 * ((number - 1) / 3)};
}

// The colour chooser.
constexpr tk::Point fondo{900, 3420}, juego{2500, 3420}, linea{4100, 3420};

constexpr tk::Point box(int channel)
{
    return {4500, 720 + 480 * channel};
}

/// On a scroll bar; by default on its track.
constexpr tk::Point bar(int channel, tk::Twips x = 2300)
{
    return {x, box(channel).y};
}

constexpr tk::Point leftArrow(int channel)
{
    return bar(channel, 680);
}

constexpr tk::Point swatch(int index)
{
    return {360 + 480 * (index % 10), 2400 + 480 * (index / 10)};
}

} // namespace at
