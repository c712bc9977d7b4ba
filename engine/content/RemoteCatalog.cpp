/*
 * Turns the catalogue text into a checked map from key to size and hash, and writes that same text
 * from a folder. Parse stops at the first fault and hands back an empty map with a message, so a
 * caller gets the whole list or nothing of it. Build leaves out keys that CheckContentKey refuses,
 * the same test Parse applies, so one stray file name cannot make the whole list unreadable. Find
 * answers from the map that Parse filled.
 */
#include "engine/content/RemoteCatalog.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/content/ContentFiles.h"
#include "engine/content/ContentKey.h"
#include "engine/content/Sha256.h"

namespace Engine {

RemoteCatalog::ParseResult RemoteCatalog::Parse(std::string_view json, std::string_view source) {
    ParseResult r;
    auto fail = [&](std::string what) {
        // Entries read before the fault are dropped, so a failed result carries no partial list.
        r.catalog._entries.clear();
        r.error = fmt::format("{}: {}", source, what);
        return r;
    };
    nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded())
        return fail("not valid JSON");
    if (!doc.is_object())
        return fail("the document is not an object");
    auto format = doc.find("format");
    if (format == doc.end() || !format->is_number_integer() || format->get<int>() != Format) {
        return fail(fmt::format("\"format\" must be {}", Format));
    }
    auto entries = doc.find("entries");
    if (entries == doc.end() || !entries->is_array())
        return fail("\"entries\" must be an array");
    for (std::size_t i = 0; i < entries->size(); ++i) {
        const auto& e = (*entries)[i];
        std::string place = fmt::format("entry {}", i);
        if (!e.is_object())
            return fail(place + " is not an object");
        auto key = e.find("key");
        auto size = e.find("size");
        auto sha = e.find("sha256");
        if (key == e.end() || !key->is_string())
            return fail(place + ": \"key\" must be a text");
        if (auto why = CheckContentKey(key->get_ref<const std::string&>()); !why.empty()) {
            return fail(fmt::format("{} (\"{}\"): {}", place, key->get_ref<const std::string&>(), why));
        }
        // The parser stores 5120 as unsigned, but -1 as signed and 5.0 as a float, so both of
        // those are refused.
        if (size == e.end() || !size->is_number_unsigned())
            return fail(place + ": \"size\" must be a whole number");
        if (sha == e.end() || !sha->is_string() || !IsSha256Hex(sha->get_ref<const std::string&>())) {
            return fail(place + ": \"sha256\" must be 64 hexadecimal digits");
        }
        std::string hex = sha->get<std::string>();
        // Sha256::HexOf writes lower case, so a hash published in capitals is lowered to let the
        // two be compared as text.
        std::transform(hex.begin(), hex.end(), hex.begin(), [](char c) { return char(std::tolower(c)); });
        if (!r.catalog._entries.emplace(key->get<std::string>(), RemoteEntry{size->get<std::uint64_t>(), hex})
                 .second) {
            return fail(place + ": the key is listed twice");
        }
    }
    return r;
}

std::string RemoteCatalog::Build(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    std::vector<std::pair<std::string, RemoteEntry>> list;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(folder, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file())
            continue;
        std::string key = fs::relative(it->path(), folder).generic_string();
        // The key is the whole relative path, so only the catalogue files at the top are skipped;
        // a sub/catalog.json is listed.
        if (key == FileName || key == HashFileName || !CheckContentKey(key).empty())
            continue;
        auto bytes = ContentFiles::Read(it->path());
        if (!bytes)
            continue;
        list.emplace_back(key, RemoteEntry{bytes->size(), Sha256::HexOf(*bytes)});
    }
    // Directory order is not fixed; sorting gives the same text, and so the same hash, for the
    // same files.
    std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    nlohmann::json entries = nlohmann::json::array();
    for (auto& [key, e] : list)
        entries.push_back({{"key", key}, {"size", e.size}, {"sha256", e.sha256}});
    nlohmann::json doc = {{"format", Format}, {"entries", entries}};
    return doc.dump(1);
}

// The result points into the map, so it must not be used after the catalogue is destroyed. The
// map's std::less<> lets the view be looked up without building a string.
const RemoteEntry* RemoteCatalog::Find(std::string_view key) const {
    auto it = _entries.find(key);
    return it == _entries.end() ? nullptr : &it->second;
}

}  // namespace Engine
