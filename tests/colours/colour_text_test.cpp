/*
 * Checks both directions of the stored colour text: reading it into a colour for display, and
 * writing three channel texts back as one.
 */
#include "colours/colour_text.h"

#include <gtest/gtest.h>

TEST(ColourText, AGameWindowReadsTheFirstThreeParts)
{
    // Halves round to the even neighbour, 12.5 to 12 and 13.5 to 14, and 300 is capped at 255.
    const std::pair<const char*, tk::Colour> cases[] = {
        {"237-28-36", {237, 28, 36}}, {"10-11-12-99", {10, 11, 12}}, {"250 - 251 - +252", {250, 251, 252}},
        {"12.5-13.5-0", {12, 14, 0}}, {"300-0-0", {255, 0, 0}},
    };
    for (const auto& [text, colour] : cases)
        EXPECT_TRUE(displayColour(text, '.') == colour) << text;
    EXPECT_TRUE(displayColour("13,5-0-0", ',') == (tk::Colour{14, 0, 0}));

    for (const char* text :
         {"", "10-10", "10-10-", "10--10", "-10-10-10", "10-x-10", "40000-0-0", "13,5-0-0"})
        EXPECT_FALSE(displayColour(text, '.')) << text;
}

TEST(ColourText, IsWrittenInItsShortestPlainForm)
{
    const std::string tiny = "0." + std::string(300, '0') + "1";
    // Fifteen significant digits are kept, so 254.9999999999999 becomes 255. A one after 400 zeros
    // is too small for a double and reads as 0.
    const std::pair<ChannelTexts, std::string> cases[] = {
        {{"0250", "", "abc"}, "250-0-0"},
        {{" 12", "7abc", "12.50"}, "12-7-12.5"},
        {{"-0", "0.00001", "+100"}, "0-0.00001-100"},
        {{"1.23456789012345678", "254.9999999999999", "0.1"}, "1.23456789012346-255-0.1"},
        {{tiny, "0." + std::string(400, '0') + "1", "255"}, tiny + "-0-255"},
    };
    for (const auto& [channels, text] : cases)
        EXPECT_EQ(iColorText(channels, '.'), text);
    // Input is read with a point only, so "12,5" gives 12; the separator matters for the output.
    EXPECT_EQ(iColorText({"12.5", "12,5", "0"}, ','), "12,5-12-0");
}
