/*
 * Wraps the POSIX file calls so that failures come back as results with a readable reason. The
 * fallible operations run through Attempt, which gives the test hook its say, runs the step and
 * records the error for the calling thread. Write chains several such steps: it fills a temporary,
 * flushes it and renames it over the target, then clears out leftovers of dead processes. The
 * queries and listings bypass Attempt, so they leave LastError as it was.
 */
#include "engine/storage/Files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>

#include "engine/core/Text.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Each thread has its own, as it has its own errno.
thread_local std::string lastError;
// What went wrong when errno cannot say it.
thread_local std::string problem;

// Runs one step, which sets errno, or the problem, when it gives false.
template <class Operation>
bool Attempt(Files::Step step, const std::string& path, Operation operation) {
    // A default for steps that fail without setting errno, such as one that the hook refuses.
    // Clearing the problem keeps an earlier step's text out of this one's message.
    errno = EIO;
    problem.clear();
    if (!(Files::shouldFail && Files::shouldFail(step, path)) && operation()) return true;
    lastError = path + ": " + (problem.empty() ? std::strerror(errno) : problem);
    return false;
}

// Owns one open file and closes it at the end of its scope. Copying is barred because two owners
// would close the same number twice. Open does not close an earlier file, so call it again only
// after it has failed.
struct Descriptor {
    int value = -1;

    ~Descriptor() {
        if (value >= 0) close(value);
    }
    Descriptor() = default;
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    // Never waits: a pipe without a writer, or without a reader, does not hold the game up.
    bool Open(const std::string& path, int flags) {
        // O_NOCTTY keeps a terminal at this path from becoming the process's controlling one. The
        // mode counts only when O_CREAT makes the file.
        return (value = open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0644)) >= 0;
    }
};

// A pipe would never end and a device may give bytes for ever, so only a regular file is taken.
bool IsRegularFile(int file, std::int64_t* size = nullptr) {
    struct stat status {};
    // Asks about the open descriptor and not the path, so the answer holds for the very file that
    // is then read or written, even if the path is replaced meanwhile.
    if (fstat(file, &status) != 0) return false;
    if (!S_ISREG(status.st_mode)) {
        problem = S_ISDIR(status.st_mode) ? "is a folder, not a file" : "is not a regular file";
        return false;
    }
    if (size) *size = status.st_size;
    return true;
}

// The shift turns bytes into MiB: 64 << 20 gives 64.
std::string TooLarge() {
    return fmt::format("is larger than {} MiB", Files::MaxReadBytes >> 20);
}

bool ReadAll(int file, std::string& contents) {
    std::int64_t size = 0;
    if (!IsRegularFile(file, &size)) return false;
    // Exactly MaxReadBytes still passes. The size serves only for this early refusal and the
    // reservation; the loop below reads until the end, whatever the size said.
    if (size > Files::MaxReadBytes) {
        problem = TooLarge();
        return false;
    }
    contents.reserve(static_cast<std::size_t>(size));
    char buffer[1 << 14];
    for (ssize_t count; (count = read(file, buffer, sizeof buffer)) != 0;) {
        // A signal may interrupt the call before any byte arrives; that is tried again and not
        // taken as a failure.
        if (count < 0 && errno != EINTR) return false;
        if (count > 0) contents.append(buffer, count);
        // It may have grown while being read.
        if (std::cmp_greater(contents.size(), Files::MaxReadBytes)) {
            problem = TooLarge();
            return false;
        }
    }
    return true;
}

bool WriteAll(const std::string& path, int file, std::string_view contents) {
    while (!contents.empty()) {
        // Asked anew on each round with what is left. With 10 bytes and room for 4, the first
        // round writes 4 and the next offers 6. Short writes by the system continue in the same
        // way, and empty contents succeed at once.
        const std::size_t room = Files::diskRoom ? Files::diskRoom(path, contents.size()) : contents.size();
        if (room == 0) {
            errno = ENOSPC;
            return false;
        }
        const ssize_t count = write(file, contents.data(), std::min(room, contents.size()));
        if (count < 0 && errno != EINTR) return false;
        if (count > 0) contents.remove_prefix(count);
    }
    return true;
}

std::string TemporaryPrefix(const std::string& path) {
    return path + ".tmp.";
}

// A name that no other write uses, not even one of another launch on the same folder.
bool OpenTemporary(const std::string& path, Descriptor& file, std::string& temporary) {
    static unsigned sequence = 0;
    for (int tries = 0; tries < 100; ++tries) {
        // For "save.json" in process 812 the first name is "save.json.tmp.812.1". O_EXCL makes the
        // open fail if the name is taken, and only then is the next number tried.
        temporary = fmt::format("{}{}.{}", TemporaryPrefix(path), getpid(), ++sequence);
        if (file.Open(temporary, O_WRONLY | O_CREAT | O_EXCL)) return true;
        if (errno != EEXIST) break;
    }
    // Tells Write that there is nothing to unlink.
    temporary.clear();
    return false;
}

