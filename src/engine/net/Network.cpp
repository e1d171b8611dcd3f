/*
 * Runs HTTP downloads and raw TCP reads side by side on one libcurl multi handle, and judges from
 * the device's interfaces whether there is a network. Both kinds of request become a Transfer in
 * the list that the Transfers system holds, and the caller gets the future of its promise. Nothing
 * advances between frames: BeforeUpdate lets libcurl work, hands finished messages to their
 * transfers, polls each one for socket data and its time limit, then drops those that are settled.
 */
#include "engine/net/Network.h"

#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <array>
#include <chrono>
#include <list>

#include "engine/core/System.h"

namespace engine {
namespace {

using WallClock = std::chrono::steady_clock;

constexpr long MostRedirects = 8;

// One request, from its start until it has delivered its outcome.
class Transfer {
public:
    Transfer(CURLM* pool, const std::string& url, TransferLimits limits, bool rawTcp)
        : pool(pool), easy(curl_easy_init()), limits(limits), rawTcp(rawTcp) {
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        // BeforeUpdate reads this pointer back to find the transfer that a message belongs to.
        curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        if (rawTcp) {
            // libcurl stops once connected and sends no request; ReadSocket then takes the bytes
            // from the connection itself.
            curl_easy_setopt(easy, CURLOPT_CONNECT_ONLY, 1L);
            curl_easy_setopt(easy, CURLOPT_PROXY, "");
        } else {
            curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
            curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MostRedirects);
            // Turns a status of 400 or above into an error code, so an error page is never
            // delivered as the body.
            curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
            curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Write);
            curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        }
        curl_multi_add_handle(pool, easy);
    }
    // This also rules out moving, which matters because libcurl keeps the object's address.
    Transfer(const Transfer&) = delete;
    ~Transfer() {
        // The handle must leave the pool before it is freed.
        curl_multi_remove_handle(pool, easy);
        curl_easy_cleanup(easy);
    }

    Future<std::string> Outcome() const { return promise.GetFuture(); }

    // For a raw connection this only means that it has been made.
    void OnLibraryDone(CURLcode code) {
        if (code != CURLE_OK) {
            promise.Fail(curl_easy_strerror(code));
        } else if (rawTcp) {
            // The promise stays open; from now on Poll reads the socket.
            connected = true;
        } else {
            promise.Resolve(std::move(received));
        }
    }

    // The clock runs from construction, so connecting and stalled frames count toward the limit.
    void Poll() {
        if (connected) ReadSocket();
        const std::chrono::duration<float> elapsed = WallClock::now() - started;
        if (elapsed.count() > limits.seconds) promise.Fail("The transfer timed out");
    }

private:
    // libcurl's item size is always 1, so the third argument is the byte count. Returning anything
    // else than that count makes libcurl abort the transfer.
    static std::size_t Write(char* data, std::size_t, std::size_t size, void* transfer) {
        return static_cast<Transfer*>(transfer)->Append(data, size) ? size : 0;
    }

    bool Append(const char* data, std::size_t size) {
        // A reply of exactly the limit passes. A chunk that would cross it is not stored even in
        // part.
        if (received.size() + size > limits.bytes) {
            promise.Fail("The reply is too long");
            return false;
        }
        received.append(data, size);
        return true;
    }

    void ReadSocket() {
        std::array<char, 4096> buffer;
        std::size_t size = 0;
        CURLcode code = CURLE_OK;
        do {
            // Reads until the socket has nothing more for now, which is CURLE_AGAIN and leaves the
            // rest to a later frame, or until zero bytes with CURLE_OK, which means that the
            // server has closed.
            code = curl_easy_recv(easy, buffer.data(), buffer.size(), &size);
        } while (code == CURLE_OK && size > 0 && Append(buffer.data(), size));

        if (code == CURLE_OK) {
            promise.Resolve(std::move(received));
        } else if (code != CURLE_AGAIN) {
            promise.Fail(curl_easy_strerror(code));
        }
    }

    // Shared by all transfers and not owned here, unlike the easy handle.
    CURLM* pool;
    CURL* easy;
    TransferLimits limits;
    bool rawTcp, connected = false;
    WallClock::time_point started = WallClock::now();
    std::string received;
    Promise<std::string> promise;
};

class Transfers : public System {
public:
    Transfers() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        pool = curl_multi_init();
    }

    Future<std::string> Begin(const std::string& url, TransferLimits limits, bool rawTcp) {
        // A list never relocates its elements, so the addresses given to libcurl stay valid as
        // others come and go.
        return running.emplace_back(pool, url, limits, rawTcp).Outcome();
    }

    void BeforeUpdate() override {
        if (running.empty()) return;
        int count = 0;
        curl_multi_perform(pool, &count);
        // A message does not survive the removal of its handle, so no transfer is destroyed inside
        // this loop.
        while (const CURLMsg* message = curl_multi_info_read(pool, &count)) {
            Transfer* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            if (message->msg == CURLMSG_DONE) transfer->OnLibraryDone(message->data.result);
        }
        // After the messages, so that a connection made in this frame is read at once.
        for (Transfer& transfer : running) transfer.Poll();
        running.remove_if([](const Transfer& transfer) { return transfer.Outcome().IsDone(); });
    }

private:
    CURLM* pool;
    std::list<Transfer> running;
};

bool IsOnline(const ifaddrs& device) {
    // An interface may be listed without an address, hence the null test before the family is
    // read.
    const bool hasAddress =
        device.ifa_addr && (device.ifa_addr->sa_family == AF_INET || device.ifa_addr->sa_family == AF_INET6);
    return hasAddress && (device.ifa_flags & IFF_RUNNING) && !(device.ifa_flags & IFF_LOOPBACK);
}

// Goes by the start of the name: wwan0 counts as a modem, wlan0 does not.
bool IsModem(std::string_view deviceName) {
    return deviceName.starts_with("rmnet") || deviceName.starts_with("ccmni") || deviceName.starts_with("ww");
}

}  // namespace

Reachability Network::Reach() {
    if (simulatedReach) return *simulatedReach;
    ifaddrs* devices = nullptr;
    if (getifaddrs(&devices) != 0) return Reachability::NotReachable;
    Reachability best = Reachability::NotReachable;
    // Stops at the first local network, so a modem listed later cannot replace it; a modem listed
    // earlier is overwritten by it.
    for (const ifaddrs* device = devices; device && best != Reachability::LocalNetwork; device = device->ifa_next) {
        if (IsOnline(*device))
            best = IsModem(device->ifa_name) ? Reachability::CarrierData : Reachability::LocalNetwork;
    }
    freeifaddrs(devices);
    return best;
}

Future<std::string> Network::ReceiveTcp(const std::string& host, int port, TransferLimits limits) {
    // The scheme only gets the address past the library: nothing is sent.
    return GetSystem<Transfers>().Begin("http://" + host + ":" + std::to_string(port), limits, true);
}

Future<std::string> Network::Download(const std::string& url, TransferLimits limits) {
    return GetSystem<Transfers>().Begin(url, limits, false);
}

}  // namespace engine
