// Local date-times in the preference store, and spans measured against the device's clock.
#pragma once

#include "engine/core/DateTime.h"

class TimeApi {
public:
    static engine::DateTime GetTimeNow() { return engine::Clock::LocalNow(); }
    static void SaveTime(std::string_view key, engine::DateTime dateTime);
    // Now, when the key is missing or unreadable.
    static engine::DateTime LoadTime(std::string_view key);

    static engine::TimeSpan GetRemainingTime(engine::DateTime startDate, engine::DateTime endDate) {
        return endDate - startDate;
    }
    static engine::TimeSpan GetElapsedTimeFromSave(std::string_view key);
    static engine::TimeSpan GetRemainingTimeFromSave(std::string_view key, engine::TimeSpan duration);
};
