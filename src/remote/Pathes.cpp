/*
 * Builds file paths and store keys from a collection id, a name and a suffix. Two private helpers
 * do the work, one for paths under the data folder and one for slash-separated keys, and both
 * check the name before joining anything. The "current" variants take their id and name from
 * GameSessionData, so their result changes with the session's selection.
 */
#include "src/remote/Pathes.h"

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "src/struct/GameSessionData.h"
#include "src/base/SafeName.h"

namespace Vellumink::Remote {

namespace fs = std::filesystem;
using Struct::GameSessionData;

namespace {

// The name as it may appear in a log line: control characters shown as '?'.
std::string Printable(std::string name) {
    for (char& c : name) {
        // Plain char may be signed, so the cast matters: byte 0xC3 would otherwise compare as -61,
        // fall below 0x20 and turn accented UTF-8 text into question marks.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            c = '?';
    }
    return name;
}

bool Safe(const std::string& name) {
    if (Utils::IsSafePathName(name))
        return true;
    // The rejected name is logged through Printable, because a line break in it could otherwise
    // split the log entry.
    Engine::Log::Error("Pathes: the name \"{}\" cannot be part of a path", Printable(name));
    return false;
}

// Collection 12 with name "cat" and suffix "_free.png" gives 12/cat_free.png under the data
// folder. Only the name is checked, since the id is a number and the suffixes are constants of
// this code.
fs::path InCollection(std::int32_t collectionId, const std::string& name, const char* suffix) {
    if (!Safe(name))
        return {};
    return Engine::DataFolder::Root() / std::to_string(collectionId) / (name + suffix);
}

// With no current item the name is empty, and it still passes through the same check as other
// names.
std::string CurrentName() {
    return GameSessionData::Item ? GameSessionData::Item->itemName : std::string();
}

// The key counterpart of InCollection: "Previews/", 12, "cat" and ".png" give
// "Previews/12/cat.png". The folder must bring its own trailing slash, and an empty folder puts
// the id first.
std::string Key(const char* folder, std::int32_t collectionId, const std::string& name, const char* suffix) {
    if (!Safe(name))
        return {};
    return folder + std::to_string(collectionId) + "/" + name + suffix;
}

}  // namespace

fs::path Pathes::PathToColoredData() {
    return Engine::DataFolder::Root() / Struct::SavedData::FileName;
}

fs::path Pathes::GetPathToPreviewByNumbers(std::int32_t collectionId, const std::string& name) {
    return InCollection(collectionId, name, ".png");
}

fs::path Pathes::GetPathToPreviewByNumbers(const Struct::ItemToSave& item) {
    return GetPathToPreviewByNumbers(item.collectionId, item.itemName);
}

fs::path Pathes::GetPathToPreviewFreeMode(std::int32_t collectionId, const std::string& name) {
    return InCollection(collectionId, name, "_free.png");
}

fs::path Pathes::GetPathToCurrentPreviewByNumbers() {
    return GetPathToPreviewByNumbers(GameSessionData::CollectionId, CurrentName());
}

fs::path Pathes::GetPathToCurrentPreviewFreeMode() {
    return GetPathToPreviewFreeMode(GameSessionData::CollectionId, CurrentName());
}

fs::path Pathes::GetPathToDataByNumbers() {
    return InCollection(GameSessionData::CollectionId, CurrentName(), ".txt");
}

fs::path Pathes::GetPathToDataFreeMode() {
    return InCollection(GameSessionData::CollectionId, CurrentName(), "_free.txt");
}

// Needs no name check, as it is built from the collection id alone.
fs::path Pathes::GetPathToCurrentDirectory() {
    return Engine::DataFolder::Root() / std::to_string(GameSessionData::CollectionId);
}

fs::path Pathes::GetPathToShareImage() {
    return Engine::DataFolder::Root() / "share.png";
}

// The file lands directly in the data folder, outside the numbered collection folders, so it skips
// InCollection and makes the name check itself.
fs::path Pathes::GetPathToPromoBackgroundImage(const std::string& fileName) {
    if (!Safe(fileName))
        return {};
    return Engine::DataFolder::Root() / fileName;
}

std::string Pathes::GetPreviewAddressablePath(std::int32_t collectionId, const std::string& name) {
    return Key("Previews/", collectionId, name, ".png");
}

std::string Pathes::GetColoringPreviewAddressablePath(std::int32_t collectionId, const std::string& name) {
    return Key("ColoringPreviews/", collectionId, name, ".png");
}

std::string Pathes::GetPictureAddressablePath(std::int32_t collectionId, const std::string& name) {
    return Key("", collectionId, name, ".asset");
}

std::string Pathes::GetBackPictureAddressablePath(std::int32_t collectionId, const std::string& name) {
    return Key("", collectionId, name, "_back.asset");
}

std::string Pathes::GetRasterBackAddressablePath(std::int32_t collectionId, const std::string& name) {
    return Key("", collectionId, name, "_raster_back.png");
}

std::string Pathes::GetRasterFrontAddressablePath(std::int32_t collectionId, const std::string& name) {
    return Key("", collectionId, name, "_raster_front.png");
}

}  // namespace Vellumink::Remote