// The temporaries that launches which were killed in mid-write left behind. Those of a live launch stay.
void RemoveStaleTemporaries(const std::string& path) {
    const fs::path file(path);
    const std::string prefix = TemporaryPrefix(file.filename());
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(file.parent_path(), ignored)) {
        const std::string name = entry.path().filename();
        if (!name.starts_with(prefix)) continue;
        const std::string_view rest = std::string_view(name).substr(prefix.size());
        // In "save.json.tmp.812.1" the rest is "812.1" and the writer 812.
        const std::optional<int> writer = ParseInt(rest.substr(0, rest.find('.')));
        // Signal 0 sends nothing and only checks that the process exists. ESRCH alone means it is
        // gone; EPERM would mean that it lives under another user. Zero and negative numbers are
        // kept out because kill takes them for process groups.
        if (writer && *writer > 0 && *writer != getpid() && kill(*writer, 0) != 0 && errno == ESRCH) {
            unlink(entry.path().c_str());
        }
    }
}

// Looks at the link itself, so a dangling link counts as present here, though Exists says false.
bool LinkExists(const std::string& path) {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(path, ignored));
}

}  // namespace

bool Files::Exists(const std::string& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

bool Files::IsFile(const std::string& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

std::optional<std::string> Files::Read(const std::string& path) {
    Descriptor file;
    std::string contents;
    const bool read =
        Attempt(Step::Read, path, [&] { return file.Open(path, O_RDONLY) && ReadAll(file.value, contents); });
    return read ? std::optional(std::move(contents)) : std::nullopt;
}

// The order matters: the bytes are flushed before the rename, so the new name does not appear
// ahead of its contents, and the inner scope closes the file first. If a step fails, the target is
// untouched and the temporary is removed.
bool Files::Write(const std::string& path, std::string_view contents) {
    std::string temporary;
    bool written = false;
    {
        Descriptor file;
        written = Attempt(Step::Open, path, [&] { return OpenTemporary(path, file, temporary); }) &&
                  Attempt(Step::Write, path, [&] { return WriteAll(path, file.value, contents); }) &&
                  Attempt(Step::Flush, path, [&] { return fsync(file.value) == 0; });
    }
    written = written && Rename(temporary, path);
    if (!written && !temporary.empty()) unlink(temporary.c_str());
    if (written) RemoveStaleTemporaries(path);
    return written;
}

// Works on the file in place, without a temporary. The check for a regular file belongs to the
// Open step, so nothing has been written when it refuses.
bool Files::Append(const std::string& path, std::string_view contents) {
    Descriptor file;
    return Attempt(Step::Open, path,
                   [&] { return file.Open(path, O_WRONLY | O_APPEND | O_CREAT) && IsRegularFile(file.value); }) &&
           Attempt(Step::Write, path, [&] { return WriteAll(path, file.value, contents); });
}

bool Files::Rename(const std::string& from, const std::string& to) {
    return Attempt(Step::Rename, to, [&] { return rename(from.c_str(), to.c_str()) == 0; });
}

// Also removes an empty folder; one with contents fails.
bool Files::Delete(const std::string& path) {
    return Attempt(Step::Delete, path, [&] { return remove(path.c_str()) == 0; });
}

bool Files::CreateFolder(const std::string& path) {
    return Attempt(Step::CreateFolder, path, [&] {
        std::error_code error;
        fs::create_directories(path, error);
        // The library reports through its error code, while Attempt reads errno. A folder that
        // already exists is no error, so the result rests on the code and not on whether anything
        // was created.
        errno = error.value();
        return !error;
    });
}

// A folder that cannot be opened gives an empty list, the same as an empty one.
std::vector<std::string> Files::List(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(folder, ignored)) names.push_back(entry.path().filename());
    std::ranges::sort(names);
    return names;
}

std::vector<std::string> Files::ListTree(const std::string& folder) {
    std::vector<std::string> paths;
    std::error_code ignored;
    for (const auto& entry : fs::recursive_directory_iterator(folder, ignored)) {
        // Folders are walked but not listed: "data/Cars/All.json" under "data" becomes
        // "Cars/All.json".
        if (entry.is_regular_file(ignored)) paths.push_back(entry.path().lexically_relative(folder));
    }
    std::ranges::sort(paths);
    return paths;
}

bool Files::SetAside(const std::string& path) {
    for (int number = 1;; ++number) {
        const std::string name = path + '.' + std::to_string(number) + ".unreadable";
        // Rename would replace a file already at that name, so taken numbers are skipped: after
        // "a.json.1.unreadable" comes "a.json.2.unreadable".
        if (LinkExists(name)) continue;
        if (Rename(path, name)) return true;
        lastError = fmt::format("{} could not be set aside: {}", path, std::strerror(errno));
        return false;
    }
}

// Success does not clear it, so it means something only straight after a failure on the same
// thread.
const std::string& Files::LastError() {
    return lastError;
}

}  // namespace engine
