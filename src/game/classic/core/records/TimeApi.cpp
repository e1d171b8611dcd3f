#include "game/classic/core/records/TimeApi.h"

#include "engine/core/Text.h"
#include "engine/storage/Prefs.h"

using namespace engine;

namespace {

// The stored number holds ticks in its low 62 bits. The top bit marks a local time, whose ticks are then those of UTC,
// so that it still names the same moment in another zone.
constexpr std::int64_t LocalBit = INT64_MIN, TickBits = (std::int64_t{1} << 62) - 1;

}  // namespace

void TimeApi::SaveTime(std::string_view key, DateTime dateTime) {
    Prefs::SetString(key, std::to_string((Clock::ToUtc(dateTime).ticks & TickBits) | LocalBit));
}

DateTime TimeApi::LoadTime(std::string_view key) {
    const std::optional<std::int64_t> stored = ParseInt64(Prefs::GetString(key));
    if (!stored || (*stored & TickBits) > DateTime::MaxTicks) return GetTimeNow();
    const DateTime time{*stored & TickBits};
    return *stored & LocalBit ? Clock::ToLocal(time) : time;
}

TimeSpan TimeApi::GetElapsedTimeFromSave(std::string_view key) {
    const DateTime saved = LoadTime(key);
    return GetTimeNow() - saved;
}

TimeSpan TimeApi::GetRemainingTimeFromSave(std::string_view key, TimeSpan duration) {
    return duration - GetElapsedTimeFromSave(key);
}
