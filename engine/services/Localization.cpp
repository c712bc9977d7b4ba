/*
 * Loads one table of texts per JSON file and looks keys up in the chosen language, then in
 * English. The constructor loads the tables before it picks the system language, because
 * SetLanguage accepts only a code with a loaded table, or the fallback. A later Load replaces the
 * tables but keeps the chosen language and the record of warnings already given.
 */
#include "engine/services/Localization.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"

namespace Engine {

Localization::Localization(Application&) {
    Load(AssetsFolder() / "localization");
    SetLanguage(SystemLanguage());
}

Localization& Localization::Current() {
    return Application::Current().Use<Localization>();
}

void Localization::Load(const std::filesystem::path& folder) {
    _tables.clear();
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.path().extension() != ".json")
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        // With exceptions turned off, a broken file yields a discarded value and costs only its
        // own language.
        auto j = nlohmann::json::parse(ss.str(), nullptr, false);
        if (j.is_discarded() || !j.is_object()) {
            Log::Error("Localization: '{}' is not a JSON object of texts", entry.path().string());
            continue;
        }
        Table table;
        for (auto it = j.begin(); it != j.end(); ++it) {
            if (it.value().is_string())
                table[it.key()] = it.value().get<std::string>();
        }
        // The file's stem is the language code: "ru.json" fills the table "ru".
        _tables[entry.path().stem().string()] = std::move(table);
    }
    if (ec)
        Log::Error("Localization: cannot read '{}': {}", folder.string(), ec.message());
}

void Localization::SetLanguage(const std::string& code) {
    // The fallback is accepted even when it has no table; Get then returns the keys themselves.
    if (_tables.count(code) != 0 || code == Fallback) {
        _language = code;
        return;
    }
    Log::Warning("Localization: no texts for language '{}', using English", code);
    _language = Fallback;
}

std::vector<std::string> Localization::Languages() const {
    std::vector<std::string> codes;
    for (const auto& [code, table] : _tables)
        codes.push_back(code);
    return codes;
}

bool Localization::Has(const std::string& key) const {
    auto it = _tables.find(_language);
    return it != _tables.end() && it->second.count(key) != 0;
}

std::string Localization::Get(const std::string& key) {
    for (const std::string& code : {_language, std::string(Fallback)}) {
        auto t = _tables.find(code);
        if (t == _tables.end())
            continue;
        auto it = t->second.find(key);
        if (it != t->second.end()) {
            // insert reports true only for a new entry, so each pair of language and key, such as
            // "ru/Hello", warns once.
            if (code != _language && _warned.insert(_language + "/" + key).second) {
                Log::Warning("Localization: '{}' has no '{}' text, using English", key, _language);
            }
            return it->second;
        }
    }
    // No language in this entry: a key found in neither table warns once, even after the language
    // changes.
    if (_warned.insert("/" + key).second)
        Log::Warning("Localization: no text for '{}'", key);
    return key;
}

std::string SystemLanguage() {
    for (const char* var : {"LANGUAGE", "LC_ALL", "LANG"}) {
        const char* v = std::getenv(var);
        if (!v || !*v)
            continue;
        std::string s(v);
        // These locales name no language, so the next variable gets its turn.
        if (s == "C" || s == "POSIX" || s.rfind("C.", 0) == 0)
            continue;
        // Cuts at the first separator: "pt_BR" gives "pt" and "de:fr" gives "de". Without one, end
        // is npos and substr keeps the whole value.
        auto end = s.find_first_of("_.:@");
        return s.substr(0, end);
    }
    return Localization::Fallback;
}

}  // namespace Engine
