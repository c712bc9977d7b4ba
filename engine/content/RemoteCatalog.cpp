/*
 * Turns a catalogue's JSON text into a checked table of keys with their size and SHA-256, and
 * writes such text from a folder. Parse refuses the whole document when its outer shape is wrong,
 * but drops a bad entry alone and keeps the rest. The size limit applied to an entry follows from
 * its key's file ending. Build lists files by the same key check, so both directions agree on what
 * a key may be.
 */
#include "engine/content/RemoteCatalog.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/content/ContentFiles.h"
#include "engine/content/ContentKey.h"
#include "engine/content/Sha256.h"

namespace Engine {

namespace {

// Only the key's tail is lowered before comparing, so the suffix must be passed in lower case:
// "A.PNG" matches ".png", but nothing with letters would match ".PNG".
bool EndsWith(std::string_view key, std::string_view suffix) {
    if (key.size() < suffix.size())
        return false;
    auto tail = key.substr(key.size() - suffix.size());
    return std::equal(tail.begin(), tail.end(), suffix.begin(),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

}  // namespace

const char* RemoteSizeLimits::KindOf(std::string_view key) {
    if (EndsWith(key, ".png") || EndsWith(key, ".jpg") || EndsWith(key, ".jpeg"))
        return "images";
    if (EndsWith(key, ".asset"))
        return "pictures";
    return "documents";
}

std::uint64_t RemoteSizeLimits::For(std::string_view key) const {
    // Held as a string_view so that the comparisons below compare text, not pointers.
    std::string_view kind = KindOf(key);
    return kind == "images" ? imageBytes : kind == "pictures" ? pictureBytes : documentBytes;
}

RemoteCatalog::ParseResult RemoteCatalog::Parse(std::string_view json, std::string_view source,
                                                const RemoteSizeLimits& limits) {
    ParseResult r;
    // Used only for faults of the document as a whole, before any entry is read; the result then
    // has an error and no entries.
    auto fail = [&](std::string what) {
        r.catalog._entries.clear();
        r.error = fmt::format("{}: {}", source, what);
        return r;
    };
    // With exceptions off, malformed text yields a discarded value instead of a throw, which the
    // next check turns into an error.
    nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded())
        return fail("not valid JSON");
    if (!doc.is_object())
        return fail("the document is not an object");
    auto format = doc.find("format");
    if (format == doc.end() || !format->is_number_integer() || format->get<std::int64_t>() != Format) {
        return fail(fmt::format("\"format\" must be {}", Format));
    }
    auto entries = doc.find("entries");
    if (entries == doc.end() || !entries->is_array())
        return fail("\"entries\" must be an array");
    // The count rises for each dropped entry, while warnings stop at MaxWarnings, so a huge bad
    // catalogue cannot flood the log. The quoted key is cut to 120 bytes.
    auto drop = [&](std::size_t i, std::string_view key, std::string why) {
        if (r.warnings.size() < ParseResult::MaxWarnings) {
            std::string place = key.empty()
                                    ? fmt::format("entry {}", i)
                                    : fmt::format("entry {} (\"{}\")", i, PrintableKey(key.substr(0, 120)));
            r.warnings.push_back(fmt::format("{}: {}: {}; dropped", source, place, why));
        }
        ++r.dropped;
    };
    for (std::size_t i = 0; i < entries->size(); ++i) {
        const auto& e = (*entries)[i];
        if (!e.is_object()) {
            drop(i, {}, "not an object");
            continue;
        }
        auto key = e.find("key");
        auto size = e.find("size");
        auto sha = e.find("sha256");
        if (key == e.end() || !key->is_string()) {
            drop(i, {}, "\"key\" must be a text");
            continue;
        }
        const std::string& name = key->get_ref<const std::string&>();
        if (auto why = CheckContentKey(name); !why.empty()) {
            drop(i, name, why);
            continue;
        }
        // The parser marks only non-negative whole numbers as unsigned, so -1 and 5.0 are dropped
        // here, while 0 passes.
        if (size == e.end() || !size->is_number_unsigned()) {
            drop(i, name, "\"size\" must be a whole number");
            continue;
        }
        // The limit depends on the key, so this comes after the key check. A size equal to the
        // limit is still accepted.
        if (std::uint64_t bytes = size->get<std::uint64_t>(); bytes > limits.For(name)) {
            drop(i, name,
                 fmt::format("lists {} bytes, above the limit of {} bytes for {}", bytes, limits.For(name),
                             RemoteSizeLimits::KindOf(name)));
            continue;
        }
        if (sha == e.end() || !sha->is_string() || !IsSha256Hex(sha->get_ref<const std::string&>())) {
            drop(i, name, "\"sha256\" must be 64 hexadecimal digits");
            continue;
        }
        std::string hex = sha->get<std::string>();
        std::transform(hex.begin(), hex.end(), hex.begin(), [](char c) { return char(std::tolower(c)); });
        // emplace leaves an existing key untouched and reports false, so a repeat counts as
        // dropped without changing the first entry.
        if (!r.catalog._entries.emplace(name, RemoteEntry{size->get<std::uint64_t>(), hex}).second)
            drop(i, name, "the key is listed twice; the first stays");
    }
    return r;
}

// Blanks and line ends around the hash are ignored, so a text file ending in a newline still
// reads; blanks inside it give nullopt. The result is in lower case, as Parse stores its hashes.
std::optional<std::string> RemoteCatalog::ParseHash(std::string_view text) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    if (!IsSha256Hex(text))
        return std::nullopt;
    std::string hex(text);
    std::transform(hex.begin(), hex.end(), hex.begin(), [](char c) { return char(std::tolower(c)); });
    return hex;
}

std::string RemoteCatalog::Build(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    std::vector<std::pair<std::string, RemoteEntry>> list;
    std::error_code ec;
    // An iterator error ends the walk without throwing; a folder that cannot be opened gives a
    // catalogue with no entries.
    for (auto it = fs::recursive_directory_iterator(folder, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file())
            continue;
        // The key is the path below the folder with forward slashes on every platform:
        // <folder>/a/b.png becomes "a/b.png".
        std::string key = fs::relative(it->path(), folder).generic_string();
        if (key == FileName || key == HashFileName || !CheckContentKey(key).empty())
            continue;
        auto bytes = ContentFiles::Read(it->path());
        if (!bytes)
            continue;
        list.emplace_back(key, RemoteEntry{bytes->size(), Sha256::HexOf(*bytes)});
    }
    // Directory order is unspecified; sorting by key makes the same files give the same text, and
    // so the same hash.
    std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    nlohmann::json entries = nlohmann::json::array();
    for (auto& [key, e] : list)
        entries.push_back({{"key", key}, {"size", e.size}, {"sha256", e.sha256}});
    nlohmann::json doc = {{"format", Format}, {"entries", entries}};
    return doc.dump(1);
}

// The pointer refers into this catalogue and must not outlive it; null means the key is not
// listed.
const RemoteEntry* RemoteCatalog::Find(std::string_view key) const {
    auto it = _entries.find(key);
    return it == _entries.end() ? nullptr : &it->second;
}

}  // namespace Engine
