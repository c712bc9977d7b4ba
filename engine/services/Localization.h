#pragma once
// Localised texts by key, from assets/localization/<language>.json (a flat object).

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Engine {

class Application;

class Localization {
public:
    static constexpr const char* Fallback = "en";

    explicit Localization(Application& app);
    static Localization& Current();

    // Reads every table in the folder (default: <assets>/localization).
    void Load(const std::filesystem::path& folder);
    // The language code; an unknown one falls back to English with a warning.
    void SetLanguage(const std::string& code);
    const std::string& Language() const { return _language; }
    std::vector<std::string> Languages() const;

    bool Has(const std::string& key) const;
    // The text in the current language, else in English, else the key itself.
    std::string Get(const std::string& key);

private:
    using Table = std::map<std::string, std::string>;
    std::map<std::string, Table> _tables;
    std::string _language = Fallback;
    std::set<std::string> _warned;
};

// The language the system asks for ($LANGUAGE, $LC_ALL, $LANG: "ru_RU.UTF-8" → "ru").
std::string SystemLanguage();

}  // namespace Engine
