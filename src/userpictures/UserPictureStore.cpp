/*
 * Names, writes and lists the pages a user has imported. NewPictureName picks a free name,
 * SavePicture turns it into file paths through the same key functions as the shipped pictures, and
 * AddToGallery records it in the saved items. They are meant to run in that order, since the
 * gallery entry refers to the files by collection id and name.
 */
#include "src/userpictures/UserPictureStore.h"

#include <fmt/format.h>

#include <random>

#include "engine/content/ContentStore.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"
#include "engine/vector/PictureAsset.h"
#include "src/remote/Pathes.h"
#include "src/struct/Items.h"

namespace Vellumink::UserPictures {

namespace fs = std::filesystem;

namespace {

// The key must be relative: joining an absolute path with "/" would discard the root.
fs::path KeyPath(const std::string& key) {
    return MadeOnDeviceRoot() / key;
}

}  // namespace

fs::path MadeOnDeviceRoot() {
    return Engine::DataFolder::Root() / Engine::ContentStore::MadeOnDeviceFolder;
}

std::string NewPictureName() {
    std::random_device device;
    // Two 32-bit draws fill the upper and lower halves of the 64-bit seed.
    std::mt19937_64 random((static_cast<std::uint64_t>(device()) << 32) ^ device());
    for (;;) {
        const std::string name = fmt::format("mine-{:016x}", random());
        // Looks for the picture asset alone, which is the file that makes a page exist. The name
        // is not reserved, merely unused at this moment.
        if (!Engine::Files::Exists(
                KeyPath(Remote::Pathes::GetPictureAddressablePath(UserCollectionId, name))))
            return name;
    }
}

Engine::Status SavePicture(const std::string& name, const Engine::Vector::VectorPicture& picture,
                           const Preprocessing::NumbersData& numbers,
                           const std::vector<std::uint8_t>& previewPng) {
    const fs::path asset = KeyPath(Remote::Pathes::GetPictureAddressablePath(UserCollectionId, name));
    const fs::path preview = KeyPath(Remote::Pathes::GetPreviewAddressablePath(UserCollectionId, name));
    fs::path numbersFile = asset;
    // Swaps the asset's extension, so <name>.asset and <name>.txt stay side by side.
    numbersFile.replace_extension(".txt");
    if (!Engine::Files::CreateFolder(asset.parent_path()) ||
        !Engine::Files::CreateFolder(preview.parent_path()))
        return Engine::Status::Fail(
            fmt::format("{}: the folder cannot be made", asset.parent_path().string()));
    // The picture is written last: until it is there, the page does not exist.
    if (auto s = Engine::Files::WriteText(numbersFile, Coloring::NumbersDataToJson(numbers)); !s)
        return s;
    if (auto s = Engine::Files::WriteText(
            preview, std::string_view(reinterpret_cast<const char*>(previewPng.data()), previewPng.size()));
        !s)
        return s;
    if (std::string error = Engine::Vector::SavePictureAsset(picture, asset); !error.empty())
        return Engine::Status::Fail(error);
    return Engine::Status::Ok();
}

void AddToGallery(const std::string& name, bool freeModeUnlocked) {
    auto root = Struct::Items::Current();
    // Without loaded items there is nothing to list the page in, and the call does nothing.
    if (!root)
        return;
    // A progress of 0 is enough to create the entry. The unlock below must use the same id, name
    // and type to reach it.
    root->SetByNumbersModeProgressOnItem(UserCollectionId, name, 0, Struct::ItemType::Free);
    if (freeModeUnlocked)
        root->SetItemFreeModeUnlocked(UserCollectionId, name, Struct::ItemType::Free);
}

}  // namespace Vellumink::UserPictures
