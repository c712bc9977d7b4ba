#pragma once
// Pathes: every local path and content-store key of a picture, built in one place. Names
// come from downloaded catalogue documents, so each goes through the safe-name rule
// (utils/SafeName.h): a name that fails it gives an empty path or key, with an error logged,
// and an empty path reads as "no such file" and an empty key is refused by the store.

#include <cstdint>
#include <filesystem>
#include <string>

#include "src/struct/SavedData.h"

namespace Vellumink::Remote {

class Pathes {
public:
    // The data folder joined with "cdata.cd".
    static std::filesystem::path PathToColoredData();

    static std::filesystem::path GetPathToPreviewByNumbers(std::int32_t collectionId,
                                                           const std::string& name);
    static std::filesystem::path GetPathToPreviewByNumbers(const Struct::ItemToSave& item);
    static std::filesystem::path GetPathToPreviewFreeMode(std::int32_t collectionId, const std::string& name);
    static std::filesystem::path GetPathToCurrentPreviewByNumbers();
    static std::filesystem::path GetPathToCurrentPreviewFreeMode();
    static std::filesystem::path GetPathToDataByNumbers();
    static std::filesystem::path GetPathToDataFreeMode();
    static std::filesystem::path GetPathToCurrentDirectory();
    static std::filesystem::path GetPathToShareImage();
    static std::filesystem::path GetPathToPromoBackgroundImage(const std::string& fileName);

    static std::string GetPreviewAddressablePath(std::int32_t collectionId, const std::string& name);
    static std::string GetColoringPreviewAddressablePath(std::int32_t collectionId, const std::string& name);
    // The vector picture's key: collection id + "/" + name + ".asset".
    static std::string GetPictureAddressablePath(std::int32_t collectionId, const std::string& name);
    // The picture's surround: its vector background ("_back.asset") and raster layers behind
    // and in front of it ("_raster_back.png", "_raster_front.png").
    static std::string GetBackPictureAddressablePath(std::int32_t collectionId, const std::string& name);
    static std::string GetRasterBackAddressablePath(std::int32_t collectionId, const std::string& name);
    static std::string GetRasterFrontAddressablePath(std::int32_t collectionId, const std::string& name);
};

}  // namespace Vellumink::Remote
