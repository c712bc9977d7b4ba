#pragma once
// The free-mode file of a picture: <data folder>/<collection id>/<name>_free.txt, beside the
// by-numbers progress, one JSON record. A file that exists but is not a whole record opens
// the picture unpainted: the fault is logged and the text is kept beside it as
// <name>_free.txt.unreadable (the next save replaces the broken file). Writes are atomic.

#include <optional>
#include <string>

#include "src/coloring/freemode/FreeModePreservationData.h"

namespace Vellumink::Coloring {

class FreeModeProgressFile {
public:
    static constexpr const char* UnreadableSuffix = ".unreadable";

    // The saved record; none without a file, or when the file could not be read.
    static std::optional<FreeModePreservationData> Load(int collectionId, const std::string& itemName);
    // Creates the collection folder and writes the record; false on failure (logged).
    [[nodiscard]] static bool Save(int collectionId, const std::string& itemName,
                                   const FreeModePreservationData& record);
    static void Delete(int collectionId, const std::string& itemName);
};

}  // namespace Vellumink::Coloring
