#include "engine/storage/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string lastError;

// Runs one step, which sets errno when it gives false.
template <class Operation>
bool Attempt(Files::Step step, const std::string& path, Operation operation) {
    errno = EIO;
    if (!(Files::shouldFail && Files::shouldFail(step, path)) && operation()) return true;
    lastError = path + ": " + std::strerror(errno);
    return false;
}

struct Descriptor {
    int value = -1;

    ~Descriptor() {
        if (value >= 0) close(value);
    }
    bool Open(const std::string& path, int flags) { return (value = open(path.c_str(), flags | O_CLOEXEC, 0644)) >= 0; }
};

bool ReadAll(int file, std::string& contents) {
    char buffer[1 << 14];
    for (ssize_t count; (count = read(file, buffer, sizeof buffer)) != 0;) {
        if (count < 0 && errno != EINTR) return false;
        if (count > 0) contents.append(buffer, count);
    }
    return true;
}

bool WriteAll(int file, std::string_view contents) {
    while (!contents.empty()) {
        const ssize_t count = write(file, contents.data(), contents.size());
        if (count < 0 && errno != EINTR) return false;
        if (count > 0) contents.remove_prefix(count);
    }
    return true;
}

}  // namespace

bool Files::Exists(const std::string& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

std::optional<std::string> Files::Read(const std::string& path) {
    Descriptor file;
    std::string contents;
    const bool read =
        Attempt(Step::Read, path, [&] { return file.Open(path, O_RDONLY) && ReadAll(file.value, contents); });
    return read ? std::optional(std::move(contents)) : std::nullopt;
}

bool Files::Write(const std::string& path, std::string_view contents) {
    const std::string temporary = path + ".tmp";
    Descriptor file;
    const bool written =
        Attempt(Step::Open, path, [&] { return file.Open(temporary, O_WRONLY | O_CREAT | O_TRUNC); }) &&
        Attempt(Step::Write, path, [&] { return WriteAll(file.value, contents); }) &&
        Attempt(Step::Flush, path, [&] { return fsync(file.value) == 0; }) && Rename(temporary, path);
    if (!written) unlink(temporary.c_str());
    return written;
}

bool Files::Rename(const std::string& from, const std::string& to) {
    return Attempt(Step::Rename, to, [&] { return rename(from.c_str(), to.c_str()) == 0; });
}

bool Files::Delete(const std::string& path) {
    return Attempt(Step::Delete, path, [&] { return remove(path.c_str()) == 0; });
}

bool Files::CreateFolder(const std::string& path) {
    return Attempt(Step::CreateFolder, path, [&] {
        std::error_code error;
        fs::create_directories(path, error);
        errno = error.value();
        return !error;
    });
}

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
        if (entry.is_regular_file(ignored)) paths.push_back(entry.path().lexically_relative(folder));
    }
    std::ranges::sort(paths);
    return paths;
}

bool Files::SetAside(const std::string& path) {
    for (int number = 1;; ++number) {
        const std::string name = path + '.' + std::to_string(number) + ".unreadable";
        if (!Exists(name)) return Rename(path, name);
    }
}

const std::string& Files::LastError() {
    return lastError;
}

}  // namespace engine
