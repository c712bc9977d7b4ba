/*
 * Moves one picture's free-mode record between memory and disk, holding no state of its own.
 * ByNumbersProgressFile supplies the path, ParseFreeModeData and ToJson turn text into a record
 * and back. Load gives the same empty result for an absent file, a failed read and a refused
 * record; only the log tells them apart.
 */
#include "src/coloring/freemode/FreeModeProgressFile.h"

#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "src/coloring/ByNumbersProgressFile.h"

namespace Vellumink::Coloring {

std::optional<FreeModePreservationData> FreeModeProgressFile::Load(int collectionId,
                                                                   const std::string& itemName) {
    auto path = ByNumbersProgressFile::FreeModePath(collectionId, itemName);
    if (!path || !Engine::Files::Exists(*path))
        return std::nullopt;
    auto text = Engine::Files::ReadText(*path);
    // Without the text there is nothing to set aside, so a failed read leaves no copy, unlike a
    // refused record below.
    if (!text) {
        Engine::Log::Warning("Load free mode progress - {}", text.error);
        return std::nullopt;
    }
    auto record = ParseFreeModeData(text.value, path->string());
    if (record)
        return std::move(record.value);
    // Appending with += extends the file name itself, as in rose_free.txt.unreadable; /= would add
    // a path level.
    auto copy = *path;
    copy += UnreadableSuffix;
    if (Engine::Files::WriteText(copy, text.value)) {
        Engine::Log::Warning("Load free mode progress - {}; kept it as {} and opened the picture unpainted",
                             record.error, copy.filename().string());
    } else {
        Engine::Log::Warning("Load free mode progress - {}; opened the picture unpainted", record.error);
    }
    return std::nullopt;
}

bool FreeModeProgressFile::Save(int collectionId, const std::string& itemName,
                                const FreeModePreservationData& record) {
    auto path = ByNumbersProgressFile::FreeModePath(collectionId, itemName);
    if (!path)
        return false;
    // The folder must exist before the record inside it can be written.
    if (!Engine::Files::CreateFolder(path->parent_path())) {
        Engine::Log::Error("Save free mode progress - cannot create {}", path->parent_path().string());
        return false;
    }
    return static_cast<bool>(Engine::Files::WriteText(*path, record.ToJson()));
}

void FreeModeProgressFile::Delete(int collectionId, const std::string& itemName) {
    if (auto path = ByNumbersProgressFile::FreeModePath(collectionId, itemName);
        path && Engine::Files::Exists(*path))
        Engine::Files::Delete(*path);
}

}  // namespace Vellumink::Coloring
