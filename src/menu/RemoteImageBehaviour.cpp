/*
 * Puts a cell's preview on screen from the first source that has it: a snapshot file on the
 * device, the downloader's cache, then the content store. Load shows the loading texture first,
 * and decoded pictures come back later through callbacks from the downloader. Because views are
 * reused, each such answer is checked before it touches the image: the snapshot path compares the
 * requested URL, the store path the serial number. Both also check that the view still exists and
 * is not being destroyed.
 */
#include "src/menu/RemoteImageBehaviour.h"

#include "engine/core/SceneObject.h"
#include "engine/storage/Files.h"
#include "engine/ui/Image.h"
#include "src/menu/LocalImageDownloader.h"
#include "src/remote/Pathes.h"

namespace Vellumink::Menu {

using namespace Engine;

void RemoteImageBehaviour::Show(std::shared_ptr<Texture2D> texture) {
    // Copied before the move below, which leaves the parameter empty. The member keeps the texture
    // owned by this view.
    _shown = texture;
    if (rawImage)
        rawImage->texture = std::move(texture);
}

bool RemoteImageBehaviour::IsShowingError() const {
    // Compares texture identity, not content. Testing errorTexture first keeps an image without a
    // texture from matching an unset error texture.
    return rawImage && errorTexture && rawImage->texture == errorTexture;
}

bool RemoteImageBehaviour::IsShowingLoading() const {
    return rawImage && loadingTexture && rawImage->texture == loadingTexture;
}

void RemoteImageBehaviour::Load(const ImageCellModel& model, LoadCompleteDelegate onCompleted,
                                std::function<void()> onCanceled) {
    // Raised for snapshot loads too, so a store answer still pending from the previous cell is
    // outdated in either case.
    std::uint64_t serial = ++_serial;
    Show(loadingTexture);
    if (_storeLoad.Valid())
        _storeLoad.Release();
    auto localPath = Remote::Pathes::GetPathToPreviewByNumbers(model.categoryId, model.picName);
    std::string url = localPath.empty() ? std::string() : "file://" + localPath.string();
    // Set even when there is no snapshot, so that an older snapshot request stops matching.
    _currentLocalRequestedURL = url;
    if (!localPath.empty() && Files::Exists(localPath)) {
        Ref<RemoteImageBehaviour> self(this);
        // The request is recognised by its URL, so asking again for the same picture leaves the
        // earlier answer valid.
        auto current = [self, url] {
            return self && !self->_destroyPending && self->_currentLocalRequestedURL == url;
        };
        ImageRequest request;
        request.picName = model.picName;
        request.url = url;
        request.cornerRadius = cornerRadius;
        request.onDone = [self, current, onCompleted, onCanceled](std::shared_ptr<Texture2D> texture) {
            // An outdated answer goes to onCanceled and a current one to onCompleted, so one
            // answer never triggers both.
            if (!current()) {
                if (onCanceled)
                    onCanceled();
                return;
            }
            self->Show(std::move(texture));
            if (onCompleted)
                onCompleted(false, true);
        };
        request.onError = [self, current, onCompleted, onCanceled] {
            if (!current()) {
                if (onCanceled)
                    onCanceled();
                return;
            }
            self->Show(self->errorTexture);
            if (onCompleted)
                onCompleted(false, false);
        };
        if (GetSceneObject().GetScene())
            LocalImageDownloader::Instance(*GetSceneObject().GetScene()).Enqueue(std::move(request));
        return;
    }
    if (!GetSceneObject().ActiveInScene())
        return;  // nothing is loaded for a view that is not shown
    LoadFromStore(model, serial, std::move(onCompleted));
}

void RemoteImageBehaviour::LoadFromStore(const ImageCellModel& model, std::uint64_t serial,
                                         LoadCompleteDelegate onCompleted) {
    Ref<RemoteImageBehaviour> self(this);
    // Uses self without a test, so callers must know that the view is alive: the calls made
    // directly in this method do, and the callbacks check before calling it.
    auto fail = [self, onCompleted] {
        self->Show(self->errorTexture);
        if (onCompleted)
            onCompleted(false, false);
    };
    auto* store = ContentStore::Current();
    if (!store || model.picUrl.empty()) {
        fail();
        return;
    }
    std::string key = model.picUrl;
    // Exists only to form the cache key, from the same URL and corner radius as the request queued
    // further down.
    ImageRequest probe;
    probe.url = key;
    probe.cornerRadius = cornerRadius;
    auto* downloader =
        GetSceneObject().GetScene() ? &LocalImageDownloader::Instance(*GetSceneObject().GetScene()) : nullptr;
    if (downloader) {
        // A cache hit completes at once: onCompleted runs before Load returns, with fromCache
        // true.
        if (auto cached = downloader->Cache().Find(LocalImageDownloader::CacheKey(probe))) {
            Show(std::move(cached));
            if (onCompleted)
                onCompleted(true, true);
            return;
        }
    }
    // Kept in a member so that the next Load or OnDestroy can release it.
    _storeLoad = store->Load<ContentBytes>(key);
    // Copied because the model is only a reference and may be gone when the callback runs.
    float radius = cornerRadius;
    std::string name = model.picName;
    _storeLoad.GetOperation().OnCompleted(
        [self, serial, onCompleted, fail, key, radius, name](const auto& op) {
            // A view recycled meanwhile, or destroyed, no longer wants this preview.
            if (!self || self->_destroyPending || self->_serial != serial)
                return;
            // A load that succeeds without a result counts as failed.
            if (!op.Succeeded() || !op.Result()) {
                fail();
                return;
            }
            auto* scene = self->GetSceneObject().GetScene();
            if (!scene) {
                fail();
                return;
            }
            ImageRequest request;
            request.picName = name;
            request.url = key;
            request.bytes = op.Result();
            request.cornerRadius = radius;
            request.onDone = [self, serial, onCompleted](std::shared_ptr<Texture2D> texture) {
                // Checked a second time because decoding is queued, and the view may be given
                // another picture between the download and the decoded texture.
                if (!self || self->_destroyPending || self->_serial != serial)
                    return;
                self->Show(std::move(texture));
                if (onCompleted)
                    onCompleted(false, true);
            };
            request.onError = [self, serial, fail] {
                if (self && !self->_destroyPending && self->_serial == serial)
                    fail();
            };
            LocalImageDownloader::Instance(*scene).Enqueue(std::move(request));
        });
}

void RemoteImageBehaviour::OnDestroy() {
    // Set first, so that answers arriving from here on are turned away even while references to
    // the component still resolve.
    _destroyPending = true;
    if (_storeLoad.Valid())
        _storeLoad.Release();
    _shown.reset();
}

}  // namespace Vellumink::Menu
