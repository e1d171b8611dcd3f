/*
 * Keeps the player's plain values in the preference store, each under a fixed key with its own
 * default. Setters go through Store, which writes first and announces afterwards, so a listener
 * that reads the value back gets the new one.
 */
#include "game/classic/core/records/Data.h"

#include "game/classic/core/loading/SceneLoad.h"

using namespace engine;

namespace {

constexpr std::string_view LevelKey = "PlayerLevel", NameKey = "PlayerName", SceneKey = "loadSceneIndex",
                           CarIdKey = "CurrentCarID", CarIndexKey = "CurrentCarIndex";

void Store(std::string_view key, int value) {
    Prefs::SetInt(key, value);
    // An empty Change: As gives null for every type, and listeners are not told which value
    // changed.
    Data::OnChangeData.Raise({});
}

void Store(std::string_view key, std::string value) {
    Prefs::SetString(key, std::move(value));
    Data::OnChangeData.Raise({});
}

}  // namespace

int Data::CurrentLevel() {
    return Prefs::GetInt(LevelKey, 1);
}

void Data::SetCurrentLevel(int level) {
    Store(LevelKey, level);
}

std::string Data::PlayerName() {
    return Prefs::GetString(NameKey, "NoName");
}

void Data::SetPlayerName(std::string name) {
    Store(NameKey, std::move(name));
}

int Data::LoadSceneIndex() {
    return Prefs::GetInt(SceneKey, SceneLoad::MainMenu);
}

void Data::SetLoadSceneIndex(int index) {
    Store(SceneKey, index);
}

std::string Data::CurrentCarID() {
    return Prefs::GetString(CarIdKey, "Default");
}

void Data::SetCurrentCarID(std::string id) {
    Store(CarIdKey, std::move(id));
}

int Data::CurrentCarIndex() {
    return Prefs::GetInt(CarIndexKey, 0);
}

void Data::SetCurrentCarIndex(int index) {
    Store(CarIndexKey, index);
}

void Data::SetAside(const std::string& key) {
    const std::string text = Prefs::Describe(key);
    for (int number = 1;; ++number) {
        const std::string aside = key + '.' + std::to_string(number) + ".unreadable";
        // The text doubles as the default, so one test accepts both a free name and one that
        // already holds this text. For the key "Car" it tries "Car.1.unreadable", then
        // "Car.2.unreadable" if the first holds something else.
        if (Prefs::GetString(aside, text) == text) return Prefs::SetString(aside, text);
    }
}
