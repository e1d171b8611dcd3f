/*
 * Converts between ticks counted from the year 1 and calendar fields, and tells the time by the
 * machine's clock or by one that was set. Calendar work goes through std::chrono, which counts
 * days from 1970, so DaysBefore1970 bridges the two. Once Clock::Set succeeds, setClock supplies
 * both the time and the zone offset.
 */
#include "engine/core/DateTime.h"

#include <fmt/core.h>

#include <chrono>
#include <ctime>

#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/math/Scalar.h"

namespace engine {
namespace {

constexpr std::int64_t DaysBefore1970 = 719'162;
constexpr std::int64_t UnixEpochTicks = DaysBefore1970 * TimeSpan::TicksPerDay;

// Pairs a moment with the game time at which it was set. Setting 15:00:00+03:00 stores 12:00:00
// and three hours; ten game seconds later UtcNow gives 12:00:10.
struct SetClock {
    DateTime utc;
    TimeSpan offset;
    double gameTime;
};
std::optional<SetClock> setClock;

std::chrono::year_month_day Calendar(DateTime time) {
    return std::chrono::sys_days(std::chrono::days(time.ticks / TimeSpan::TicksPerDay - DaysBefore1970));
}

TimeSpan ZoneOffset(DateTime utc) {
    // A set clock keeps one offset for all dates, with no daylight saving.
    if (setClock) return setClock->offset;
    const std::time_t seconds = utc.UnixSeconds();
    std::tm local{};
    // Gives the offset in force at that very moment, daylight saving included.
    localtime_r(&seconds, &local);
    return {local.tm_gmtoff * TimeSpan::TicksPerSecond};
}

// In the pattern, '9' stands for any digit and '+' for either sign.
bool Matches(std::string_view text, std::string_view pattern) {
    if (text.size() != pattern.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (!(pattern[i] == '9' ? c >= '0' && c <= '9' : c == pattern[i] || (pattern[i] == '+' && c == '-')))
            return false;
    }
    return true;
}

int Digits(std::string_view text, int at, int count = 2) {
    // The result is dereferenced unchecked, so the text must have passed Matches first.
    return *ParseInt(text.substr(at, count));
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    // The limit is in milliseconds, so the multiplication back into ticks cannot overflow.
    constexpr std::int64_t Longest = DateTime::MaxTicks / TicksPerMillisecond;
    return {Clamp(TruncateToInt64(std::round(seconds * 1000)), -Longest, Longest) * TicksPerMillisecond};
}

std::optional<DateTime> DateTime::From(int year, int month, int day, int hour, int minute, int second) {
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    // Ranges are checked before the date is built, since std::chrono's month and day hold only
    // small numbers.
    if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31)) return std::nullopt;
    const auto date = std::chrono::year(year) / month / day;
    // Rejects days that their month lacks, such as 30 February.
    if (!date.ok() || !within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59)) return std::nullopt;
    const std::int64_t days = std::chrono::sys_days(date).time_since_epoch().count();
    // 01:00 on 2 January 1970 is day 1, so (24 + 1) * 3600 = 90000 seconds.
    return FromUnixSeconds(((days * 24 + hour) * 60 + minute) * 60 + second);
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
    return {UnixEpochTicks + seconds * TimeSpan::TicksPerSecond};
}

std::optional<DateTime> DateTime::ParseDate(std::string_view text) {
    if (!Matches(text, "9999-99-99")) return std::nullopt;
    return From(Digits(text, 0, 4), Digits(text, 5), Digits(text, 8));
}

int DateTime::Year() const {
    return static_cast<int>(Calendar(*this).year());
}

int DateTime::Month() const {
    return static_cast<unsigned>(Calendar(*this).month());
}

int DateTime::Day() const {
    return static_cast<unsigned>(Calendar(*this).day());
}

std::int64_t DateTime::UnixSeconds() const {
    return (ticks - UnixEpochTicks) / TimeSpan::TicksPerSecond;
}

std::string DateTime::DateText() const {
    return fmt::format("{:04}-{:02}-{:02}", Year(), Month(), Day());
}

std::string DateTime::Text() const {
    const TimeSpan time = TimeOfDay();
    return fmt::format("{} {:02}:{:02}:{:02}", DateText(), time.Hours(), time.Minutes(), time.Seconds());
}

DateTime Clock::UtcNow() {
    if (setClock) return setClock->utc + TimeSpan::FromSeconds(Time::PreciseUnscaledNow() - setClock->gameTime);
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;
    return {UnixEpochTicks + std::chrono::floor<Ticks>(std::chrono::system_clock::now().time_since_epoch()).count()};
}

DateTime Clock::ToLocal(DateTime utc) {
    return utc + ZoneOffset(utc);
}

DateTime Clock::ToUtc(DateTime local) {
    // The offset depends on the UTC time being sought. The inner lookup takes the local reading
    // for UTC to get an estimate, and the outer one finds the offset at that estimate.
    return local - ZoneOffset(local - ZoneOffset(local));
}

bool Clock::Set(std::string_view text) {
    // Checks the form alone; From then turns down a month 13 or an hour 24. On failure the clock
    // stays as it was.
    if (!Matches(text, "9999-99-99T99:99:99+99:99")) return false;
    const auto local = DateTime::From(Digits(text, 0, 4), Digits(text, 5), Digits(text, 8), Digits(text, 11),
                                      Digits(text, 14), Digits(text, 17));
    if (!local) return false;
    // The sign covers the minutes too: -03:30 is -210 minutes.
    const TimeSpan offset =
        TimeSpan::FromMinutes((Digits(text, 20) * 60 + Digits(text, 23)) * (text[19] == '-' ? -1 : 1));
    setClock = {*local - offset, offset, Time::PreciseUnscaledNow()};
    return true;
}

}  // namespace engine
