/*
 * Pins down two number readers with tables of text and expected value. readWholeText is strict: it
 * gives a rounded whole number within 16 bits or nothing. readLeadingNumber is lenient: it takes
 * what it can from the front and falls back to 0.
 */
#include "settings/numbers.h"

#include <gtest/gtest.h>

#include <string>

TEST(WholeText, ReadsANumberWithBlanksSignAndFraction)
{
    // Halves go to the even neighbour: 12.5 gives 12 but 13.5 gives 14, and -0.5 gives 0.
    const std::pair<std::string, int> cases[] = {
        {"3", 3},         {"  4 ", 4},        {"+7", 7},
        {"-2", -2},       {"007", 7},         {"12.5", 12},
        {"13.5", 14},     {"-0.5", 0},        {"-1.5", -2},
        {"2.51", 3},      {".6", 1},          {"5.", 5},
        {"32767", 32767}, {"-32768", -32768}, {"0." + std::string(400, '0') + "1", 0},
    };
    for (const auto& [text, number] : cases)
        EXPECT_EQ(readWholeText(text, '.'), number) << text;
}

TEST(WholeText, RefusesAnythingElse)
{
    // The range is checked after rounding: 32767.5 would become 32768, one too many.
    for (const std::string text :
         {"",      " ",   "+",   "-",    ".",    "+-1", "tres", "12x",   "2 5",    "3\n",
          "1.2.3", "1,5", "1e2", "&H10", "0x10", "$5",  "nan",  "32768", "-32769", "32767.5"})
        EXPECT_EQ(readWholeText(text, '.'), std::nullopt) << text;
    EXPECT_EQ(readWholeText(std::string(400, '9'), '.'), std::nullopt);
}

TEST(WholeText, FollowsTheUsersDecimalSeparator)
{
    EXPECT_EQ(readWholeText("13,5", ','), 14);
    EXPECT_EQ(readWholeText("13.5", ','), std::nullopt);
}

TEST(LeadingNumber, ReadsAsFarAsItCanAndNeverFails)
{
    // Blanks, tabs and line ends are skipped even between digits, so "2 5" is 25. Reading stops at
    // the first character that does not fit.
    const std::pair<std::string, double> cases[] = {
        {"", 0},      {"abc", 0},       {"-", 0},     {"7abc", 7},      {" 12", 12},
        {"2 5", 25},  {"1\t2\n3", 123}, {"12,5", 12}, {"12.5.7", 12.5}, {"- 0.2", -0.2},
        {"+.5", 0.5}, {"1e2", 1},       {"0x10", 0},  {"inf", 0},
    };
    for (const auto& [text, number] : cases)
        EXPECT_EQ(readLeadingNumber(text), number) << text;
    EXPECT_GT(readLeadingNumber(std::string(400, '9')), 1e300);
    EXPECT_EQ(readLeadingNumber(std::string(400, '0') + "9"), 9);
}
