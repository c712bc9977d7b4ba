#pragma once
// Preferences: integers, floats and texts by key, each read with a default. Kept in one JSON
// file (an object of key → value) that is loaded when the store opens and rewritten
// atomically on every change; the store is small, so a whole rewrite is cheap. A file that
// does not parse gives an empty store and a warning, and stays untouched until the next
// real change, which first copies it beside itself (FileName + ".unreadable") so that what
// it held can still be recovered; while that copy cannot be written the file is not replaced
// (the change lives in memory and is saved with the next one).

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "engine/storage/RescueCopy.h"

namespace Engine {

class Preferences {
public:
    static constexpr const char* FileName = "prefs.json";

    // Opens (loads) the store kept in this file.
    explicit Preferences(std::filesystem::path file);

    // The app's store: FileName in the data folder; follows DataFolder::Set.
    static Preferences& Shared();

    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    // The integer under key; empty when the key is absent or holds a float or a text.
    std::optional<int> FindInt(const std::string& key) const;

    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);

    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    std::size_t Count() const { return _values.size(); }
    const std::filesystem::path& File() const { return _file; }
    // Reads the file again, dropping what is in memory.
    void Reload();
    // Replaces what is in memory with what this text holds, read as the file's text would be.
    void ReadText(std::string text);

private:
    using Value = std::variant<int, float, std::string>;
    void Set(const std::string& key, Value value);
    void Save();

    std::filesystem::path _file;
    std::map<std::string, Value> _values;
    RescueCopy _rescue;  // the file's text while it did not parse
};

}  // namespace Engine
