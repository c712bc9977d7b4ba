/*
 * Lays out what surrounds a picture when it starts and changes it at the finish. Init clears the
 * previous picture's surround, places the watermark, bounds, shadow and background from the canvas
 * size and the item's offset, then leaves images to coroutines that finish later, in whatever
 * order. Each coroutine carries the generation it started with and drops its result if a clear has
 * happened since. Awake must come before Init, because it makes the one material that all bounds
 * share and through which they fade together.
 */
#include "src/coloring/surround/ColoringSurroundManager.h"

#include <algorithm>

#include "engine/content/ContentStore.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PictureRenderer.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/tween/Tween.h"
#include "engine/vector/VectorPicture.h"
#include "src/coloring/ColoringConsts.h"
#include "src/remote/ContentLoaders.h"
#include "src/remote/Pathes.h"
#include "src/struct/Item.h"

namespace Vellumink::Coloring {

namespace {

void SetScale(Engine::SceneObject& object, Engine::Vec3 scale) {
    object.GetTransform().SetLocalScale(scale);
}

}  // namespace

void ColoringSurroundManager::Awake() {
    _boundsMaterial = Engine::RenderDevice::Current() ? std::make_shared<Engine::Material>("unlit")
                                                      : std::make_shared<Engine::Material>();
    // Alpha 0: the bounds stay invisible until ShowBounds.
    _boundsMaterial->SetColor(ColorId, {1, 1, 1, 0});
}

void ColoringSurroundManager::Init(float width, float height, const Struct::Item& item) {
    // Must come first: it raises the generation that the loads started below carry, and it empties
    // the list that CreateBounds fills.
    ClearSurrounds();
    PlaceWatermark(width, height, item.offset);
    CreateBounds(width, height, item.offset);
    if (auto* s = shadow.Get()) {
        Engine::Tweens::Kill(*s);
        // White brings back the alpha that HideShadow may have faded to 0.
        s->color = Engine::Color::White();
        s->size = {width + 0.3f, height + 0.3f};
    }
    SetBack(width, height, item);
    if (item.rasterBack)
        StartRasterLoad(Remote::Pathes::GetRasterBackAddressablePath(item.categoryId, item.itemName), false,
                        {width, height});
    if (item.rasterFront)
        StartRasterLoad(Remote::Pathes::GetRasterFrontAddressablePath(item.categoryId, item.itemName), true,
                        {width, height});
}

// Puts the watermark at the lower left corner of the square around the offset and scales it by
// short side over long side. For a 6 by 10 picture with offset 1 the square runs from y −2 to 4,
// so the position is (−3, −2) and the scale 0.6.
void ColoringSurroundManager::PlaceWatermark(float width, float height, float offset) {
    auto* w = watermark.Get();
    if (!w)
        return;
    float a = std::min(width, height);
    float b = -a / 2;
    Engine::Vec3 position =
        width < height ? Engine::Vec3{b, b + offset, -15} : Engine::Vec3{b + offset, b, -15};
    float s = a / std::max(width, height);
    w->GetTransform().SetPosition(position);
    SetScale(*w, {s, s, 1});
}

// The parts of an oblong picture outside the square around its offset. The bounds reach
// 5 % past the picture's sides and overlap the square by 5 units, so no edge of the picture
// shows beside them; each is centred on the middle of what it covers.
void ColoringSurroundManager::CreateBounds(float width, float height, float offset) {
    if (!boundTemplate || width == height)
        return;
    // Half the long side: the original pictures' long side was 10 world units, so its
    // formulas read 5 here.
    float half = std::max(width, height) / 2;
    // Example, 6 by 10 with offset 1: half is 5 and h2 is 2. The upper bound is 1 high and centred
    // at 4.5, covering y 4 to 5; the lower is 3 high and centred at −3.5, covering −5 to −2. Both
    // are 6.6 wide.
    if (width < height) {
        float h2 = (height - width) / 2;
        AddBound({1.1f * width, h2 - offset}, {0, half - (h2 - offset) / 2});
        AddBound({1.1f * width, h2 + offset}, {0, (h2 + offset) / 2 - half});
    } else {
        // The same along x: a positive offset narrows the right bound and widens the left. The
        // offset must not exceed w2 in either direction, or one size turns negative.
        float w2 = (width - height) / 2;
        AddBound({w2 - offset, 1.1f * height}, {half - (w2 - offset) / 2, 0});
        AddBound({w2 + offset, 1.1f * height}, {(w2 + offset) / 2 - half, 0});
    }
    SetBoundsAlpha(0);
}

// The template is a unit quad, so the scale is the bound's size in units, as long as the parent is
// not scaled. The bound is listed so that ClearSurrounds can destroy it.
Engine::SceneObject& ColoringSurroundManager::AddBound(Engine::Vec2 scale, Engine::Vec2 position) {
    auto& world = GetSceneObject().GetWorld();
    auto& bound = world.Instantiate(boundTemplate, &GetSceneObject(), "Bound");
    bound.GetTransform().SetPosition({position.x, position.y, BoundsDepth});
    SetScale(bound, {scale.x, scale.y, 1});
    if (auto* r = bound.GetComponent<Engine::MeshRenderer>())
        r->material = _boundsMaterial;
    _currentBound.emplace_back(&bound);
    return bound;
}

void ColoringSurroundManager::SetBoundsAlpha(float alpha) {
    if (!_boundsMaterial)
        return;
    // A fade started by ShowBounds carries the material as its id; left running, it would
    // overwrite the alpha set here.
    Engine::Tweens::Kill(_boundsMaterial.get());
    _boundsMaterial->SetColor(ColorId, {1, 1, 1, alpha});
}

// Uses either the background picture or the flat colour. With a picture, the colour quad keeps the
// zero scale ClearSurrounds gave it. HasBackImage is set before the load ends and stays set if the
// load fails.
void ColoringSurroundManager::SetBack(float width, float height, const Struct::Item& item) {
    if (item.backIsImage && backImageSvgRenderer) {
        HasBackImage = true;
        auto& object = backImageSvgRenderer->GetSceneObject();
        object.SetActive(true);
        SetScale(object, {1, 1, 1});
        std::string key = Remote::Pathes::GetBackPictureAddressablePath(item.categoryId, item.itemName);
        StartCoroutine(LoadBackCo(std::move(key), _generation));
    } else if (auto* back = backColorMeshRenderer.Get()) {
        SetScale(back->GetSceneObject(), {width, height, 1});
        BackColor = item.backColor();
        // The background is opaque whatever alpha the item's colour has.
        BackColor.a = 255;
        if (back->material)
            back->material->SetColor(ColorId, BackColor.ToColor());
    }
}

// A layer without a sprite renderer loads nothing.
void ColoringSurroundManager::StartRasterLoad(const std::string& key, bool front, Engine::Vec2 size) {
    if (!(front ? rasterFrontTexture : rasterBackTexture))
        return;
    // The coroutine takes the key by value, because the caller's string may be gone when it
    // resumes.
    StartCoroutine(LoadRasterCo(key, front, size, _generation));
}

Engine::Task<> ColoringSurroundManager::LoadBackCo(std::string key, std::uint64_t generation) {
    auto* store = Engine::ContentStore::Current();
    if (!store || key.empty()) {
        Engine::Log::Warning("Surround - back picture {}: no content store or no key; left out", key);
        co_return;
    }
    Remote::RegisterContentLoaders(*store);
    // Raised only after the early exit and lowered right after the wait, so each path balances. A
    // load that a clear has overtaken still counts until it completes.
    ++_pendingLoads;
    auto handle = store->Load<Engine::Vector::VectorPicture>(key);
    co_await handle;
    --_pendingLoads;
    // For example, a load started at generation 3 that ends at generation 4 belongs to an earlier
    // picture; it is released before it can touch the renderer.
    if (generation != _generation) {
        handle.Release();
        co_return;
    }
    if (!handle.Succeeded()) {
        Engine::Log::Warning("Surround - back picture {} left out: {}", key, handle.Error());
        co_return;
    }
    // Held for as long as the picture is shown; ClearSurrounds releases it.
    _backHandle = handle;
    if (auto* r = backImageSvgRenderer.Get())
        r->SetPicture(handle.Shared());
}

// Follows the same steps as LoadBackCo for one raster layer; the front flag picks the sprite and
// the handle.
Engine::Task<> ColoringSurroundManager::LoadRasterCo(std::string key, bool front, Engine::Vec2 size,
                                                     std::uint64_t generation) {
    auto* store = Engine::ContentStore::Current();
    const char* which = front ? "raster front" : "raster back";
    if (!store || key.empty()) {
        Engine::Log::Warning("Surround - {} {}: no content store or no key; left out", which, key);
        co_return;
    }
    Remote::RegisterContentLoaders(*store);
    ++_pendingLoads;
    auto handle = store->Load<Engine::Texture2D>(key);
    co_await handle;
    --_pendingLoads;
    if (generation != _generation) {
        handle.Release();
        co_return;
    }
    if (!handle.Succeeded()) {
        Engine::Log::Warning("Surround - {} {} left out: {}", which, key, handle.Error());
        co_return;
    }
    // Looked up again after the wait, since the renderer may have been destroyed in the meantime.
    auto* sprite = (front ? rasterFrontTexture : rasterBackTexture).Get();
    if (!sprite) {
        handle.Release();
        co_return;
    }
    (front ? _rasterFrontHandle : _rasterBackHandle) = handle;
    // The image is drawn from the handle's texture; the store keeps it while the handle holds.
    sprite->sprite = std::const_pointer_cast<Engine::Texture2D>(handle.Shared());
    // The canvas size, not the image's own, so the raster covers the picture at any resolution.
    sprite->size = size;
}

void ColoringSurroundManager::SetActiveRasterBackTexture(bool state) {
    if (auto* r = rasterBackTexture.Get())
        r->GetSceneObject().SetActive(state);
}

// Takes everything back to the empty state. The renderers let go of their content first and the
// handles are released after that, so nothing is drawn from content already given up.
void ColoringSurroundManager::ClearSurrounds() {
    // Makes every load still under way stale.
    ++_generation;
    HasBackImage = false;
    SetBoundsAlpha(0);
    auto& world = GetSceneObject().GetWorld();
    for (auto& bound : _currentBound) {
        if (auto* b = bound.Get())
            world.Destroy(*b);
    }
    _currentBound.clear();
    if (auto* s = shadow.Get()) {
        Engine::Tweens::Kill(*s);
        s->size = {0, 0};
    }
    // Zero scale hides the quad; SetBack gives it its size again.
    if (auto* back = backColorMeshRenderer.Get())
        SetScale(back->GetSceneObject(), {0, 0, 0});
    if (auto* r = backImageSvgRenderer.Get()) {
        r->SetPicture(nullptr);
        r->GetSceneObject().SetActive(false);
    }
    _backHandle.Release();
    _backHandle = {};
    for (auto* r : {rasterBackTexture.Get(), rasterFrontTexture.Get()}) {
        if (r)
            r->sprite = nullptr;
    }
    _rasterBackHandle.Release();
    _rasterBackHandle = {};
    _rasterFrontHandle.Release();
    _rasterFrontHandle = {};
}

// Stops a shadow fade that is still running and shows the shadow again at the size Init gave it.
void ColoringSurroundManager::StartSurrounds() {
    if (auto* s = shadow.Get()) {
        Engine::Tweens::Kill(*s);
        s->color = Engine::Color::White();
    }
    SetBoundsAlpha(0);
}

void ColoringSurroundManager::RefreshBounds() {
    SetBoundsAlpha(0);
}

void ColoringSurroundManager::FinishSurrounds() {
    HideShadow();
    ShowBounds();
}

void ColoringSurroundManager::HideShadow() {
    auto* s = shadow.Get();
    if (!s)
        return;
    // The tween's functions hold this reference rather than the bare pointer, so they do nothing
    // once the sprite is gone.
    Engine::Ref<Engine::SpriteRenderer> ref = s;
    Engine::Tweens::Kill(*s);
    Engine::Tweens::To<float>([ref] { return ref ? ref->Alpha() : 0.0f; },
                              [ref](float a) {
                                  if (ref)
                                      ref->SetAlpha(a);
                              },
                              0.0f, ColoringConsts::ShowingFinalScreenTime * 0.75f)
        ->SetDelay(ColoringConsts::ShowingFinalScreenTime * 0.1f)
        .SetTarget(*s);
}

// Fades the shared material from its present colour to opaque white, starting at once and taking
// half of ShowingFinalScreenTime. The shadow starts at a tenth of that time and ends at 0.85 of
// it, so the bounds are solid first.
void ColoringSurroundManager::ShowBounds() {
    if (!_boundsMaterial)
        return;
    // A weak pointer, so the tween does not keep the material alive.
    std::weak_ptr<Engine::Material> weak = _boundsMaterial;
    Engine::Tweens::Kill(_boundsMaterial.get());
    Engine::Tweens::To<Engine::Color>(
        [weak] { return weak.lock() ? weak.lock()->GetColor(ColorId) : Engine::Color::White(); },
        [weak](Engine::Color c) {
            if (auto m = weak.lock())
                m->SetColor(ColorId, c);
        },
        Engine::Color::White(), ColoringConsts::ShowingFinalScreenTime * 0.5f)
        ->SetTarget(*this)
        .SetId(_boundsMaterial.get());
}

}  // namespace Vellumink::Coloring
