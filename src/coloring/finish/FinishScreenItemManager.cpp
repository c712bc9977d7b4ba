/*
 * Fills one next-picture cell and starts that picture when it is tapped. SetItem stores the
 * identity first, since both the preview and the tap build their paths from it. The preview comes
 * from the player's own saved image when that can be read, otherwise from the content store in a
 * coroutine. A tap makes sure the picture's asset is loaded, unlocks the item and only then calls
 * the start callback.
 */
#include "src/coloring/finish/FinishScreenItemManager.h"

#include <span>

#include "engine/content/ContentStore.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Texture2D.h"
#include "engine/storage/Files.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/remote/ContentLoaders.h"
#include "src/remote/ContentStoreUtils.h"
#include "src/remote/Pathes.h"
#include "src/struct/Item.h"
#include "src/struct/Items.h"

namespace Vellumink::Coloring {

void FinishScreenItemManager::SetItem(std::int32_t collectionId, const std::string& itemName,
                                      std::function<void()> startNewPic) {
    auto items = Struct::Items::Current();
    Item = items ? items->FindItem(collectionId, itemName) : nullptr;
    CollectionId = collectionId;
    _itemName = itemName;
    int progress = items ? items->GetByNumbersModeItemProgress(collectionId, itemName) : 0;
    // The bar is for pictures under way: 0 and 100 hide it, 1 and 99 show it. Without item data
    // progress counts as 0.
    bool showBar = progress >= 1 && progress <= 99;
    // -1 stands for no visible progress.
    _shownProgress = showBar ? progress : -1;
    if (auto* bar = progressBar.Get())
        bar->SetActive(showBar);
    if (showBar) {
        std::string text = std::to_string(progress) + " %";
        for (auto* t : {progressBackText.Get(), progressText.Get()}) {
            if (t)
                t->text = text;
        }
        if (auto* front = progressFront.Get())
            front->fillAmount = static_cast<float>(progress) * 0.01f;
    }
    LoadPreview();
    StartNewPic = std::move(startNewPic);
}

void FinishScreenItemManager::LoadPreview() {
    auto own = Remote::Pathes::GetPathToPreviewByNumbers(CollectionId, _itemName);
    std::error_code ec;
    // The error_code overload reports a file system error as "not there" instead of throwing, and
    // the catalogue preview is used.
    if (std::filesystem::exists(own, ec)) {
        auto bytes = Engine::Files::ReadText(own);
        if (bytes) {
            auto load = Engine::Texture2D::FromPng(
                std::span(reinterpret_cast<const std::uint8_t*>(bytes.value.data()), bytes.value.size()),
                own.string());
            if (load.texture) {
                if (auto* p = preview.Get())
                    p->texture = load.texture;
                return;
            }
            Engine::Log::Warning("Finish - preview {} unreadable: {}", own.string(), load.error);
        }
    }
    // Reached when the saved preview is absent, cannot be read or does not decode.
    StartCoroutine(LoadCataloguePreview(Remote::Pathes::GetPreviewAddressablePath(CollectionId, _itemName)));
}

// The key is taken by value because the coroutine still uses it after its wait, when the caller's
// string may be gone.
Engine::Task<> FinishScreenItemManager::LoadCataloguePreview(std::string key) {
    auto* store = Engine::ContentStore::Current();
    if (!store)
        co_return;
    Remote::RegisterContentLoaders(*store);
    auto handle = store->Load<Engine::Texture2D>(key);
    co_await handle;
    if (!handle.Succeeded()) {
        Engine::Log::Warning("Finish - preview {} left out: {}", key, handle.Error());
        co_return;
    }
    // The old handle is released only after the new load succeeds, so a failed load leaves the
    // current preview in place. Keeping the new handle holds on to the loaded asset.
    _previewHandle.Release();
    _previewHandle = handle;
    // The store hands out a const texture while the image's field takes a non-const one, hence the
    // cast.
    if (auto* p = preview.Get())
        p->texture = std::const_pointer_cast<Engine::Texture2D>(handle.Shared());
}

void FinishScreenItemManager::OnEnable() {
    // Registered with this as owner, so OnDisable can remove exactly this handler and enabling
    // again does not double it.
    if (auto* b = itemButton.Get())
        b->onClick.Add([this] { OnItemClick(); }, this);
}

void FinishScreenItemManager::OnDisable() {
    if (auto* b = itemButton.Get())
        b->onClick.RemoveOwner(this);
}

void FinishScreenItemManager::OnItemClick() {
    // The download may end after the cell has been destroyed, so the callback holds a Ref and
    // checks it first.
    Engine::Ref<FinishScreenItemManager> self = this;
    std::string path = Remote::Pathes::GetPictureAddressablePath(CollectionId, _itemName);
    Remote::ContentStoreUtils::DownloadAssetOrDoActionIfAlreadyLoaded(path, [self] {
        if (!self)
            return;
        if (auto items = Struct::Items::Current()) {
            // An item that was not found is unlocked as Free; otherwise it keeps its own type.
            auto type = self->Item ? self->Item->type() : Struct::ItemType::Free;
            items->SetUnlockedItem(self->CollectionId, self->_itemName, type);
        }
        if (self->StartNewPic)
            self->StartNewPic();
    });
}

}  // namespace Vellumink::Coloring
