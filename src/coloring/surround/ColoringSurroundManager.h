#pragma once
// ColoringSurroundManager: what lies around and behind the picture — a flat background
// colour or a vector background picture, raster layers behind and in front of the picture, a
// drop shadow, the watermark (drawn only into the share image) and, for an oblong picture,
// white bounds over the parts outside the square the previews and the finish screen show.
// It builds them for each picture from its catalogue entry and changes them at the finish.
// Every object is optional; a background that cannot be loaded is left out and logged.
//
// World frame: the picture's canvas is centred on the origin (the controller places it so).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/ContentHandle.h"
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"

namespace Engine {
class Material;
class MeshRenderer;
class PictureRenderer;
class SpriteRenderer;
class Texture2D;
namespace Vector {
struct VectorPicture;
}
}  // namespace Engine

namespace Vellumink::Struct {
class Item;
}

namespace Vellumink::Coloring {

class ColoringSurroundManager : public Engine::Component {
public:
    static constexpr const char* ColorId = "_Color";
    // The surround's depths (the cameras look along +z; the picture lies at 0).
    static constexpr float BackColorDepth = 6;
    static constexpr float BackImageDepth = 5;
    static constexpr float ShadowDepth = 4;
    static constexpr float RasterBackDepth = 3;
    static constexpr float RasterFrontDepth = -3;
    static constexpr float BoundsDepth = -15;

    Engine::Ref<Engine::SceneObject> watermark;
    // Fills a bound object: a unit quad centred on its origin with a MeshRenderer (its material
    // is replaced by the one all bounds share).
    Engine::Prefab boundTemplate;
    Engine::Ref<Engine::SpriteRenderer> shadow;
    Engine::Ref<Engine::MeshRenderer> backColorMeshRenderer;
    Engine::Ref<Engine::PictureRenderer> backImageSvgRenderer;
    Engine::Ref<Engine::SpriteRenderer> rasterBackTexture;
    Engine::Ref<Engine::SpriteRenderer> rasterFrontTexture;

    bool HasBackImage = false;
    Engine::Color32 BackColor{0, 0, 0, 255};

    void Awake() override;

    // At every picture start: the canvas size and the catalogue entry.
    void Init(float width, float height, const Struct::Item& item);
    void ClearSurrounds();
    void RefreshBounds();
    void SetActiveRasterBackTexture(bool state);
    virtual void SetBack(float width, float height, const Struct::Item& item);
    // Back to work (restart): the shadow shows again, the bounds are invisible.
    void StartSurrounds();
    // The finish: the shadow fades out and the bounds turn opaque white.
    void FinishSurrounds();
    void HideShadow();
    void ShowBounds();

    const std::vector<Engine::Ref<Engine::SceneObject>>& CurrentBounds() const { return _currentBound; }
    const std::shared_ptr<Engine::Material>& BoundsMaterial() const { return _boundsMaterial; }
    // Loads of the current picture's backgrounds still under way.
    int PendingLoads() const { return _pendingLoads; }

private:
    void PlaceWatermark(float width, float height, float offset);
    void CreateBounds(float width, float height, float offset);
    Engine::SceneObject& AddBound(Engine::Vec2 scale, Engine::Vec2 position);
    void SetBoundsAlpha(float alpha);
    void StartRasterLoad(const std::string& key, bool front, Engine::Vec2 size);
    Engine::Task<> LoadBackCo(std::string key, std::uint64_t generation);
    Engine::Task<> LoadRasterCo(std::string key, bool front, Engine::Vec2 size, std::uint64_t generation);

    Engine::ContentHandle<Engine::Texture2D> _rasterBackHandle;
    Engine::ContentHandle<Engine::Texture2D> _rasterFrontHandle;
    Engine::ContentHandle<Engine::Vector::VectorPicture> _backHandle;
    std::shared_ptr<Engine::Material> _boundsMaterial;
    std::vector<Engine::Ref<Engine::SceneObject>> _currentBound;
    // Raised by every clear, so that a load of an earlier picture that completes late is dropped.
    std::uint64_t _generation = 0;
    int _pendingLoads = 0;
};

}  // namespace Vellumink::Coloring
