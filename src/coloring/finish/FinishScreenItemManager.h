#pragma once
// FinishScreenItemManager: one cell of the finish screen's next-pictures grid. It shows the
// picture's own by-numbers snapshot when there is one (else the catalogue preview), a
// progress bar for a picture between 1 and 99 %, and on a press makes sure the picture is
// there, records it as unlocked and starts it.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/content/ContentHandle.h"
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"

namespace Engine {
class Button;
class Image;
class RawImage;
class SceneObject;
class Text;
class Texture2D;
}  // namespace Engine

namespace Vellumink::Struct {
struct Item;
}

namespace Vellumink::Coloring {

class FinishScreenItemManager : public Engine::Component {
public:
    Engine::Ref<Engine::Button> itemButton;
    Engine::Ref<Engine::RawImage> preview;
    Engine::Ref<Engine::SceneObject> progressBar;
    Engine::Ref<Engine::Image> progressFront;
    Engine::Ref<Engine::Text> progressBackText;
    Engine::Ref<Engine::Text> progressText;
    std::function<void()> StartNewPic;
    std::shared_ptr<Struct::Item> Item;
    std::int32_t CollectionId = 0;

    void SetItem(std::int32_t collectionId, const std::string& itemName, std::function<void()> startNewPic);
    void OnItemClick();
    // The progress shown, −1 when the bar is hidden.
    int ShownProgress() const { return _shownProgress; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void LoadPreview();
    Engine::Task<> LoadCataloguePreview(std::string key);

    std::string _itemName;
    int _shownProgress = -1;
    Engine::ContentHandle<Engine::Texture2D> _previewHandle;
};

}  // namespace Vellumink::Coloring
