#pragma once

#include <cstdint>

namespace tk {

/// The unit of every place and size: a fifteenth of a logical pixel, a twentieth of a point.
using Twips = int;

inline constexpr Twips pixel = 15;

/// What a window's outer height has more than its client area.
inline constexpr Twips frameHeight = 420;

struct Point {
    Twips x = 0, y = 0;
};

struct Size {
    Twips width = 0, height = 0;
};

struct Rect {
    Twips left = 0, top = 0, width = 0, height = 0;

    bool operator==(const Rect&) const = default;
};

struct Colour {
    std::uint8_t red = 0, green = 0, blue = 0;

    bool operator==(const Colour&) const = default;
};

inline constexpr Colour black{0, 0, 0};
inline constexpr Colour white{255, 255, 255};

/// The font families in use. Each has a free stand-in for the desktops that lack it.
enum class Family { calibri, arial, arialRounded, centuryGothic, comicSans };

struct Font {
    Family family = Family::calibri;
    double points = 12;
};

} // namespace tk
