#pragma once
// RemoteCatalog: the list of every key on the content server with its size and the SHA-256 of
// its bytes. On the server it is "catalog.json" beside "catalog.hash" (the SHA-256 of the
// catalogue file itself, which tells whether it changed):
//
//   {"format": 1, "entries": [{"key": "Previews/3/owl.png", "size": 5120, "sha256": "9f86…"}]}

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace Engine {

struct RemoteEntry {
    std::uint64_t size = 0;
    std::string sha256;  // lower-case hexadecimal
};

class RemoteCatalog {
public:
    static constexpr int Format = 1;
    static constexpr const char* FileName = "catalog.json";
    static constexpr const char* HashFileName = "catalog.hash";

    struct ParseResult;
    // Checks everything: the JSON, the format, every key (CheckContentKey), size and hash.
    // `source` names the document in the error message.
    static ParseResult Parse(std::string_view json, std::string_view source);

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
    RemoteCatalog catalog;
    std::string error;  // empty on success
    bool Ok() const { return error.empty(); }
};

}  // namespace Engine
