/*
 * Keeps one picture's catalogue entry in step with the flat backdrop quad that shows its colour.
 * Init finds the entry or starts a bare one, the setters size and colour the quad, and SaveEntry
 * reads the result back through UpdateEntry before passing the entry to the items data. The quad's
 * material holds the colour being edited; after Init, the entry's colour text is rewritten only on
 * saving. Init has to come first: until then SaveEntry fails and OnDisable does nothing.
 */
#include "src/preprocessing/PreprocessingSurroundManager.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <sstream>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PictureRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "src/preprocessing/PreprocessingItemsData.h"
#include "src/preprocessing/PreprocessingManager.h"
#include "src/preprocessing/PreprocessingPreviewManager.h"

namespace Vellumink::Preprocessing {

namespace {

// The clamp keeps the cast in range: 1.2 gives 255, and 0.5 gives 127.5, which becomes 128.
std::uint8_t Byte(float channel) {
    // Rounded halves to even (the default rounding mode).
    return static_cast<std::uint8_t>(std::nearbyint(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

std::string Lower(std::string text) {
    // std::tolower is undefined for negative values other than EOF, so each char goes in as
    // unsigned.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

void PreprocessingSurroundManager::Init(const std::string& fullName, const std::string& assetName,
                                        PreprocessingManager* owner) {
    fullCollectionName = fullName;
    manager = owner;
    // "12 Sea Birds" gives id 12 and the name "sea birds"; the first word stays out of the name
    // even when it is no number.
    std::istringstream words(fullName);
    std::string first, word, name;
    words >> first;
    collectionId = 0;
    try {
        std::size_t used = 0;
        collectionId = std::stoi(first, &used);
        // std::stoi stops at the first character it can't use, so "12abc" would pass as 12; here
        // used is 2 of 5 and the id becomes 0. A word with no number, or one too large for an int,
        // throws and ends at 0 too.
        if (used != first.size())
            collectionId = 0;
    } catch (...) {
        collectionId = 0;
    }
    while (words >> word)
        name += (name.empty() ? "" : " ") + word;

    std::shared_ptr<Struct::Item> found;
    if (auto* items = PreprocessingItemsData::Instance())
        found = items->FindItem(collectionId, assetName);
    // A new item drops whatever an earlier Init left. The assignment below copies just the Item
    // part of the found entry.
    item = Struct::LibraryItem(assetName);
    if (found)
        static_cast<Struct::Item&>(item) = *found;
    item.itemName = assetName;
    // A picture new to the catalogue belongs to the collection it is saved into.
    item.categoryId = collectionId;
    item.collectionId = collectionId;
    item.collectionName = Lower(name);
    // A new picture starts on white: an empty colour text would read as black, and the asset
    // pipeline refuses it.
    if (item.backColorStr.empty())
        item.backColorStr = "#FFFFFF";
    if (auto* back = backColorMeshRenderer.Get())
        backMaterial = back->material;
    _initialised = true;
    onEntryLoaded.Invoke(item.backColorStr);
}

void PreprocessingSurroundManager::SetBack(float width, float height, const Struct::Item& entry) {
    auto* back = backColorMeshRenderer.Get();
    if (!back)
        return;
    back->GetSceneObject().GetTransform().SetLocalScale({width, height, 1});
    BackColor = entry.backColor();
    BackColor.a = 255;
    if (back->material)
        back->material->SetColor(ColorId, BackColor.ToColor());
}

void PreprocessingSurroundManager::SetSize(float width, float height) {
    if (auto* s = shadow.Get()) {
        s->color = Engine::Color::White();
        s->size = {width + 0.3f, height + 0.3f};
    }
    // Passes the stored entry, so the quad takes the entry's colour again along with its new size.
    SetBack(width, height, item);
}

void PreprocessingSurroundManager::SetBackColor(Engine::Color32 color) {
    color.a = 255;
    BackColor = color;
    if (auto* back = backColorMeshRenderer.Get(); back && back->material)
        back->material->SetColor(ColorId, color.ToColor());
}

Engine::Color32 PreprocessingSurroundManager::CurrentBackColor() const {
    auto* back = backColorMeshRenderer.Get();
    // Without a quad or material to read, the last colour set stands in.
    if (!back || !back->material)
        return BackColor;
    const Engine::Color c = back->material->GetColor(ColorId);
    return {Byte(c.r), Byte(c.g), Byte(c.b), 255};
}

void PreprocessingSurroundManager::UpdateEntry() {
    const Engine::Color32 shown = CurrentBackColor();
    const Engine::Color32 stored = item.backColor();
    // An unchanged colour leaves the entry's text as it was spelled. Alpha is not compared, since
    // the shown one is always 255.
    if (shown.r != stored.r || shown.g != stored.g || shown.b != stored.b) {
        Engine::Log::Info("Setting new color");
        // Red 255, green 128 and blue 0 become "#FF8000".
        item.backColorStr = fmt::format("#{:02X}{:02X}{:02X}", shown.r, shown.g, shown.b);
    }
    // With no preview manager the entry keeps the offset it had.
    if (auto* owner = manager.Get(); owner && owner->previewManager)
        item.offset = owner->previewManager->GetOffset();
    Engine::Log::Info("Offset Image = {}", item.offset);
    // The tool shows no backdrop picture and may not have the raster layers at hand: a flag
    // the entry already has stays set.
    auto* backImage = backImageSvgRenderer.Get();
    item.backIsImage = item.backIsImage || (backImage && backImage->Picture());
    Engine::Log::Info("Back Image SVG = {}", item.backIsImage ? "true" : "false");
    auto* rasterBack = rasterBackTexture.Get();
    item.rasterBack = item.rasterBack || (rasterBack && rasterBack->sprite);
    Engine::Log::Info("Raster Back Image = {}", item.rasterBack ? "true" : "false");
    auto* rasterFront = rasterFrontTexture.Get();
    item.rasterFront = item.rasterFront || (rasterFront && rasterFront->sprite);
    Engine::Log::Info("Raster Front Image = {}", item.rasterFront ? "true" : "false");
}

Engine::Status PreprocessingSurroundManager::SaveEntry() {
    if (!_initialised)
        return Engine::Status::Fail("Catalogue entry - the tool has no picture");
    UpdateEntry();
    auto* items = PreprocessingItemsData::Instance();
    if (!items)
        return Engine::Status::Fail("Catalogue entry - no catalogue file");
    return items->SaveItem(item);
}

void PreprocessingSurroundManager::OnDisable() {
    if (!_initialised)
        return;
    // Saving comes before the material is blackened: UpdateEntry reads the colour from the quad's
    // material and would otherwise store black.
    if (auto saved = SaveEntry(); !saved)
        Engine::Log::Error("{}", saved.error);
    if (backMaterial)
        backMaterial->SetColor(ColorId, Engine::Color::Black());
    // A second OnDisable does not save again until Init has run once more.
    _initialised = false;
}

}  // namespace Vellumink::Preprocessing
