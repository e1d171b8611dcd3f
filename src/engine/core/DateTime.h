// Dates and spans of the calendar, exact to 100 ns ticks, and the replaceable clock that tells them.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct TimeSpan {
    static constexpr std::int64_t TicksPerMillisecond = 10'000, TicksPerSecond = 1000 * TicksPerMillisecond,
                                  TicksPerMinute = 60 * TicksPerSecond, TicksPerHour = 60 * TicksPerMinute,
                                  TicksPerDay = 24 * TicksPerHour;

    std::int64_t ticks = 0;

    // Rounds to whole milliseconds.
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
    static TimeSpan FromDays(double days) { return FromHours(days * 24); }

    // The fields of a clock face; all are negative for a negative span.
    int Days() const { return static_cast<int>(ticks / TicksPerDay); }
    int Hours() const { return static_cast<int>(ticks / TicksPerHour % 24); }
    int Minutes() const { return static_cast<int>(ticks / TicksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(ticks / TicksPerSecond % 60); }
    int Milliseconds() const { return static_cast<int>(ticks / TicksPerMillisecond % 1000); }
    double TotalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }
    double TotalDays() const { return static_cast<double>(ticks) / TicksPerDay; }

    TimeSpan operator+(TimeSpan other) const { return {ticks + other.ticks}; }
    TimeSpan operator-(TimeSpan other) const { return {ticks - other.ticks}; }
    auto operator<=>(const TimeSpan&) const = default;
};

// A reading of a wall clock. It carries no zone: Clock converts.
struct DateTime {
    // The end of the year 9999.
    static constexpr std::int64_t MaxTicks = 3'652'059 * TimeSpan::TicksPerDay - 1;

    std::int64_t ticks = 0;  // since the start of the year 1

    // None for a date that does not exist.
    static std::optional<DateTime> From(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static DateTime FromUnixSeconds(std::int64_t seconds);
    // Exactly "2026-03-01".
    static std::optional<DateTime> ParseDate(std::string_view text);

    int Year() const;
    int Month() const;
    int Day() const;
    // Sunday is 0.
    int DayOfWeek() const { return static_cast<int>((ticks / TimeSpan::TicksPerDay + 1) % 7); }
    TimeSpan TimeOfDay() const { return {ticks % TimeSpan::TicksPerDay}; }
    // The midnight before.
    DateTime Date() const { return *this - TimeOfDay(); }
    DateTime AddDays(int days) const { return {ticks + days * TimeSpan::TicksPerDay}; }
    std::int64_t UnixSeconds() const;
    std::string DateText() const;  // 2026-03-01
    std::string Text() const;      // 2026-03-01 15:00:00

    DateTime operator+(TimeSpan span) const { return {ticks + span.ticks}; }
    DateTime operator-(TimeSpan span) const { return {ticks - span.ticks}; }
    TimeSpan operator-(DateTime other) const { return {ticks - other.ticks}; }
    auto operator<=>(const DateTime&) const = default;
};

class Clock {
public:
    static DateTime UtcNow();
    static DateTime LocalNow() { return ToLocal(UtcNow()); }
    static DateTime ToLocal(DateTime utc);
    static DateTime ToUtc(DateTime local);

    // Leaves the machine's clock for one that reads "2026-03-01T15:00:00+03:00" now and moves with the game's
    // unscaled time. False for any other form.
    static bool Set(std::string_view localTimeWithOffset);
};

}  // namespace engine
