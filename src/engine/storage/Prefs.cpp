/*
 * Keeps one JSON object in memory, read from the file on first access and again after Reload.
 * Getters look a key up there, setters and Delete change it and mark it as changed, and Flush
 * writes the whole object if that mark is set. A failed write leaves the mark in place, so nothing
 * is lost from memory and the next Flush tries again.
 */
#include "engine/storage/Prefs.h"

#include <cmath>

#include "engine/core/App.h"
#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/Record.h"

namespace engine {
namespace {

struct Store {
    Json values = Json::Object();
    bool changed = false;
    // An unreadable file that could not be moved away is never overwritten.
    bool fileInTheWay = false;
};

std::optional<Store> loaded;
// From a flush that failed to one that wrote the file.
bool writeFailing = false;

std::string StorePath() {
    return Files::dataFolder + "/preferences.json";
}

// No file gives an empty store without a warning. A file that cannot be read, parsed or taken as
// an object gives an empty store too, but is first moved aside so that a later Flush does not
// replace it.
Store ReadStore() {
    if (!Files::Exists(StorePath())) return {};
    const std::optional<std::string> text = Files::Read(StorePath());
    std::string problem = text ? "" : Files::LastError();
    std::optional<Json> json = text ? Json::Parse(*text, &problem) : std::nullopt;
    if (json && json->type == Json::Type::Object) return {std::move(*json)};
    if (json) problem = "not an object";
    Log::Warning("[Prefs] {} is unreadable ({}); setting it aside.", StorePath(), problem);
    const bool setAside = Files::SetAside(StorePath());
    if (!setAside) Log::Warning("[Prefs] {}", Files::LastError());
    return {.fileInTheWay = !setAside};
}

// The first access also subscribes Flush to OnPersist, once for the whole run. The reference holds
// until Reload, which destroys the store.
Store& Current() {
    [[maybe_unused]] static const Subscription flushing = App::OnPersist.Subscribe(nullptr, [] { Prefs::Flush(); });
    if (!loaded) loaded = ReadStore();
    return *loaded;
}

// The value comes in as the fallback and stays so unless the codec accepts what is stored. The
// type must match exactly, and the value must also fit: a stored 3000000000 is an Integer but too
// large for a 32-bit int, so GetInt gives the fallback.
template <class T>
T Get(std::string_view key, Json::Type type, T value) {
    ReadContext context;
    if (const Json* json = Current().values.Find(key); json && json->type == type)
        Codec<T>::Read(*json, value, context);
    return value;
}

void Set(std::string_view key, Json value) {
    Current().values.Set(key, std::move(value));
    Current().changed = true;
}

}  // namespace

std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
    return Get(key, Json::Type::String, std::string(fallback));
}

int Prefs::GetInt(std::string_view key, int fallback) {
    return Get(key, Json::Type::Integer, fallback);
}

float Prefs::GetFloat(std::string_view key, float fallback) {
    return Get(key, Json::Type::Real, fallback);
}

void Prefs::SetString(std::string_view key, std::string value) {
    Set(key, Json::String(std::move(value)));
}

void Prefs::SetInt(std::string_view key, int value) {
    Set(key, Json::Integer(value));
}

void Prefs::SetFloat(std::string_view key, float value) {
    Set(key, Json::Float(value));
}

bool Prefs::Has(std::string_view key) {
    // True whatever the type, so a getter for another type may still give its fallback.
    return Current().values.Find(key);
}

void Prefs::Delete(std::string_view key) {
    Json& values = Current().values;
    const int index = IndexOf(values.keys, key);
    if (index < 0) return;
    // Keys and items are matched by index, so both lose the same position.
    values.keys.erase(values.keys.begin() + index);
    values.items.erase(values.items.begin() + index);
    Current().changed = true;
}

std::vector<std::string> Prefs::Keys() {
    return Current().values.keys;
}

std::string Prefs::Describe(std::string_view key) {
    const Json* value = Current().values.Find(key);
    return !value ? "(not set)" : value->type == Json::Type::String ? value->text : value->Dump();
}

bool Prefs::Flush() {
    Store& store = Current();
    if (!store.changed) return true;
    // Tries the move again; the way is also clear if the file has gone meanwhile.
    if (store.fileInTheWay) store.fileInTheWay = Files::Exists(StorePath()) && !Files::SetAside(StorePath());
    // The steps run in order and stop at the first that fails, so LastError below tells of that
    // one. Only a completed write clears the mark.
    store.changed = store.fileInTheWay || !Files::CreateFolder(Files::dataFolder) ||
                    !Files::Write(StorePath(), store.values.Dump(Json::Style::Indented));
    if (store.changed) Log::Error("[Prefs] Progress could not be saved: {}", Files::LastError());
    writeFailing = store.changed;
    return !store.changed;
}

bool Prefs::WriteFailing() {
    return writeFailing;
}

void Prefs::Reload() {
    // Changes that were not flushed are dropped with the store. The writeFailing flag lies outside
    // it and survives.
    loaded.reset();
}

}  // namespace engine
