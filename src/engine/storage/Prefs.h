// The preference store: strings, integers and floats by key.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Setting is cheap: the store lives in memory and is written by Flush, on going to the background, after a scene's
// teardown and at quit. Reading a key of another type gives the fallback.
class Prefs {
public:
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static void SetString(std::string_view key, std::string value);
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);

    static bool Has(std::string_view key);
    static void Delete(std::string_view key);
    static std::vector<std::string> Keys();
    // Any value, as text.
    static std::string Describe(std::string_view key);

    // False, with a line in the log, when it could not be written; the next flush tries again.
    static bool Flush();
    // True from a flush that failed until one writes the file.
    static bool WriteFailing();
    // Drops what is in memory, so that the next access reads the file.
    static void Reload();
};

}  // namespace engine
