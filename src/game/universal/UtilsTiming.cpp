/*
 * Runs actions after a wait, once or repeatedly, and pools waits and number texts by their number.
 * The plain form of WaitAndDo wraps its action and passes it to the form whose action receives a
 * stop function. The pools are not emptied here, so they grow with each new number.
 */
#include <map>

#include "engine/core/Text.h"
#include "game/universal/Utils.h"

using namespace engine;

namespace Dorvu {
namespace {

constexpr float LargestPaddedTime = 9;

std::map<float, Wait> waitTimePool, waitRealTimePool;
std::map<float, std::string> stringPool, timePool;

// The end of the frame takes precedence over the seconds, and negative seconds mean the next
// frame.
Wait GetWaitType(const WaitOptions& options) {
    if (options.waitEndOfFrame) return Utils::waitFrameEnd;
    if (options.waitSeconds < 0) return NextFrame();
    return Utils::GetWaitFromPool(options.waitSeconds, options.useRealTime);
}

}  // namespace

RandomStream& Utils::systemRandom() {
    static RandomStream stream(Random::Stream().Bits());
    return stream;
}

Routine Utils::WaitAndDo(Action action, WaitOptions options) {
    return WaitAndDo([action = std::move(action)](const Action&) { action(); }, options);
}

Routine Utils::WaitAndDo(std::function<void(Action)> action, WaitOptions options) {
    const Wait wait = GetWaitType(options);
    // Shared, so a stop function that the action has stored can still be called after this routine
    // ends.
    const auto isCancelled = std::make_shared<bool>(false);
    Action stop;
    // An action that runs once is handed an empty stop function.
    if (options.repeating) stop = [isCancelled] { *isCancelled = true; };
    const bool limited = options.repeating && options.repeatUntilSeconds != 0;

    // Time is added up from the nominal waits, not measured: waiting 0.5 s with a limit of 2 s
    // counts 0.5, 1, 1.5 and 2, so the action runs four times.
    for (float elapsedTime = options.waitSeconds;; elapsedTime += options.waitSeconds) {
        if (*isCancelled || (limited && !(elapsedTime <= options.repeatUntilSeconds))) break;
        if (!options.waitAfterAction) co_await wait;
        if (action) action(stop);
        if (options.waitAfterAction) co_await wait;
        if (!options.repeating) break;
    }
}

const Wait& Utils::GetWaitFromPool(float waitSeconds, bool useRealTime) {
    auto& pool = useRealTime ? waitRealTimePool : waitTimePool;
    // References to map entries stay valid as the map grows, so callers may hold on to the result.
    return pool.try_emplace(waitSeconds, useRealTime ? RealSeconds(waitSeconds) : Seconds(waitSeconds)).first->second;
}

const std::string& Utils::GetStringFromPool(float number, bool isTime, const std::optional<std::string>& customText) {
    const bool padded = isTime && number <= LargestPaddedTime;
    const auto [entry, isNew] = (padded ? timePool : stringPool).try_emplace(number);
    // With isTime, 7 becomes "07" and 12 stays "12". Custom text counts only when the number first
    // enters its pool.
    if (isNew) entry->second = customText.value_or((padded ? "0" : "") + FormatShortest(number));
    return entry->second;
}

}  // namespace Dorvu
