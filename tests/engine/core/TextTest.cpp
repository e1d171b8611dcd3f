/*
 * Checks number formatting and parsing against exact strings, then the game clock and date
 * parsing.
 */
#include "engine/core/Text.h"

#include <gtest/gtest.h>

#include "engine/core/App.h"
#include "engine/core/DateTime.h"
#include "support/Harness.h"

using namespace engine;

TEST(Text, NumberFormats) {
    // Halves round away from zero, and a result that rounds to zero loses its minus sign. The
    // float 1.005f lies slightly below 1.005, so "1.01" shows that rounding goes by its short
    // decimal form.
    const std::pair<std::string, std::string> cases[] = {{FormatGrouped(-1234567), "-1,234,567"},
                                                         {FormatGrouped(-999), "-999"},
                                                         {FormatFixed(2.5, 0), "3"},
                                                         {FormatFixed(-0.2, 0), "0"},
                                                         {FormatFixed(1.005f, 2), "1.01"},
                                                         {FormatTrimmed(2.5, 2), "2.5"},
                                                         {FormatTrimmed(100, 2), "100"},
                                                         {FormatShortest(0.1f), "0.1"},
                                                         {FormatShortest(1e5f), "100000"}};
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
    for (const char* bad : {"", "1x", "1.5", "99999999999"}) EXPECT_FALSE(ParseInt(bad)) << bad;
    EXPECT_EQ(ParseInt(" -12 "), -12);
    // The separator follows the system language at the time of the call.
    App::systemLanguage = "Turkish";
    EXPECT_EQ(FormatGrouped(1234567), "1.234.567");
}

// Two seconds after 23:59:59 on 28 February of a leap year it is the 29th locally, while UTC,
// three hours behind, is still on the 28th. Day 2 is a Tuesday, counted from Sunday as 0.
TEST(Clock, MovesWithTheGameAndCrossesLocalMidnight) {
    ASSERT_TRUE(Clock::Set("2028-02-28T23:59:59+03:00"));
    test::RunFor(2);
    EXPECT_EQ(Clock::LocalNow().Text(), "2028-02-29 00:00:01");
    EXPECT_EQ(Clock::UtcNow().Text(), "2028-02-28 21:00:01");
    EXPECT_EQ(Clock::LocalNow().DayOfWeek(), 2);
    EXPECT_EQ(DateTime::ParseDate("1970-01-01")->ticks, 621355968000000000);
    for (const char* bad : {"2026-02-29", "2026-2-01", "2026-02-01 "}) EXPECT_FALSE(DateTime::ParseDate(bad)) << bad;
    // The fraction is 456.7 ms, which is rounded, not cut off.
    EXPECT_EQ(TimeSpan::FromSeconds(83.4567).Milliseconds(), 457);
}
