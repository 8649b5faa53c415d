/*
 * Reads numbers from text under a strict and a lenient rule, and rounds them. Both readings rest
 * on takeNumber, which shortens the view it is given, so the caller can see what follows the
 * number. The strict reading refuses a remainder other than blanks, while the lenient one ignores
 * it.
 */
#include "settings/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace {

/// Takes an optional sign and digits with at most one `point` among them off the front of `text`.
std::optional<double> takeNumber(std::string_view& text, char point)
{
    const auto take = [&](char wanted) {
        const bool found = text.starts_with(wanted);
        text.remove_prefix(found ? 1 : 0);
        return found;
    };
    const auto takeDigits = [&] {
        const std::string digits(text.substr(0, text.find_first_not_of("0123456789")));
        text.remove_prefix(digits.size());
        return digits;
    };

    // At most one sign is taken, so "+-5" has no digits after its sign and gives nothing.
    const bool negative = !take('+') && take('-');
    const std::string whole = takeDigits();
    const std::string fraction = take(point) ? takeDigits() : "";
    if (whole.empty() && fraction.empty())
        return std::nullopt;

    // from_chars expects "." whatever point is.
    const std::string plain = whole + '.' + fraction;
    double size = 0;
    // Hundreds of digits can make a number too large for a double, or so small that it is 0.
    const bool fits = std::from_chars(plain.data(), plain.data() + plain.size(), size).ec == std::errc{};
    // On a range error size is still 0, which suits a tiny number. A non-zero digit before the
    // point means that the number was too large.
    if (!fits && whole.find_first_not_of('0') != std::string::npos)
        size = std::numeric_limits<double>::infinity();
    return negative ? -size : size;
}

void skipBlanks(std::string_view& text)
{
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
}

} // namespace

std::optional<std::int16_t> readWholeText(std::string_view text, char decimalSeparator)
{
    skipBlanks(text);
    const auto number = takeNumber(text, decimalSeparator);
    skipBlanks(text);
    if (!number || !text.empty())
        return std::nullopt;

    using Limits = std::numeric_limits<std::int16_t>;
    // The range is checked before the cast, which is undefined for values that do not fit. 32767.5
    // rounds to 32768 and is refused.
    const double whole = roundToEven(*number);
    if (whole < Limits::min() || whole > Limits::max())
        return std::nullopt;
    return std::int16_t(whole);
}

double readLeadingNumber(std::string_view text)
{
    std::string packed(text);
    // Removing blanks everywhere makes "1 2 3" read as 123.
    std::erase_if(packed, [](char c) { return c == ' ' || c == '\t' || c == '\n'; });
    std::string_view rest = packed;
    return takeNumber(rest, '.').value_or(0);
}

double roundToEven(double number)
{
    return std::nearbyint(number);
}
