/*
 * Assembles the surround's objects under one root and a preview camera beside it, then hands them
 * to the managers and the controller. The surround manager is made first, because each later step
 * stores a pointer to its object in it. The backdrop and the sprites start with no size and the
 * back image starts inactive, so nothing of them shows until the manager fits them to a picture. A
 * watermark that fails to load leaves the rest of the scene intact.
 */
#include "src/coloring/surround/SurroundScene.h"

#include <memory>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PictureRenderer.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/services/Localization.h"
#include "src/coloring/ColoringManager.h"
#include "src/coloring/GeneralColoringManager.h"
#include "src/coloring/surround/ColoringSurroundManager.h"
#include "src/coloring/surround/PreviewManager.h"
#include "src/coloring/surround/RenderLayers.h"
#include "src/coloring/surround/SurroundArt.h"

namespace Vellumink::Coloring {

using namespace Engine;

namespace {

// Without a render device the material is made without naming a shader, so the scene can also be
// built where nothing is drawn. The colour is set in both cases and can be read back.
std::shared_ptr<Material> ColourMaterial(Color color) {
    auto m = RenderDevice::Current() ? std::make_shared<Material>("unlit") : std::make_shared<Material>();
    m->SetColor(ColoringSurroundManager::ColorId, color);
    return m;
}

// The zero size keeps the sprite invisible until a picture's size is known.
SpriteRenderer& AddSprite(SceneObject& parent, const char* name, float depth) {
    auto& object = parent.CreateChild(name);
    object.GetTransform().SetPosition({0, 0, depth});
    auto& sprite = object.AddComponent<SpriteRenderer>();
    sprite.size = {0, 0};
    return sprite;
}

// The badge at the lower-left corner of the square the share image shows, for a picture of
// about ten world units: the mark and the app's name in a soft white pill.
void BuildWatermark(SceneObject& watermark) {
    auto path = SurroundArt::WatermarkPath();
    auto badge = SurroundArt::LoadWatermark(path);
    if (!badge) {
        // The object stays, inactive and without children, and BuildSurround still stores its
        // pointer. Code that needs the badge must therefore check ActiveSelf, not just the
        // pointer.
        Log::Warning("Surround - watermark left out: {}", badge.error);
        watermark.SetActive(false);
        return;
    }
    // 100 SVG units a world unit; the badge's top-left corner 0.3 in from the square's corner.
    constexpr float Unit = 0.01f;
    const auto& b = badge.value;
    auto& art = watermark.CreateChild("Badge");
    // Position and scale together undo the importer's frame: an SVG point (x, y) lands at (0.3 + x
    // · 0.01, 1.1 − y · 0.01). The SVG's origin thus sits at (0.3, 1.1), and the point (0, 80) at
    // (0.3, 0.3).
    art.GetTransform().SetLocalPosition({0.3f + b.centre.x * Unit, 0.3f + 0.8f - b.centre.y * Unit, -0.05f});
    // A scale of zero or less cannot be divided by, so the plain unit is used instead.
    float k = b.scale > 0 ? Unit / b.scale : Unit;
    art.GetTransform().SetLocalScale({k, k, 1});
    auto& picture = art.AddComponent<PictureRenderer>();
    picture.drawGeneratedOutlines = false;
    picture.SetPicture(b.picture);
    auto& name = watermark.CreateChild("Name");
    // Smaller z is nearer to the preview camera at z −20, so the name is drawn in front of the
    // badge at −0.05.
    name.GetTransform().SetLocalPosition({2.33f, 0.7f, -0.1f});
    auto& label = name.AddComponent<TextLabel>();
    std::string text = "Vellumink";
    // The application is asked for first, so localization is used only when there is one;
    // otherwise, or without the key, the fixed text stays.
    if (Application::HasCurrent() && Localization::Current().Has("AppNameAndroid"))
        text = Localization::Current().Get("AppNameAndroid");
    label.SetText(text);
    label.SetBoxSize(2.2f);
    label.SetMaxFontSize(0.42f);
    label.color = Color32{42, 34, 58, 255}.ToColor();
}

}  // namespace

// One mesh is shared by the backdrop and the bounds, so changing it for one changes it for all;
// size an object through its transform instead. The weak cache lets the mesh go with its last
// user.
std::shared_ptr<Mesh> UnitQuad() {
    static std::weak_ptr<Mesh> cached;
    if (auto m = cached.lock())
        return m;
    auto mesh = std::make_shared<Mesh>();
    mesh->SetPositions({{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}});
    mesh->SetUVs({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    mesh->SetColors({4, Color32{255, 255, 255, 255}});
    mesh->SetIndices({0, 1, 2, 0, 2, 3});
    cached = mesh;
    return mesh;
}

void BuildSurround(World& world, ColoringSceneObjects& s, AddSurroundManager addSurround,
                   AddPreviewManager addPreview) {
    auto& root = world.CreateObject("Surround");
    s.surround = addSurround ? &addSurround(root) : &root.AddComponent<ColoringSurroundManager>();

    auto& back = root.CreateChild("BackColor");
    back.GetTransform().SetPosition({0, 0, ColoringSurroundManager::BackColorDepth});
    // Scale zero hides the backdrop until it is stretched to the picture: a 6 × 4 picture gives
    // (6, 4, 1), since the quad is one unit wide.
    back.GetTransform().SetLocalScale({0, 0, 0});
    auto& backRenderer = back.AddComponent<MeshRenderer>();
    backRenderer.mesh = UnitQuad();
    backRenderer.material = ColourMaterial(Color::Black());
    s.surround->backColorMeshRenderer = &backRenderer;

    auto& backImage = root.CreateChild("BackImage");
    backImage.GetTransform().SetPosition({0, 0, ColoringSurroundManager::BackImageDepth});
    auto& backPicture = backImage.AddComponent<PictureRenderer>();
    backPicture.drawGeneratedOutlines = false;
    backImage.SetActive(false);
    s.surround->backImageSvgRenderer = &backPicture;

    auto& shadow = AddSprite(root, "Shadow", ColoringSurroundManager::ShadowDepth);
    shadow.sprite = SurroundArt::ShadowTexture();
    s.surround->shadow = &shadow;
    s.surround->rasterBackTexture = &AddSprite(root, "RasterBack", ColoringSurroundManager::RasterBackDepth);
    s.surround->rasterFrontTexture =
        &AddSprite(root, "RasterFront", ColoringSurroundManager::RasterFrontDepth);

    auto& watermark = root.CreateChild("Watermark");
    watermark.SetLayer(RenderLayers::Watermark);
    BuildWatermark(watermark);
    s.surround->watermark = &watermark;

    // The material is left unset here: the manager's bounds share its one BoundsMaterial, which
    // lets a single colour change fade them together.
    s.surround->boundTemplate = [](SceneObject& bound) {
        auto& r = bound.AddComponent<MeshRenderer>();
        r.mesh = UnitQuad();
    };

    auto& previewObject = world.CreateObject("PreviewCamera");
    previewObject.GetTransform().SetPosition({0, 0, -20});
    auto& camera = previewObject.AddComponent<Camera>();
    camera.backgroundColor = Color::White();
    // This mask leaves the watermark's layer out of the snapshots; it is back in place after a
    // share image has been made.
    camera.cullingMask = RenderLayers::PictureMask;
    camera.targetTexture = std::make_shared<RenderTexture>(PreviewTextureSize, PreviewTextureSize, 4);
    camera.SetEnabled(false);  // draws only when a snapshot is asked for
    s.preview = addPreview ? &addPreview(previewObject) : &previewObject.AddComponent<PreviewManager>();
    // The preview manager makes its PreviewTexture to the size of this camera's render texture
    // when it wakes, so the camera must be set before that.
    s.preview->previewCamera = &camera;
    // Without a controller the managers are still reachable through s, but the caller has to
    // connect them.
    if (s.controller) {
        s.controller->surroundManager = s.surround;
        s.controller->previewManager = s.preview;
    }
}

}  // namespace Vellumink::Coloring
