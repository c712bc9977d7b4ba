#pragma once
// CategoryGridAdapter: the nested, vertical grid of one category page — picture cells over
// the list-view virtualiser. It keeps its own copy of the page's cells; ImageCellVH is one
// recycled cell with its preview, progress bar and marks.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/ListView.h"
#include "src/menu/CategoryModel.h"

namespace Engine {
class Button;
class Image;
class Text;
class Texture2D;
}  // namespace Engine

namespace Vellumink::Menu {

class RemoteImageBehaviour;

struct ImageCellVH : Engine::ListViewHolder {
    RemoteImageBehaviour* previewImage = nullptr;  // "Mask/Preview"
    Engine::Image* overlayImage = nullptr;         // "Mask/OverlayImage"
    Engine::Button* button = nullptr;
    Engine::Text* progressText = nullptr;           // "ProgressBar/ProgressBarText"
    Engine::Image* progressFilled = nullptr;        // "ProgressBar/ProgressFilled"
    Engine::SceneObject* progressParent = nullptr;  // "ProgressBar"
    Engine::SceneObject* brushIcon = nullptr;
    Engine::SceneObject* newIcon = nullptr;
    Engine::SceneObject* specialIcon = nullptr;
    Engine::SceneObject* featuredIcon = nullptr;
    Engine::SceneObject* importFace = nullptr;  // "Mask/ImportFace"
};

class CategoryGridAdapter : public Engine::ListView {
public:
    // The cell's button hands its model here.
    std::function<void(const ImageCellModel&)> onCellClick;

    void SetItemsAndUpdate(const std::vector<ImageCellModel>& items);
    void NotifyAdapter();
    int GetItemsCount() const { return static_cast<int>(_items.size()); }
    const std::vector<ImageCellModel>& Items() const { return _items; }
    // Cells across a row (3 on a wide tablet, else 2); the layout follows at once.
    void SetColumns(int columns);

    std::unique_ptr<Engine::ListViewHolder> CreateViewsHolder(int itemIndex) override;
    void UpdateViewsHolder(Engine::ListViewHolder& holder) override;
    float GetItemSize(int itemIndex) override;
    // A new width (the page was laid out or resized) sizes the square cells again.
    void LateUpdate() override;

private:
    std::vector<ImageCellModel> _items;
    float _measuredWidth = -1;
};

// Binds one cell to its model (what UpdateViewsHolder does; tests call it on a bare cell).
void BindImageCell(ImageCellVH& cell, const ImageCellModel& model);

}  // namespace Vellumink::Menu
