#include "src/coloring/ColoringScene.h"

#include <algorithm>
#include <memory>

#include "engine/content/ContentStore.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PictureRenderer.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "engine/storage/Files.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiBuilder.h"
#include "src/coloring/ByNumbersFrontMeshesManager.h"
#include "src/coloring/ColoringByNumbersManager.h"
#include "src/coloring/ColoringConsts.h"
#include "src/coloring/CustomFocusTool.h"
#include "src/coloring/CustomTouchCamera.h"
#include "src/coloring/GeneralColoringManager.h"
#include "src/coloring/LongTapManager.h"
#include "src/coloring/LongtapStopwatch.h"
#include "src/coloring/NumbersManager.h"
#include "src/coloring/OverlayPattern.h"
#include "src/coloring/SVGLayersColorsModifier.h"
#include "src/coloring/SplashesPool.h"
#include "src/coloring/surround/ColoringSurroundManager.h"
#include "src/coloring/surround/PreviewManager.h"
#include "src/coloring/surround/RenderLayers.h"
#include "src/coloring/surround/SurroundScene.h"
#include "src/coloring/ui/ByNumbersUiManager.h"
#include "src/coloring/ui/GeneralUiManager.h"
#include "src/coloring/ui/NumbersScroll.h"
#include "src/coloring/ui/PaletteSprites.h"
#include "src/core/CatalogueFiles.h"
#include "src/struct/CatalogueDocuments.h"
#include "src/struct/GameSessionData.h"
#include "src/struct/Item.h"

