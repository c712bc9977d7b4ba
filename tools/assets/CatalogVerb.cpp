// catalog folder: writes the content server's remote catalogue of a folder: "catalog.json"
// (every file's key, size and SHA-256) and "catalog.hash" (the SHA-256 of catalog.json).

#include <fmt/format.h>

#include <cstdio>
#include <filesystem>

#include "engine/content/ContentFiles.h"
#include "engine/content/RemoteCatalog.h"
#include "engine/content/Sha256.h"
#include "tools/assets/Verbs.h"

namespace Vellumink::Assets {

// Exits with 2 for a wrong argument count and with 1 for a bad folder or a failed write.
int CatalogVerb(const Args& args) {
    if (args.size() != 1) {
        fmt::print(stderr, "usage: vellumink-assets catalog folder\n");
        return 2;
    }
    std::filesystem::path folder = args[0];
    std::error_code ec;
    // The error_code overload returns false for a path it cannot examine instead of throwing, so a
    // missing folder also ends in the message below.
    if (!std::filesystem::is_directory(folder, ec)) {
        fmt::print(stderr, "error: {}: not a folder\n", folder.string());
        return 1;
    }
    std::string json = Engine::RemoteCatalog::Build(folder);
    auto parsed = Engine::RemoteCatalog::Parse(json, Engine::RemoteCatalog::FileName);
    std::string why = Engine::ContentFiles::WriteAtomically(folder / Engine::RemoteCatalog::FileName, json);
    // The hash is written second, and only if the catalogue was, so a failed catalogue write
    // leaves the old hash file alone. The hash covers exactly the bytes of json; the newline
    // belongs to the hash file only.
    if (why.empty()) {
        why = Engine::ContentFiles::WriteAtomically(folder / Engine::RemoteCatalog::HashFileName,
                                                    Engine::Sha256::HexOf(json) + "\n");
    }
    if (!why.empty()) {
        fmt::print(stderr, "error: {}\n", why);
        return 1;
    }
    fmt::print("{}: {} keys\n", (folder / Engine::RemoteCatalog::FileName).string(), parsed.catalog.Size());
    return 0;
}

const VerbRegistration CatalogRegistration{"catalog", "catalog folder", CatalogVerb};

}  // namespace Vellumink::Assets
