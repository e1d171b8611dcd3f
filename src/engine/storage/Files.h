// Files and folders. A write leaves either the old file or the new one, whole, whenever it fails or is cut short.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Whatever can fail says so by its result, with the reason in LastError.
class Files {
public:
    enum class Step { Read, CreateFolder, Open, Write, Flush, Rename, Delete };

    // A larger file is refused unread.
    static constexpr std::int64_t MaxReadBytes = std::int64_t{64} << 20;

    // Where the player's progress lives, and the shipped assets. Neither ends in a slash.
    static inline std::string dataFolder;
    static inline std::string assetFolder;

    // Asked before each step; true makes that step fail, as a full or broken disk would.
    static inline std::function<bool(Step step, const std::string& path)> shouldFail;
    // Asked before each call that writes to a file, with the bytes it offers: how many of them the disk takes. Fewer
    // is a short write, none fails the write as a full disk does.
    static inline std::function<std::size_t(const std::string& path, std::size_t offered)> diskRoom;

    static bool Exists(const std::string& path);
    // A regular file, or a link to one.
    static bool IsFile(const std::string& path);
    // Only a regular file (or a link to one) of at most MaxReadBytes is read: a pipe, a device or a folder is refused.
    static std::optional<std::string> Read(const std::string& path);
    // Writes a temporary file of its own beside the path, flushes it and renames it. The folder must exist.
    static bool Write(const std::string& path, std::string_view contents);
    // Adds to the end of a regular file, which it creates when missing; refuses anything else.
    static bool Append(const std::string& path, std::string_view contents);
    static bool Rename(const std::string& from, const std::string& to);
    static bool Delete(const std::string& path);
    // Makes its parents too.
    static bool CreateFolder(const std::string& path);
    // The names of the files and folders directly inside, sorted.
    static std::vector<std::string> List(const std::string& folder);
    // The paths of all files below, relative to the folder, sorted.
    static std::vector<std::string> ListTree(const std::string& folder);
    // Renames whatever is at the path (a file that could not be understood, a pipe, a folder) to an unused name
    // ending in ".unreadable".
    static bool SetAside(const std::string& path);

    static const std::string& LastError();
};

}  // namespace engine
