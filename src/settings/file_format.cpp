#include "settings/file_format.h"

#include "settings/numbers.h"
#include "toolkit/platform.h"

#include <array>
#include <vector>

namespace {

/// Lines 1 to 8, which hold their values as they stand. Line 9 is the level.
constexpr std::array textLines{
    &Module1::fondoSolo, &Module1::fondoTTT, &Module1::juegoSolo, &Module1::juegoTTT,
    &Module1::lineaSolo, &Module1::lineaTTT, &Module1::jugador1,  &Module1::jugador2,
};

constexpr std::string_view lineEnd = "\r\n";

/// Takes a line off the front of `rest`. It ends at CR or CR LF; an LF alone is an ordinary character.
std::string_view takeLine(std::string_view& rest)
{
    const std::string_view line = rest.substr(0, rest.find('\r'));
    rest.remove_prefix(line.size());
    if (!rest.empty())
        rest.remove_prefix(rest.starts_with(lineEnd) ? lineEnd.size() : 1);
    return line;
}

} // namespace

Module1 parseSettings(std::string_view bytes, char decimalSeparator)
{
    std::string_view rest = bytes;
    std::vector<std::string_view> List1; // the line buffer; a missing line is empty
    while (List1.size() <= textLines.size())
        List1.push_back(takeLine(rest));

    const auto nivel = readWholeText(List1.back(), decimalSeparator);
    if (!nivel || bytes.size() - rest.size() >= settingsSizeLimit)
        return {};

    Module1 record{.nivel = *nivel};
    for (std::size_t line = 0; line < textLines.size(); ++line)
        record.*textLines[line] = tk::fromAnsi(List1[line]);
    return record;
}

std::string formatSettings(const Module1& record)
{
    std::string text;
    for (const auto value : textLines)
        text.append(record.*value).append(lineEnd);
    return tk::toAnsi(text.append(std::to_string(record.nivel)).append(lineEnd));
}
