#pragma once
// The by-numbers progress file of a picture: <data folder>/<collection id>/<name>.txt, one
// JSON record. Reads never fail loudly (no file, a damaged file or another format version
// give no record); writes replace the file atomically, so a crash at any moment leaves the
// previous record or the new one.

#include <filesystem>
#include <optional>
#include <string>

#include "src/coloring/ByNumbersPreservationData.h"

namespace Vellumink::Coloring {

class ByNumbersProgressFile {
public:
    static constexpr int CurrentApiLevel = 2;

    // The file of a picture; none when the name could leave its collection folder (a
    // separator, "." or ".."), which the catalogue should never give.
    static std::optional<std::filesystem::path> Path(int collectionId, const std::string& itemName);
    // The free-mode file beside it: <name>_free.txt.
    static std::optional<std::filesystem::path> FreeModePath(int collectionId, const std::string& itemName);

    // The saved record when the file exists, parses and has the current version.
    static std::optional<ByNumbersPreservationData> Load(int collectionId, const std::string& itemName);
    // Creates the collection folder and writes the record atomically; false on failure
    // (logged).
    static bool Save(int collectionId, const std::string& itemName, const ByNumbersPreservationData& record);
    static void Delete(int collectionId, const std::string& itemName);
};

}  // namespace Vellumink::Coloring
