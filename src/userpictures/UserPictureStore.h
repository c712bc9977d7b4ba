#pragma once
// Where a user's imported pictures live: content made on the device, under the content
// store's keys of a collection of their own (<id>/<name>.asset and .txt,
// Previews/<id>/<name>.png), so they open, save and restore like any shipped picture. The
// name is made here, never taken from the user's file name, so a file name cannot choose
// where anything is written.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/storage/Result.h"
#include "engine/vector/VectorPicture.h"
#include "src/preprocessing/NumbersData.h"

namespace Vellumink::UserPictures {

// Far above any catalogue's collection ids.
inline constexpr std::int32_t UserCollectionId = 900'000;

// The folder the content store reads content made on the device from.
std::filesystem::path MadeOnDeviceRoot();

// A fresh picture name: "mine-" and 16 random hexadecimal digits, unused so far.
std::string NewPictureName();

// Writes the page's three files (each atomically); the preview is PNG bytes.
Engine::Status SavePicture(const std::string& name, const Engine::Vector::VectorPicture& picture,
                           const Preprocessing::NumbersData& numbers,
                           const std::vector<std::uint8_t>& previewPng);

// Lists the picture in the user's gallery, first (the saved data's most recent entry).
void AddToGallery(const std::string& name, bool freeModeUnlocked);

}  // namespace Vellumink::UserPictures
