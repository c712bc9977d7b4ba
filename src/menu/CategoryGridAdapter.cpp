/*
 * Fills one page's grid from its own copy of the cell models. SetItemsAndUpdate replaces that copy
 * and resets the list view; holders are then built by CreateViewsHolder and filled by
 * UpdateViewsHolder, which picks the model by the holder's current itemIndex. A new column count
 * or content width resets the list too, because the square cells' height depends on both.
 */
#include "src/menu/CategoryGridAdapter.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "src/menu/MenuSounds.h"
#include "src/menu/MenuTweens.h"
#include "src/menu/RemoteImageBehaviour.h"

namespace Vellumink::Menu {

using namespace Engine;

namespace {

constexpr float OverlayFadeTime = 0.5f;

// Gives null when the path or the component is missing. BindImageCell tests each part before use,
// so a cell without some of them still binds.
template <class T>
T* Find(SceneObject& root, std::string_view path) {
    SceneObject* o = root.FindChild(path);
    return o ? o->GetComponent<T>() : nullptr;
}

}  // namespace

// Holders are recycled, so each mark is switched off as well as on here; otherwise the last
// picture's marks would stay on the next one.
void BindImageCell(ImageCellVH& cell, const ImageCellModel& model) {
    if (cell.overlayImage) {
        // A fade begun for the previous picture may still be running, and would go on thinning the
        // cover that is made opaque again for the new one.
        Tweens::Kill(*cell.overlayImage);
        cell.overlayImage->color = Color::White();
    }
    // 0 and 100 hide the bar. A progress of 45 shows "45 %" and fills 0.45 of it.
    bool showProgress = model.progress >= 1 && model.progress <= 99;
    if (cell.progressParent)
        cell.progressParent->SetActive(showProgress);
    if (showProgress) {
        if (cell.progressText)
            cell.progressText->text = fmt::format("{} %", model.progress);
        if (cell.progressFilled)
            cell.progressFilled->fillAmount = static_cast<float>(model.progress) * 0.01f;
    }
    if (cell.newIcon)
        cell.newIcon->SetActive(model.isNew && !model.isUnlocked);
    if (cell.specialIcon)
        cell.specialIcon->SetActive(model.isSpecial);
    if (cell.brushIcon)
        cell.brushIcon->SetActive(model.hasFreeMode);
    if (cell.featuredIcon)
        cell.featuredIcon->SetActive(model.isFeatured);
    if (cell.importFace)
        cell.importFace->SetActive(model.isImportEntry);
    // The import entry has no preview to load, so its cover is made transparent at once instead of
    // waiting for a load to fade it.
    if (model.isImportEntry) {
        if (cell.overlayImage)
            cell.overlayImage->color = Color::Clear();
        return;
    }
    if (cell.previewImage) {
        // The load can end after the cell is gone, so the callback holds a Ref and tests it. The
        // cover fades on failure as well as on success.
        Ref<Image> overlay(cell.overlayImage);
        cell.previewImage->Load(model, [overlay](bool, bool success) {
            if (overlay)
                MenuTweens::FadeAlpha(*overlay, 0, OverlayFadeTime);
            if (!success)
                Log::Warning("ImageCell downloading error");
        });
    }
}

void CategoryGridAdapter::SetItemsAndUpdate(const std::vector<ImageCellModel>& items) {
    _items = items;
    NotifyAdapter();
}

void CategoryGridAdapter::NotifyAdapter() {
    ResetItems(static_cast<int>(_items.size()), true);
}

void CategoryGridAdapter::SetColumns(int columns) {
    // At least one column: 0 or less becomes 1. An unchanged count returns before the reset below.
    columns = std::max(1, columns);
    if (itemsPerRow == columns)
        return;
    itemsPerRow = columns;
    ResetItems(static_cast<int>(_items.size()), true);
}

float CategoryGridAdapter::GetItemSize(int) {
    // Square cells: as tall as they are wide.
    RectTransform* content = Content();
    if (!content)
        return defaultItemSize;
    float width = content->GetRect().width - padding.Horizontal();
    int k = std::max(1, itemsPerRow);
    // k cells have k - 1 gaps between them. A width of 620 after padding, with spacing 20 and 2
    // columns, gives (620 - 20) / 2 = 300. Before layout the width can be 0, and the default size
    // is used.
    float cell = (width - spacing * static_cast<float>(k - 1)) / static_cast<float>(k);
    return cell > 1 ? cell : defaultItemSize;
}

void CategoryGridAdapter::LateUpdate() {
    if (RectTransform* content = Content()) {
        float width = content->GetRect().width;
        if (width != _measuredWidth) {
            // Stored before the reset, so the same width does not reset the list again next frame.
            // The base update runs afterwards and already works with the new size.
            _measuredWidth = width;
            NotifyAdapter();
        }
    }
    ListView::LateUpdate();
}

std::unique_ptr<ListViewHolder> CategoryGridAdapter::CreateViewsHolder(int) {
    auto base = ListView::CreateViewsHolder(0);
    auto cell = std::make_unique<ImageCellVH>();
    // Just the root and rect are carried over from the base holder, which is dropped when this
    // method returns.
    cell->root = base->root;
    cell->rect = base->rect;
    SceneObject& r = *cell->root;
    cell->previewImage = Find<RemoteImageBehaviour>(r, "Mask/Preview");
    cell->overlayImage = Find<Image>(r, "Mask/OverlayImage");
    cell->button = r.GetComponent<Button>();
    cell->progressText = Find<Text>(r, "ProgressBar/ProgressBarText");
    cell->progressFilled = Find<Image>(r, "ProgressBar/ProgressFilled");
    cell->progressParent = r.FindChild("ProgressBar");
    cell->brushIcon = r.FindChild("BrushIcon");
    cell->newIcon = r.FindChild("NewIcon");
    cell->specialIcon = r.FindChild("SpecialIcon");
    cell->featuredIcon = r.FindChild("FeaturedIcon");
    cell->importFace = r.FindChild("Mask/ImportFace");
    if (cell->button) {
        Ref<CategoryGridAdapter> self(this);
        ImageCellVH* holder = cell.get();
        cell->button->onClick.Add([self, holder] {
            // The index is read at the click, not when the button is wired, since a recycled
            // holder moves to other items. The range test covers a list that has shrunk meanwhile.
            if (!self || holder->itemIndex < 0 || holder->itemIndex >= self->GetItemsCount())
                return;
            MenuSounds::Click();
            // A copy: the handler may rebuild the lists.
            ImageCellModel model = self->_items[static_cast<std::size_t>(holder->itemIndex)];
            if (self->onCellClick)
                self->onCellClick(model);
        });
    }
    return cell;
}

void CategoryGridAdapter::UpdateViewsHolder(ListViewHolder& holder) {
    if (holder.itemIndex < 0 || holder.itemIndex >= GetItemsCount())
        return;
    // The cast relies on the holders being the ImageCellVH made by CreateViewsHolder.
    BindImageCell(static_cast<ImageCellVH&>(holder), _items[static_cast<std::size_t>(holder.itemIndex)]);
}

}  // namespace Vellumink::Menu
