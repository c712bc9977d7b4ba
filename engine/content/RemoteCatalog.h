#pragma once
// RemoteCatalog: the list of every key on the content server with its size and the SHA-256 of
// its bytes. On the server it is "catalog.json" beside "catalog.hash" (the SHA-256 of the
// catalogue file itself, which tells whether it changed):
//
//   {"format": 1, "entries": [{"key": "Previews/3/owl.png", "size": 5120, "sha256": "9f86…"}]}

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct RemoteEntry {
    std::uint64_t size = 0;
    std::string sha256;  // lower-case hexadecimal
};

// The largest file an entry may list, by kind, so that no catalogue can make a download fill
// the disk: images (".png", ".jpg", ".jpeg": previews and raster layers), pictures (".asset")
// and documents (everything else: numbers data, texts).
struct RemoteSizeLimits {
    std::uint64_t imageBytes = 16ull << 20;
    std::uint64_t pictureBytes = 64ull << 20;
    std::uint64_t documentBytes = 8ull << 20;

    std::uint64_t For(std::string_view key) const;
    static const char* KindOf(std::string_view key);
};

class RemoteCatalog {
public:
    static constexpr int Format = 1;
    static constexpr const char* FileName = "catalog.json";
    static constexpr const char* HashFileName = "catalog.hash";

    struct ParseResult;
    // Checks everything: the JSON, the format, every key (CheckContentKey), size and hash.
    // A document that is not such a catalogue fails as a whole; an entry that is wrong (a
    // refused key, a size above its kind's limit, a bad hash, a key listed again) is dropped
    // with a warning and the rest is read. `source` names the document in the messages.
    static ParseResult Parse(std::string_view json, std::string_view source,
                             const RemoteSizeLimits& limits = {});
    // The text of "catalog.hash": a SHA-256 in hexadecimal, blanks around it allowed; lower
    // case, or nothing when it is not one.
    static std::optional<std::string> ParseHash(std::string_view text);

    // The catalogue of every file under `folder` (keys relative to it, the catalogue's own
    // files left out), as the JSON text above; for the asset pipeline and tests.
    static std::string Build(const std::filesystem::path& folder);

    const RemoteEntry* Find(std::string_view key) const;
    const std::map<std::string, RemoteEntry, std::less<>>& Entries() const { return _entries; }
    std::size_t Size() const { return _entries.size(); }

private:
    std::map<std::string, RemoteEntry, std::less<>> _entries;
};

struct RemoteCatalog::ParseResult {
    static constexpr std::size_t MaxWarnings = 10;

    RemoteCatalog catalog;
    std::string error;                  // empty on success
    std::vector<std::string> warnings;  // the first MaxWarnings dropped entries, why
    std::size_t dropped = 0;            // entries dropped in all
    bool Ok() const { return error.empty(); }
};

}  // namespace Engine