namespace Vellumink::Coloring {

using namespace Engine;

namespace {

// Depths in front of the picture (the camera looks along +z from −30).
constexpr float OverlayDepth = -1;
constexpr float LineArtDepth = -2;
constexpr float SplashDepth = -6;
constexpr float ReferenceWidth = 1080;
constexpr float PanelHeight = 330;  // UI units: indicator row and the strip

// The content store of the app while no app shell owns one.
struct ColoringContent {
    explicit ColoringContent(Application&) : store(ContentStoreSettings::Default("")) {}
    ContentStore store;
};

std::shared_ptr<Material> OverlayMaterial() {
    std::shared_ptr<Material> m;
    if (RenderDevice::Current()) {
        m = std::make_shared<Material>(Shader::Find("overlay"));
        m->SetTexture("_PatternTex", OverlayPattern::MakeTexture());
    } else {
        m = std::make_shared<Material>();
    }
    m->SetFloat("_PatternTiling", OverlayPattern::Tiling);
    m->SetColor("_HighlightColor", ColoringConsts::LayerHighlightColor32.ToColor());
    m->SetFloat("_DissolveSoftness", 0.02f);
    m->SetFloat(FrontMeshesManager::PatternAlpha, 1.0f);
    return m;
}

// The long-tap ring: a quad whose material draws "_SliderValue" as a filling ring.
SceneObject& MakeRing(World& world) {
    auto& ring = world.CreateObject("LongTapRing");
    auto mesh = std::make_shared<Mesh>();
    mesh->SetPositions({{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}});
    mesh->SetUVs({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    mesh->SetColors({4, Color32{255, 255, 255, 255}});
    mesh->SetIndices({0, 1, 2, 0, 2, 3});
    auto& r = ring.AddComponent<MeshRenderer>();
    r.mesh = mesh;
    r.material = RenderDevice::Current() ? std::make_shared<Material>(Shader::Find("longtap_ring"))
                                         : std::make_shared<Material>();
    r.material->SetColor("_Color", Color32{60, 60, 60, 220}.ToColor());
    ring.GetTransform().SetPosition({0, 0, LongTapManager::RingDepth});
    ring.GetTransform().SetLocalScale({1.2f, 1.2f, 1});
    return ring;
}

}  // namespace

bool SelectPicture(const std::string& pictureId) {
    auto slash = pictureId.find('/');
    if (slash == std::string::npos || slash == 0 || slash + 1 >= pictureId.size())
        return false;
    int id = 0;
    try {
        std::size_t used = 0;
        id = std::stoi(pictureId.substr(0, slash), &used);
        if (used != slash)
            return false;
    } catch (...) {
        return false;
    }
    Struct::GameSessionData::CollectionId = id;
    Struct::GameSessionData::CollectionName = std::to_string(id);
    std::string name = pictureId.substr(slash + 1);
    // The shipped catalogue's entry, for its offset and surround; a bare entry without one.
    std::shared_ptr<Struct::Item> item;
    if (auto text = Files::ReadText(Core::CatalogueFiles::Shipped("my_data"))) {
        if (auto data = Struct::ReadDataDocument(text.value, "my_data")) {
            for (const auto& entry : data.value.items) {
                if (entry->categoryId == id && entry->itemName == name)
                    item = entry;
            }
        }
    }
    if (!item) {
        item = std::make_shared<Struct::Item>(name);
        item->categoryId = id;
    }
    Struct::GameSessionData::Item = item;
    return true;
}

ColoringSceneObjects BuildColoringScene(World& world) {
    ColoringSceneObjects s;
    if (Application::HasCurrent()) {
        auto& app = Application::Current();
        if (!InputSystem::HasCurrent())
            app.Use<InputSystem>();
        if (!ContentStore::Current())
            app.Use<ColoringContent>();
    }

    // Camera.
    auto& cameraObject = world.CreateObject("Main Camera");
    cameraObject.GetTransform().SetPosition({0, 0, CustomTouchCamera::CameraZ});
    s.camera = &cameraObject.AddComponent<Camera>();
    s.camera->backgroundColor = Color32{246, 245, 242, 255}.ToColor();
    s.camera->cullingMask = RenderLayers::SceneCameraMask;
    s.touchCamera = &cameraObject.AddComponent<CustomTouchCamera>();
    s.touchCamera->SetCamera(s.camera);
    auto& focus = cameraObject.AddComponent<CustomFocusTool>();
    focus._touchCamera = s.touchCamera;
    focus.touchCamera = s.touchCamera;

    // Picture, its colour table and the controller; what lies on the picture is its child,
    // in picture units.
    auto& pictureObject = world.CreateObject("Picture");
    s.picture = &pictureObject.AddComponent<PictureRenderer>();
    s.picture->drawGeneratedOutlines = false;
    pictureObject.AddComponent<SVGLayersColorsModifier>();
    s.controller = &pictureObject.AddComponent<GeneralColoringManager>();

    auto& overlayObject = pictureObject.CreateChild("FrontMeshes");
    overlayObject.GetTransform().SetLocalPosition({0, 0, OverlayDepth});
    s.overlays = &overlayObject.AddComponent<ByNumbersFrontMeshesManager>();
    s.overlays->meshMaterial = OverlayMaterial();

    auto& lineArtObject = pictureObject.CreateChild("LineArt");
    lineArtObject.GetTransform().SetLocalPosition({0, 0, LineArtDepth});
    s.lineArt = &lineArtObject.AddComponent<PictureRenderer>();

    auto& numbersObject = pictureObject.CreateChild("Numbers");
    numbersObject.SetLayer(RenderLayers::SceneOnly);  // no labels in the snapshots
    s.numbers = &numbersObject.AddComponent<NumbersManager>();

    auto& splashObject = pictureObject.CreateChild("Splashes");
    splashObject.SetLayer(RenderLayers::SceneOnly);
    splashObject.GetTransform().SetLocalPosition({0, 0, SplashDepth});
    s.splashes = &splashObject.AddComponent<SplashesPool>();

    auto& ring = MakeRing(world);
    ring.SetLayer(RenderLayers::SceneOnly);
    auto& longTapObject = world.CreateObject("LongTap");
    s.longTap = &longTapObject.AddComponent<LongTapManager>();
    s.longTap->longTapTransform = &ring;
    s.longTap->mainCamera = s.camera;
    longTapObject.AddComponent<LongtapStopwatch>().longTapManager = s.longTap;

    // UI: a canvas scaled to the screen's width, the palette panel along the bottom.
    auto& canvasObject = world.CreateObject("Canvas");
    canvasObject.AddComponent<RectTransform>();
    auto& scaler = canvasObject.AddComponent<CanvasScaler>();
    scaler.referenceResolution = {ReferenceWidth, 1920};
    scaler.matchWidthOrHeight = 0;
    canvasObject.AddComponent<Canvas>();
    world.CreateObject("EventSystem").AddComponent<EventSystem>();
    s.ui = &canvasObject.AddComponent<GeneralUiManager>();
    float scale = static_cast<float>(Screen::Width()) / ReferenceWidth;
    s.ui->bottomBoundaryPx = PanelHeight * scale;
    s.ui->topBoundaryPx = 0;
    // The camera draws above the palette panel, so the whole picture shows at the widest zoom.
    float panelShare =
        std::min(0.5f, s.ui->bottomBoundaryPx / static_cast<float>(std::max(Screen::Height(), 1)));
    s.ui->viewportRect = {0, panelShare, 1, 1 - panelShare};

    auto& panel = Ui::Node(canvasObject, "ByNumbersPanel");
    panel.SetAnchors({0, 0}, {1, 0});
    panel.pivot = {0.5f, 0};
    panel.anchoredPosition = {0, 0};
    panel.sizeDelta = {0, PanelHeight};
    auto& panelImage = panel.GetSceneObject().AddComponent<Image>();
    panelImage.color = Color::White();
    auto& group = panel.GetSceneObject().AddComponent<CanvasGroup>();
    s.byNumbersUi = &panel.GetSceneObject().AddComponent<ByNumbersUiManager>();
    s.byNumbersUi->canvasGroup = &group;

    auto& shadow = Ui::Node(panel.GetSceneObject(), "Edge");
    shadow.SetAnchors({0, 1}, {1, 1});
    shadow.pivot = {0.5f, 0};
    shadow.sizeDelta = {0, 3};
    shadow.GetSceneObject().AddComponent<Image>().color = Color32{222, 220, 215, 255}.ToColor();

    auto& progresses = Ui::Node(panel.GetSceneObject(), "Progresses");
    progresses.SetAnchors({0, 1}, {1, 1});
    progresses.pivot = {0.5f, 1};
    progresses.anchoredPosition = {0, -8};
    progresses.sizeDelta = {0, 60};

    auto& strip = Ui::Node(panel.GetSceneObject(), "Strip");
    strip.SetAnchors({0, 0}, {1, 0});
    strip.pivot = {0.5f, 0};
    strip.anchoredPosition = {0, 24};
    strip.sizeDelta = {0, ColoringConsts::PaletteColorSize.y + 20};
    strip.GetSceneObject().AddComponent<RectMask2D>();
    auto& stripImage = strip.GetSceneObject().AddComponent<Image>();
    stripImage.color = {1, 1, 1, 0};  // takes the strip's drags
    auto& scroll = strip.GetSceneObject().AddComponent<ScrollRect>();
    scroll.vertical = false;
    auto& content = Ui::Node(strip.GetSceneObject(), "Content");
    content.SetAnchors({0.5f, 0}, {0.5f, 1});
    content.pivot = {0.5f, 0.5f};
    content.sizeDelta = {ColoringConsts::PaletteColorSize.x, 0};
    auto& layout = content.GetSceneObject().AddComponent<HorizontalLayoutGroup>();
    layout.padding.left = layout.padding.right = 18;
    layout.childAlignment = TextAlign::MiddleCenter;
    layout.childControlWidth = false;
    layout.childControlHeight = false;
    content.GetSceneObject().AddComponent<ContentSizeFitter>().horizontalFit =
        ContentSizeFitter::FitMode::PreferredSize;
    scroll.content = &content;
    scroll.viewport = &strip;
    s.palette = &strip.GetSceneObject().AddComponent<NumbersScroll>();
    s.palette->scrollRect = &scroll;
    s.palette->progressesParent = &progresses.GetSceneObject();
    s.palette->canvasWidth = ReferenceWidth;
    s.byNumbersUi->numbersScroll = s.palette;

    // The surround and the snapshots' camera (before the mode, whose last save at teardown
    // draws a snapshot with them).
    auto surround = BuildSurround(world);
    s.surround = surround.surround;
    s.preview = surround.preview;
    s.controller->surroundManager = s.surround;
    s.controller->previewManager = s.preview;

    // The by-numbers mode and the controller's references.
    auto& modeObject = world.CreateObject("ColoringByNumbers");
    s.byNumbers = &modeObject.AddComponent<ColoringByNumbersManager>();
    s.byNumbers->uiManager = s.byNumbersUi;
    s.byNumbers->frontMeshesManager = s.overlays;
    s.byNumbers->numbersManager = s.numbers;
    s.byNumbers->longTap = s.longTap;
    s.byNumbers->focusCamera = &focus;
    s.byNumbers->objectContainers = {&panel.GetSceneObject()};
    Ref<NumbersManager> numbers = s.numbers;
    s.byNumbers->zoomEvent.Add([numbers](float criteria) {
        if (numbers)
            numbers->UpdateNumbersVisible(criteria);
    });
    s.controller->coloringByNumbers = s.byNumbers;
    s.controller->touchCamera = s.touchCamera;
    s.controller->splashes = s.splashes;
    s.controller->uiManager = s.ui;
    Ref<PictureRenderer> lineArt = s.lineArt;
    s.controller->onPictureLoaded.Add([lineArt](std::shared_ptr<const Vector::VectorPicture> picture) {
        if (lineArt)
            lineArt->SetPicture(picture);
    });
    return s;
}

void RegisterColoringScene(World& world) {
    world.RegisterScene(ColoringSceneName, [](Scene&) { BuildColoringScene(World::Current()); });
}

}  // namespace Vellumink::Coloring
