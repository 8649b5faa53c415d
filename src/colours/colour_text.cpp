/*
 * Converts between colour texts, channels joined by dashes, and colours for the screen. Reading
 * splits the text and fails as a whole if one channel is unreadable; writing takes the leading
 * number of each channel and always gives a text.
 */
#include "colours/colour_text.h"

#include "settings/numbers.h"

#include <algorithm>
#include <charconv>

namespace {

/// A channel rounded to 15 significant digits, without sign, exponent or needless zeros.
std::string plainDecimal(double channel, char decimalSeparator)
{
    constexpr int significantDigits = 15;
    std::array<char, 400> buffer; // The smallest double has 323 zeros after the point.
    char* const begin = buffer.data();
    char* const limit = begin + buffer.size();

    // The comparison is false for NaN as well as for negative numbers, so both become 0.
    double number = channel > 0 ? std::min<double>(channel, channelMaximum) : 0;
    char* end = std::to_chars(begin, limit, number, std::chars_format::general, significantDigits).ptr;
    // Reading the rounded text back and writing it in fixed form drops exponents and rounding
    // noise: 0.30000000000000004 becomes 0.3.
    std::from_chars(begin, end, number);
    end = std::to_chars(begin, limit, number, std::chars_format::fixed).ptr;
    std::replace(begin, end, '.', decimalSeparator);
    return {begin, end};
}

} // namespace

std::optional<ChannelTexts> splitColourText(std::string_view text)
{
    ChannelTexts parts;
    std::size_t start = 0;
    for (std::string& part : parts) {
        // In "10-20-30" the parts start at 0, 3 and 6. In "10-20" the third would start at 6, past
        // the length 5, so the text is rejected. Anything after the last part is ignored.
        if (start > text.size())
            return std::nullopt;
        part = text.substr(start, text.find('-', start) - start);
        start += part.size() + 1;
    }
    return parts;
}

std::optional<tk::Colour> displayColour(std::string_view text, char decimalSeparator)
{
    const auto parts = splitColourText(text);
    if (!parts)
        return std::nullopt;

    std::array<std::uint8_t, channelCount> channels{};
    for (int i = 0; i < channelCount; ++i) {
        const auto value = readWholeText((*parts)[i], decimalSeparator);
        if (!value)
            return std::nullopt;
        // The cap comes before the narrowing, which would turn 300 into 44.
        channels[i] = std::uint8_t(std::min<int>(*value, channelMaximum));
    }
    return tk::Colour{channels[0], channels[1], channels[2]};
}

std::string iColorText(const ChannelTexts& channels, char decimalSeparator)
{
    const auto write = [&](int i) { return plainDecimal(readLeadingNumber(channels[i]), decimalSeparator); };
    return write(0) + '-' + write(1) + '-' + write(2);
}
