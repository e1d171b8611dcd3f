// The network: whether there is one, and transfers that run alongside the frames and complete on the main thread.
#pragma once

#include <cstddef>

#include "engine/core/Future.h"

namespace engine {

enum class Reachability { NotReachable, CarrierData, LocalNetwork };

// A transfer that exceeds either fails.
struct TransferLimits {
    float seconds = 30;  // on the wall clock
    std::size_t bytes = 32 << 20;
};

class Network {
public:
    // Judged by the device's interfaces; it does not prove that any server answers.
    static Reachability Reach();
    // Stands in for the device's answer while it is set.
    static inline std::optional<Reachability> simulatedReach;

    // Connects over TCP and gives all that the server sends until it closes the connection.
    static Future<std::string> ReceiveTcp(const std::string& host, int port, TransferLimits limits = {});
    // The body at an http or https address. An error status fails it.
    static Future<std::string> Download(const std::string& url, TransferLimits limits = {});
};

}  // namespace engine
