// A UTC clock that can be set from a daytime server (RFC 867) and then runs on with real time.
#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Routine.h"

namespace Dorvu {

class TimeManager {
public:
    // Its reply must hold "yy-MM-dd HH:mm:ss" from the eighth character on.
    static inline std::string serverHost = "time.nist.gov";
    static inline int serverPort = 13;

    // By the device's clock until a fetch has succeeded.
    static engine::DateTime UtcNow();
    // Starts a fetch and returns at once. One that fails changes nothing and says nothing.
    static engine::RoutineHandle InitializeTime();

private:
    static engine::Routine GetUtcTimeAsync();
    static void TakeReading(engine::DateTime now);

    static inline std::optional<engine::DateTime> _utcStartTime;  // when the game began
};

}  // namespace Dorvu
