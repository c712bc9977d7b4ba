/*
 * Runs a pager of full-width category pages, each holding a picture grid. Categories are first
 * queued, then moved into _models at the end of a frame; a page's cells are built by a coroutine
 * the first time the page is bound, after the first remote data has been recycled. _models is the
 * shared state: page holders are reused, so cells, scroll position and the spinner and refresh
 * flags live in the model and are copied to whichever holder shows it. Code that resumes after a
 * wait therefore carries a page index and asks for the visible holder again.
 */
#include "src/menu/CategoriesGridAdapter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/storage/Preferences.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/ScrollRect.h"
#include "src/menu/CategoryGridAdapter.h"
#include "src/menu/CellsBuilder.h"
#include "src/menu/MenuSessionData.h"
#include "src/menu/MenuTweens.h"
#include "src/struct/CommonStrings.h"
#include "src/struct/GameSessionData.h"
#include "src/struct/Items.h"

namespace Vellumink::Menu {

using namespace Engine;

namespace {

constexpr float PageGlideTime = 0.3f;
constexpr float FlickSpeed = 600;      // UI units per second: a flick turns a page
constexpr float TurnFraction = 0.18f;  // of a page: a slower drag this far turns it too

}  // namespace

std::shared_ptr<Struct::Categories> CategoriesGridAdapter::Root() const {
    // Null when there is no current item or it is not a Categories root, so callers test the
    // result before use.
    return std::dynamic_pointer_cast<Struct::Categories>(Struct::Items::Current());
}

void CategoriesGridAdapter::Awake() {
    ListView::Awake();
    Ref<CategoriesGridAdapter> self(this);
    if (ScrollRect* scroll = Scroll()) {
        scroll->onBeginDrag.Add(
            [self](PointerEventData&) {
                // OnEndDrag measures the drag from this offset, and takes the page the drag
                // started on from it.
                if (self)
                    self->_dragStartOffset = self->ScrollOffset();
            },
            this);
        scroll->onEndDrag.Add(
            [self](PointerEventData& e) {
                if (self)
                    self->OnEndDrag(e);
            },
            this);
    }
}

float CategoriesGridAdapter::GetItemSize(int) {
    float view = ViewLength();
    // One item fills the view. Until layout has given the view a real width, the default size
    // stands in.
    return view > 1 ? view : defaultItemSize;
}

void CategoriesGridAdapter::LateUpdate() {
    // Pages are as wide as the view: a new width lays them out again, on the same page.
    float view = ViewLength();
    if (view != _measuredWidth && view > 1) {
        // The page must be worked out with the old width before it is overwritten: offset 1600 at
        // width 800 is page 2, and stays page 2 when the width becomes 1000. _measuredWidth starts
        // at −1, so the first real width also enters here, with page 0.
        float page = _measuredWidth > 1 ? ScrollOffset() / _measuredWidth : 0;
        _measuredWidth = view;
        Refresh();
        ScrollTo(static_cast<int>(std::lround(page)));
    }
    ListView::LateUpdate();
}

void CategoriesGridAdapter::OnEndDrag(PointerEventData&) {
    float width = ViewLength();
    if (width <= 1 || ItemsCount() == 0)
        return;
    float offset = ScrollOffset();
    float velocity = Scroll() ? -Scroll()->Velocity().x : 0;  // positive: towards later pages
    // Rounded, because a drag can start while a glide is still between two pages.
    int from = static_cast<int>(std::lround(_dragStartOffset / width));
    float moved = (offset - _dragStartOffset) / width;
    int target = static_cast<int>(std::lround(offset / width));
    // A turn counts from the starting page, so one gesture moves one page however long the drag.
    // With width 1000 and a slow drag from 2000, ending at 2250 gives moved 0.25 and page 3;
    // ending at 2100 gives 0.1 and falls back to the nearest page, 2. A flick's direction outranks
    // the distance dragged.
    if (std::abs(velocity) > FlickSpeed || std::abs(moved) > TurnFraction) {
        int direction = std::abs(velocity) > FlickSpeed ? (velocity > 0 ? 1 : -1) : (moved > 0 ? 1 : -1);
        target = from + direction;
    }
    // Turning back from page 0 gives −1 and is held at 0. The early return on an empty list keeps
    // the upper bound from falling below the lower one.
    target = std::clamp(target, 0, ItemsCount() - 1);
    // Qualified because this class's own one-argument SmoothScrollTo hides the base overloads.
    ListView::SmoothScrollTo(target, PageGlideTime);
}

// Only queues the page; the list learns of it in FirstFill. The id should equal the page's
// position, since SetNeedShowRefreshButtonToCategoryModel uses it directly as an index into
// _models.
void CategoriesGridAdapter::CreateNewCategory(std::int32_t categoryId, const std::string& categoryName,
                                              std::shared_ptr<Struct::Category> categoryData) {
    CategoryModel model;
    model.categoryData = std::move(categoryData);
    model.categoryId = categoryId;
    model.title = categoryName;
    _pending.push_back(std::move(model));
}

void CategoriesGridAdapter::StartFirstFill() {
    StartCoroutine(FirstFill());
}

Task<> CategoriesGridAdapter::FirstFill() {
    co_await EndOfFrame{};
    _models.insert(_models.begin(), std::make_move_iterator(_pending.begin()),
                   std::make_move_iterator(_pending.end()));
    _pending.clear();
    // _models and _building must both have their final size before InsertItems, because binding a
    // page indexes both.
    _building.assign(_models.size(), false);
    InsertItems(0, static_cast<int>(_models.size()));
    if (_models.empty()) {
        // A catalogue without categories: no page will ever build, yet the menu must show.
        co_await WaitUntil{[] { return MenuSessionData::wasFirstDataRecycled(); }};
        if (!_firstPageBuilt) {
            _firstPageBuilt = true;
            if (onFirstPageBuilt)
                onFirstPageBuilt();
        }
    }
    // The initial scroll: to the main category once the tabs have their positions.
    if (tabsInstantiated)
        co_await WaitUntil{[this] { return tabsInstantiated(); }};
    // Read after the waits, so the search uses the catalogue that is current by then.
    auto root = Root();
    std::shared_ptr<Struct::Category> main;
    if (root) {
        for (const auto& c : root->categories) {
            if (c->main) {
                main = c;
                break;
            }
        }
    }
    if (!main) {
        Log::Warning("Category main is NULL");
        co_return;
    }
    // tabId serves as the page index here, so it has to agree with the order in which the pages
    // were queued.
    ScrollTo(main->tabId, 0.5f, 0.5f);
}

// Takes the root and rect from the base holder and puts them in a CategoryVH, the type every other
// method casts holders to. Child objects are looked up by name; one that is not found leaves a
// null pointer, which is why the other methods test each part.
std::unique_ptr<ListViewHolder> CategoriesGridAdapter::CreateViewsHolder(int) {
    auto base = ListView::CreateViewsHolder(0);
    auto page = std::make_unique<CategoryVH>();
    page->root = base->root;
    page->rect = base->rect;
    if (SceneObject* grid = page->root->FindChild("CategoryGrid")) {
        page->grid = grid->GetComponent<CategoryGridAdapter>();
        if (page->grid) {
            Ref<CategoriesGridAdapter> self(this);
            page->grid->onCellClick = [self](const ImageCellModel& model) {
                // onCellClick is looked up at the moment of the click, so it may be bound after
                // the pages were created.
                if (self && self->onCellClick)
                    self->onCellClick(model);
            };
            if (columns)
                page->grid->SetColumns(columns());
        }
    }
    if (SceneObject* refresh = page->root->FindChild("CategoryGrid/RefreshButton")) {
        page->refreshButton = refresh->GetComponent<Button>();
        page->refreshGroup = refresh->GetComponent<CanvasGroup>();
        if (page->refreshButton) {
            Ref<CategoriesGridAdapter> self(this);
            page->refreshButton->onClick.Add([self] {
                if (self)
                    self->OnRefreshButtonClick();
            });
        }
    }
    page->loadingCircle = page->root->FindChild("CategoryGrid/LoadingCircle");
    return page;
}

void CategoriesGridAdapter::UpdateViewsHolder(ListViewHolder& holder) {
    int i = holder.itemIndex;
    if (i < 0 || i >= static_cast<int>(_models.size()))
        return;
    auto& page = static_cast<CategoryVH&>(holder);
    CategoryModel& model = _models[static_cast<std::size_t>(i)];
    if (page.grid) {
        if (model.items) {
            page.grid->SetItemsAndUpdate(*model.items);
        } else {
            // A reused holder may still show another category's cells, so it is emptied while this
            // page's own are being built.
            page.grid->SetItemsAndUpdate({});
            if (!_building[static_cast<std::size_t>(i)]) {
                // Set before the coroutine starts and kept afterwards, so binding the page again
                // during the wait does not start a second build.
                _building[static_cast<std::size_t>(i)] = true;
                StartCoroutine(InitItemsForCollection(i));
            }
        }
    }
    // Must follow the filling of the grid, because the method compares the grid's cell count with
    // the model's.
    ShowRefreshButton(page, model.needShowRefreshButton);
    if (page.loadingCircle)
        page.loadingCircle->SetActive(model.needShowLoadingCircle);
    // Last, so that the position applies to the cells just handed over.
    if (page.grid)
        page.grid->SetNormalizedPosition(model.normalizedScrollPos);
}

// The counterpart of the restore in UpdateViewsHolder: the position is filed under the holder's
// present index, the page being left, and the new index is not needed.
void CategoriesGridAdapter::OnBeforeRecycleOrDisableViewsHolder(ListViewHolder& holder, int) {
    int i = holder.itemIndex;
    auto& page = static_cast<CategoryVH&>(holder);
    if (i >= 0 && i < static_cast<int>(_models.size()) && page.grid)
        _models[static_cast<std::size_t>(i)].normalizedScrollPos = page.grid->GetNormalizedPosition();
}

// Null when the page is not on show. The cast relies on CreateViewsHolder making CategoryVH
// objects only.
CategoryVH* CategoriesGridAdapter::VisiblePage(int index) const {
    return static_cast<CategoryVH*>(GetItemViewsHolderIfVisible(index));
}

Task<> CategoriesGridAdapter::InitItemsForCollection(int index) {
    co_await WaitUntil{[] { return MenuSessionData::wasFirstDataRecycled(); }};
    auto root = Root();
    if (!root || index >= static_cast<int>(_models.size()))
        co_return;
    CategoryModel& model = _models[static_cast<std::size_t>(index)];
    if (!model.categoryData)
        co_return;
    if (model.categoryData->isMyGallery)
        model.needShowLoadingCircle = false;
    // Stored in the model even if the user has paged away during the wait; the next binding then
    // finds the cells ready.
    model.items = CellsBuilder::BuildCells(*root, *model.categoryData, model.categoryData->tabId);
    CategoryVH* page = VisiblePage(index);
    if (!model.items->empty()) {
        model.needShowLoadingCircle = false;
        if (page) {
            if (page->loadingCircle)
                page->loadingCircle->SetActive(false);
            if (page->grid)
                page->grid->SetItemsAndUpdate(*model.items);
        }
    } else if (page && page->loadingCircle) {
        // An empty result leaves the spinner as the model has it, except for the gallery, whose
        // flag was cleared above: an empty gallery is not waiting for anything.
        page->loadingCircle->SetActive(model.needShowLoadingCircle);
    }
    if (!model.categoryData->isMyGallery)
        StartCoroutine(ReturnScroll(index, model.categoryData->tabId == MenuSessionData::previousCollection));
    if (!_firstPageBuilt) {
        // Whichever page finishes first raises the callback, once; FirstFill shares the flag for
        // the case without pages.
        _firstPageBuilt = true;
        if (onFirstPageBuilt)
            onFirstPageBuilt();
    }
}

// Rebuilds the first gallery model found, whether or not its page is visible. A hidden page gets
// the new cells and position 1 from its model when it is next bound.
int CategoriesGridAdapter::RebuildGallery() {
    auto root = Root();
    if (!root)
        return -1;
    for (std::size_t i = 0; i < _models.size(); ++i) {
        CategoryModel& model = _models[i];
        if (!model.categoryData || !model.categoryData->isMyGallery)
            continue;
        model.items = CellsBuilder::BuildCells(*root, *model.categoryData, model.categoryData->tabId);
        model.needShowLoadingCircle = false;
        model.normalizedScrollPos = 1;
        if (CategoryVH* page = VisiblePage(static_cast<int>(i))) {
            if (page->loadingCircle)
                page->loadingCircle->SetActive(false);
            if (page->grid) {
                page->grid->SetItemsAndUpdate(*model.items);
                page->grid->SetNormalizedPosition(1);
            }
        }
        return static_cast<int>(i);
    }
    return -1;
}

Task<> CategoriesGridAdapter::ReturnScroll(int index, bool isPreviousCollection) {
    // Gives the grid the rest of this frame to take in its new cells before it is asked to scroll
    // to one.
    co_await EndOfFrame{};
    if (!isPreviousCollection || !MenuSessionData::previousItem)
        co_return;
    const auto& items = _models[static_cast<std::size_t>(index)].items;
    if (!items)
        co_return;
    const auto& wanted = *MenuSessionData::previousItem;
    for (std::size_t k = 0; k < items->size(); ++k) {
        const auto& cell = (*items)[k];
        if (cell.categoryId == wanted.categoryId && cell.picName == wanted.itemName) {
            // The cell's place in the list: downloaded pictures inserted since the build
            // move cells away from their first position (picId).
            if (CategoryVH* page = VisiblePage(index); page && page->grid)
                page->grid->ScrollTo(static_cast<int>(k), 0.5f, 0.5f);
            co_return;
        }
    }
}

void CategoriesGridAdapter::SetNeedShowRefreshButtonToCategoryModel(std::int32_t categoryId) {
    if (categoryId < 0 || categoryId >= static_cast<std::int32_t>(_models.size()))
        return;
    // Recorded in the model first, so a page that is off screen shows its button when it is bound
    // later.
    _models[static_cast<std::size_t>(categoryId)].needShowRefreshButton = true;
    if (CategoryVH* page = VisiblePage(categoryId))
        ShowRefreshButton(*page, true);
}

void CategoriesGridAdapter::ShowRefreshButton(CategoryVH& viewsHolder, bool state) {
    auto hide = [&] {
        if (viewsHolder.refreshGroup) {
            // A fade still running would raise alpha again after it is set to 0.
            Tweens::Kill(*viewsHolder.refreshGroup);
            viewsHolder.refreshGroup->alpha = 0;
            viewsHolder.refreshGroup->interactable = false;
            viewsHolder.refreshGroup->blocksRaycasts = false;
        }
    };
    if (!state) {
        hide();
        return;
    }
    // Counted before InsertDownloadedItems, which may lengthen the model but not the grid. If the
    // grid shows 40 cells and the model then holds 43, the button fades in; if both hold 40, there
    // is nothing to reveal and it is hidden.
    int n = viewsHolder.grid ? viewsHolder.grid->GetItemsCount() : 0;
    InsertDownloadedItems();
    int index = viewsHolder.itemIndex;
    if (index < 0 || index >= static_cast<int>(_models.size()))
        return;
    const auto& items = _models[static_cast<std::size_t>(index)].items;
    int modelCount = items ? static_cast<int>(items->size()) : 0;
    if (n == 0) {
        // An empty grid has no view to disturb, so the new pictures are shown at once without
        // asking for a press.
        OnRefreshButtonClick();
        return;
    }
    if (modelCount != n && viewsHolder.refreshGroup) {
        viewsHolder.refreshGroup->alpha = 0;
        viewsHolder.refreshGroup->interactable = true;
        viewsHolder.refreshGroup->blocksRaycasts = true;
        MenuTweens::FadeAlpha(*viewsHolder.refreshGroup, 1, RefreshFadeTime);
    } else {
        hide();
    }
}

void CategoriesGridAdapter::InsertDownloadedItems() {
    auto root = Root();
    if (!root)
        return;
    bool notFirstLaunch = Preferences::Shared().GetInt(Struct::CommonStrings::NotFirstLaunchApp, 0) == 1;
    CellsBuilder::InsertDownloadedItems(*root, _models, notFirstLaunch);
    // Reached only after a merge. Without a catalogue the method has already returned, so the
    // updater keeps its collected tabs for another attempt.
    if (onDownloadedItemsInserted)
        onDownloadedItemsInserted();
}

void CategoriesGridAdapter::OnRefreshButtonClick() {
    Refresh();
    // Every flag is cleared, not just the pressed page's, because the merge was given all the
    // models and Refresh covers the whole list.
    for (auto& model : _models)
        model.needShowRefreshButton = false;
    for (const auto& holder : VisibleHolders())
        ShowRefreshButton(static_cast<CategoryVH&>(*holder), false);
}

void CategoriesGridAdapter::UpdateAfterResolutionScreenChanged() {
    for (const auto& holder : VisibleHolders()) {
        auto& page = static_cast<CategoryVH&>(*holder);
        if (!page.grid)
            continue;
        if (columns)
            page.grid->SetColumns(columns());
        page.grid->NotifyAdapter();
    }
}

void CategoriesGridAdapter::SmoothScrollTo(int index) {
    ListView::SmoothScrollTo(index, SmoothScrollTime, 0.5f, 0.5f);
}

}  // namespace Vellumink::Menu
