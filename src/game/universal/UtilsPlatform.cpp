/*
 * Answers questions about the device and its network, turns Android folder addresses into file
 * paths, fetches textures and releases finished loads. Fetching runs as a detached routine that
 * reports through a promise, so the caller gets its future at once. The system's level is read
 * once and then kept in a variable shared by all calls.
 */
#include <algorithm>
#include <charconv>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/net/Network.h"
#include "engine/platform/Platform.h"
#include "engine/render/Texture.h"
#include "engine/storage/Loader.h"
#include "game/universal/Utils.h"

using namespace engine;

namespace Dorvu {
namespace {

constexpr std::string_view TreeAddress = "content://com.android.externalstorage.documents/tree/";
// It cannot be 0, which is a real answer on systems other than Android.
constexpr int NotRead = -1;

int _androidSDKLevel = NotRead;

std::string Unescape(std::string_view text) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char* digits = text.data() + i + 1;
        unsigned char code = 0;
        // Both characters must be hex digits: "%3A" becomes ":", while "%4z" stays as it is.
        if (text[i] == '%' && i + 2 < text.size() && std::from_chars(digits, digits + 2, code, 16).ptr == digits + 2) {
            result += static_cast<char>(code);
            i += 2;
        } else {
            result += text[i];
        }
    }
    return result;
}

// From the first mark to the next, or to the end; empty without one.
std::string_view BetweenMarks(std::string_view text, std::string_view mark) {
    const std::size_t first = text.find(mark);
    if (first == std::string_view::npos) return {};
    text.remove_prefix(first + mark.size());
    return text.substr(0, text.find(mark));
}

std::string_view WithoutDocument(std::string_view folder) {
    // Without "/document" rfind gives npos, and the folder is returned whole.
    return folder.substr(0, folder.rfind("/document"));
}

// Both parameters are taken by value because the routine outlives the call that starts it.
Routine FetchTexture(std::string url, Promise<TexturePtr> promise) {
    const Future<std::string> download = Network::Download(url);
    co_await download.Finished();
    std::optional<PixelBuffer> pixels = download.Error() ? std::nullopt : PixelBuffer::Decode(download.Result());
    if (!pixels) {
        Log::Warning("Failed to load texture from {} — {}", url, download.Error().value_or("The reply is no picture"));
    }
    // A failure resolves the promise too, with null, or whoever awaits it would never go on.
    promise.Resolve(pixels ? Texture::Create(std::move(*pixels)) : nullptr);
}

}  // namespace

// A replacement must be set before the first GetSDKLevel, whose answer is kept.
std::function<int()> Utils::readSDKLevel = Platform::AndroidApiLevel;

bool Utils::IsConnectedToInternet() {
    return Network::Reach() != Reachability::NotReachable;
}

int Utils::GetSDKLevel() {
    if (_androidSDKLevel == NotRead) _androidSDKLevel = readSDKLevel();
    return _androidSDKLevel;
}

std::string Utils::ResolveAndroidFolderPath(const std::string& uri) {
    const std::string address = Unescape(uri);
    std::string path;
    if (!address.starts_with(TreeAddress)) {
        path = Replace(std::filesystem::absolute(address).lexically_normal().string(), "\\", "/");
        Log::Info("Resolved URI: {}", path);
    } else if (Contains(address, "primary:")) {
        // "primary:Music/document/primary:Music" yields "Music/document/" between the marks, then
        // "Music", and so "/storage/emulated/0/Music".
        path = fmt::format("/storage/emulated/0/{}", WithoutDocument(BetweenMarks(address, "primary:")));
        Log::Info("Resolved primary path: {}", path);
    } else {
        const std::string_view tree = BetweenMarks(address, "tree/");
        // The volume's name stands before the colon: "1A2B-3C4D:Movies" becomes
        // "/storage/1A2B-3C4D/Movies".
        path = fmt::format("/storage/{}/{}", tree.substr(0, tree.find(':')), WithoutDocument(BetweenMarks(tree, ":")));
        Log::Info("Resolved external path: {}", path);
    }
    return path;
}

Future<TexturePtr> Utils::GetRemoteTexture(const std::string& url) {
    const Promise<TexturePtr> promise;
    StartDetached(FetchTexture(url, promise));
    return promise.GetFuture();
}

Routine Utils::ReleaseAllAsyncOperations(Action callback) {
    for (const LoadHandle& handle : Loader::Handles()) {
        if (!handle.IsDone() || (handle.Succeeded() && handle.IsInstantiation())) break;
        // Failed loads are passed over without a release and do not end the loop.
        if (handle.Succeeded()) handle.Release();
    }
    // The callback comes a frame later, even when the loop stopped early.
    co_await NextFrame();
    if (callback) callback();
}

}  // namespace Dorvu
