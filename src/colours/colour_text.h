#pragma once

#include "toolkit/units.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

// A colour text is red, green and blue in decimal, joined by "-": "237-28-36".

inline constexpr int channelCount = 3;
inline constexpr int channelMaximum = 255;

/// The texts of red, green and blue.
using ChannelTexts = std::array<std::string, channelCount>;

/// The first three parts of a colour text; nothing if it has fewer.
std::optional<ChannelTexts> splitColourText(std::string_view text);

/// The colour that a game window shows for a colour text; nothing if it cannot be read.
std::optional<tk::Colour> displayColour(std::string_view text, char decimalSeparator);

/// Writes the colour text for three channel texts: the leading number of each, in its shortest plain form.
std::string iColorText(const ChannelTexts& channels, char decimalSeparator);
