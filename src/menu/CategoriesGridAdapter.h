#pragma once
// CategoriesGridAdapter: the outer, horizontal list of category pages over the list-view
// virtualiser; each page (CategoryVH) holds a nested picture grid. A page's cells are built
// the first time it is shown; pictures that arrive later join built pages through
// InsertDownloadedItems and a refresh. A drag that ends between pages glides to one.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/ListView.h"
#include "src/menu/CategoryModel.h"

namespace Engine {
class Button;
class CanvasGroup;
struct PointerEventData;
}  // namespace Engine

namespace Vellumink::Menu {

class CategoryGridAdapter;

struct CategoryVH : Engine::ListViewHolder {
    CategoryGridAdapter* grid = nullptr;      // "CategoryGrid"
    Engine::Button* refreshButton = nullptr;  // "CategoryGrid/RefreshButton"
    Engine::CanvasGroup* refreshGroup = nullptr;
    Engine::SceneObject* loadingCircle = nullptr;  // "CategoryGrid/LoadingCircle"
};

class CategoriesGridAdapter : public Engine::ListView {
public:
    static constexpr float SmoothScrollTime = 0.7f;
    static constexpr float RefreshFadeTime = 1.5f;

    // Scene bindings.
    std::function<bool()> tabsInstantiated;  // the initial scroll waits for it
    std::function<void(const ImageCellModel&)> onCellClick;
    std::function<void()> onFirstPageBuilt;           // the menu is revealed then
    std::function<int()> columns;                     // cells across a row
    std::function<void()> onDownloadedItemsInserted;  // the updater forgets its collected tabs

    void CreateNewCategory(std::int32_t categoryId, const std::string& categoryName,
                           std::shared_ptr<Struct::Category> categoryData);
    // Inserts the pending pages at the end of this frame and starts the initial scroll.
    void StartFirstFill();

    void SetNeedShowRefreshButtonToCategoryModel(std::int32_t categoryId);
    void ShowRefreshButton(CategoryVH& viewsHolder, bool state);
    void InsertDownloadedItems();
    void OnRefreshButtonClick();
    void UpdateAfterResolutionScreenChanged();
    void SmoothScrollTo(int index);
    // Builds the user's gallery page again (a picture joined it); its page index, or −1.
    int RebuildGallery();

    std::vector<CategoryModel>& Models() { return _models; }
    CategoryVH* VisiblePage(int index) const;
    bool FirstPageBuilt() const { return _firstPageBuilt; }

    std::unique_ptr<Engine::ListViewHolder> CreateViewsHolder(int itemIndex) override;
    void UpdateViewsHolder(Engine::ListViewHolder& holder) override;
    void OnBeforeRecycleOrDisableViewsHolder(Engine::ListViewHolder& holder, int newItemIndex) override;
    float GetItemSize(int itemIndex) override;

    void Awake() override;
    void LateUpdate() override;

private:
    Engine::Task<> FirstFill();
    Engine::Task<> InitItemsForCollection(int index);
    Engine::Task<> ReturnScroll(int index, bool isPreviousCollection);
    void OnEndDrag(Engine::PointerEventData& e);
    std::shared_ptr<Struct::Categories> Root() const;

    std::vector<CategoryModel> _models;
    std::vector<CategoryModel> _pending;
    std::vector<bool> _building;
    bool _firstPageBuilt = false;
    float _dragStartOffset = 0;
    float _measuredWidth = -1;
};

}  // namespace Vellumink::Menu
