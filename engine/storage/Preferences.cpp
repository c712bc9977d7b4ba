/*
 * Keeps a map of typed values in step with one JSON object on disk. Reload hands the file's text
 * to ReadText, which fills the map or, when the text is no JSON object, parks it in the rescue
 * copy. The typed setters go through Set, which changes the map and then calls Save. Save settles
 * a pending rescue before it writes the whole map, and that order decides whether the old file may
 * be replaced.
 */
#include "engine/storage/Preferences.h"

#include <cmath>
#include <limits>
#include <memory>

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"
#include "engine/storage/JsonRecord.h"

namespace Engine {

namespace fs = std::filesystem;

Preferences::Preferences(fs::path file) : _file(std::move(file)) {
    Reload();
}

Preferences& Preferences::Shared() {
    static std::unique_ptr<Preferences> shared;
    fs::path file = DataFolder::Path(FileName);
    // The path is worked out on each call, so a moved data folder opens a new store. The old one
    // is destroyed then, which ends references from earlier calls.
    if (!shared || shared->File() != file)
        shared = std::make_unique<Preferences>(file);
    return *shared;
}

void Preferences::Reload() {
    _values.clear();
    _rescue = {};
    if (!Files::Exists(_file))
        return;
    auto text = Files::ReadText(_file);
    if (!text) {
        Log::Warning("Preferences: {}; using defaults", text.error);
        return;
    }
    ReadText(std::move(text.value));
}

void Preferences::ReadText(std::string text) {
    _values.clear();
    _rescue = {};
    auto parsed = Json::Parse(text, _file.string());
    const Json::Value& doc = parsed.value;
    if (!parsed || !doc.is_object()) {
        Log::Warning("Preferences: {}: not a JSON object; using defaults until the next change",
                     _file.string());
        // Parsing is over, so the text can be moved; Save checks this copy before it replaces the
        // file.
        _rescue = RescueCopy(_file, std::move(text));
        return;
    }
    for (const auto& [key, v] : doc.items()) {
        int i = 0;
        // ReadInteger refuses what an int cannot hold: 3000000000 fails here, is no float either,
        // and ends at the warning below.
        if (v.is_number_integer() && Json::ReadInteger(v, i)) {
            _values[key] = i;
        } else if (v.is_number_float() && std::abs(v.get<double>()) <= std::numeric_limits<float>::max()) {
            // The bound tested above keeps this cast defined, since 1e300 has no float value.
            _values[key] = static_cast<float>(v.get<double>());
        } else if (v.is_string()) {
            _values[key] = v.get<std::string>();
        } else {
            Log::Warning("Preferences: {}: key '{}' has no integer, float or text value; ignored",
                         _file.string(), key);
        }
    }
}

int Preferences::GetInt(const std::string& key, int defaultValue) const {
    auto it = _values.find(key);
    if (it == _values.end())
        return defaultValue;
    const int* v = std::get_if<int>(&it->second);
    return v ? *v : defaultValue;
}

std::optional<int> Preferences::FindInt(const std::string& key) const {
    auto it = _values.find(key);
    if (it == _values.end())
        return std::nullopt;
    const int* v = std::get_if<int>(&it->second);
    return v ? std::optional<int>(*v) : std::nullopt;
}

float Preferences::GetFloat(const std::string& key, float defaultValue) const {
    auto it = _values.find(key);
    if (it == _values.end())
        return defaultValue;
    // The stored type must match: a 2 in the file is held as an int and gives the default here,
    // while 2.0 is found.
    const float* v = std::get_if<float>(&it->second);
    return v ? *v : defaultValue;
}

std::string Preferences::GetString(const std::string& key, const std::string& defaultValue) const {
    auto it = _values.find(key);
    if (it == _values.end())
        return defaultValue;
    const std::string* v = std::get_if<std::string>(&it->second);
    return v ? *v : defaultValue;
}

void Preferences::SetInt(const std::string& key, int value) {
    Set(key, value);
}
void Preferences::SetFloat(const std::string& key, float value) {
    Set(key, value);
}
void Preferences::SetString(const std::string& key, const std::string& value) {
    Set(key, value);
}

void Preferences::Set(const std::string& key, Value value) {
    _values[key] = std::move(value);
    Save();
}

bool Preferences::HasKey(const std::string& key) const {
    return _values.count(key) != 0;
}

void Preferences::DeleteKey(const std::string& key) {
    // Removing an absent key causes no write.
    if (_values.erase(key) != 0)
        Save();
}

void Preferences::DeleteAll() {
    _values.clear();
    // Runs even on an empty map, so an unreadable file is rescued and then replaced by an empty
    // object.
    Save();
}

void Preferences::Save() {
    if (_rescue.Pending()) {
        if (Status kept = _rescue.Keep(); !kept) {
            Log::Error(
                "Preferences: {} is left as it is until its unreadable text can be kept ({}); "
                "the change stays in memory",
                _file.filename().string(), kept.error);
            // The rescue stays pending, so the next Save tries the copy again.
            return;
        }
        Log::Warning("Preferences: kept the unreadable {} as {}", _file.filename().string(),
                     _rescue.CopyPath().filename().string());
    }
    Json::Value doc = Json::Value::object();
    for (const auto& [key, v] : _values) {
        std::visit(
            [&, k = &key](const auto& x) {
                using T = std::decay_t<decltype(x)>;
                if constexpr (std::is_same_v<T, float>) {
                    // A plain cast to double would write 0.1f as 0.10000000149011612.
                    doc[*k] = Json::FloatToNumber(x);
                } else {
                    doc[*k] = x;
                }
            },
            v);
    }
    // A text that is not UTF-8 (a path from the file system) is written with replacements.
    (void)Files::WriteText(_file, Json::Dump(doc));
}

}  // namespace Engine
