#pragma once
// PreprocessingSurroundManager: the coloring scene's surround in the preprocessing tool, and
// the picture's catalogue entry. The backdrop is always the flat quad in the entry's colour
// (no backdrop picture is loaded); what the author changes here — the backdrop colour, the
// preview offset — is saved into the catalogue file when asked and when the tool closes.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/storage/Result.h"
#include "src/coloring/surround/ColoringSurroundManager.h"
#include "src/struct/Item.h"

namespace Engine {
class Material;
}

namespace Vellumink::Preprocessing {

class PreprocessingManager;

class PreprocessingSurroundManager : public Coloring::ColoringSurroundManager {
public:
    std::string fullCollectionName;
    std::int32_t collectionId = 0;
    Engine::Ref<PreprocessingManager> manager;
    Struct::LibraryItem item;
    std::shared_ptr<Engine::Material> backMaterial;
    // Raised with the entry's backdrop colour text once the entry is known.
    Engine::Event<const std::string&> onEntryLoaded;

    // The entry of the picture in the tool's catalogue (a bare one when it has none).
    void Init(const std::string& fullCollectionName, const std::string& assetName,
              PreprocessingManager* manager);
    void SetBack(float width, float height, const Struct::Item& entry) override;
    void SetSize(float width, float height);
    // The backdrop's colour as the author sets it (alpha is always opaque).
    void SetBackColor(Engine::Color32 color);
    Engine::Color32 CurrentBackColor() const;
    // Takes what the tool shows into the entry and saves it into the catalogue file.
    [[nodiscard]] Engine::Status SaveEntry();
    void OnDisable() override;

private:
    void UpdateEntry();
    bool _initialised = false;
};

}  // namespace Vellumink::Preprocessing
