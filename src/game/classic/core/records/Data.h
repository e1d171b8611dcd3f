// The classic generation's records, kept as JSON in the preference store. Every write is announced.
#pragma once

#include <typeinfo>

#include "engine/core/Event.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Record.h"

class Data {
public:
    // The record that was saved, or nothing when a plain value was set. Valid during the event only.
    struct Change {
        const std::type_info* type = nullptr;
        const void* record = nullptr;

        template <class T>
        const T* As() const {
            return type && *type == typeid(T) ? static_cast<const T*>(record) : nullptr;
        }
    };
    using ChangeData = engine::Event<const Change&>;
    static inline ChangeData OnChangeData;

    static int CurrentLevel();
    static void SetCurrentLevel(int level);
    static std::string PlayerName();
    static void SetPlayerName(std::string name);
    // The build index that the loader scene opens next.
    static int LoadSceneIndex();
    static void SetLoadSceneIndex(int index);
    // The current car's id in the inventory, and its place in the catalogue.
    static std::string CurrentCarID();
    static void SetCurrentCarID(std::string id);
    static int CurrentCarIndex();
    static void SetCurrentCarIndex(int index);

    // The default is not stored. A record that cannot be read counts as missing, and its text is set aside.
    template <class T>
    static T LoadData(const std::string& key, T defaultValue = {}) {
        if (!engine::Prefs::Has(key)) return defaultValue;
        if (std::optional<T> record = engine::FromJson<T>(engine::Prefs::GetString(key))) return std::move(*record);
        SetAside(key);
        return defaultValue;
    }

    template <class T>
    static void SaveData(const T& obj, const std::string& key) {
        engine::Prefs::SetString(key, engine::ToJson(obj));
        OnChangeData.Raise({&typeid(T), &obj});
    }

private:
    static void SetAside(const std::string& key);
};
