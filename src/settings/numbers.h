#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

/// The whole-text reading: a number with an optional sign and fraction and nothing but blanks around it,
/// rounded. Nothing for any other text, or for a number that 16 bits cannot hold.
std::optional<std::int16_t> readWholeText(std::string_view text, char decimalSeparator);

/// The leading-number reading: the number with which a text begins, or 0. Blanks, tabs and line feeds are
/// skipped anywhere, and the decimal point is always ".".
double readLeadingNumber(std::string_view text);

/// The nearest whole number; for a half, the even neighbour.
double roundToEven(double number);
