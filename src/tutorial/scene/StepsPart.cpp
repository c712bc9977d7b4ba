/*
 * Builds the tutorial canvas and the three steps, each as a hidden panel with a hint and a palette
 * blocker. BuildTutorialCanvas has to run first, because StepPanel hangs the panels on its canvas,
 * and the camera, search button and bottom area are read from s as they stand. The tap and long
 * tap steps keep their hole and hand inside the panel. The pinch step's layer and hand are
 * separate world objects, so its step component is handed references to fade and switch them.
 */
#include <memory>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/services/Localization.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiBuilder.h"
#include "src/boosters/SearchBoosterButton.h"
#include "src/coloring/GeneralColoringManager.h"
#include "src/coloring/surround/RenderLayers.h"
#include "src/common/DeviceCanvasScaler.h"
#include "src/tutorial/Decorations.h"
#include "src/tutorial/HandAnimations.h"
#include "src/tutorial/HoleImage.h"
#include "src/tutorial/LongTapMover.h"
#include "src/tutorial/TutorialArt.h"
#include "src/tutorial/TutorialSteps.h"
#include "src/tutorial/scene/TutorialSceneParts.h"

namespace Vellumink::Tutorial::ScenePart {

using namespace Engine;

namespace {

const Color LayerColor{0.05f, 0.04f, 0.08f, 0.62f};
constexpr float HandHeight = 300;
constexpr float TouchSize = 150;
// The pinch step's layer: the hole's radius in widths of the view.
constexpr float PinchHoleRadius = 0.16f;
// One unit off PinchStep::LayerDepth (-20), so the hand and the dark layer don't share a depth.
constexpr float HandDepth = -21;
// The hints' top below the screen's top; a tablet lifts them (HintText) into the room its
// smaller frame leaves.
constexpr float HintTop = 350;

// A hand pointing from below at its container's origin, with a touch mark under the tip.
struct PointingHand {
    RectTransform* art = nullptr;
    Image* touch = nullptr;
};
PointingHand AddPointingHand(RectTransform& container) {
    PointingHand hand;
    // The touch mark is made before the hand so that the hand is drawn over it.
    auto& touch = Ui::Place(container, "Touch", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {TouchSize, TouchSize});
    hand.touch = &Ui::AddImage(touch, Color{1, 1, 1, 0}, TutorialSprite(TutorialArtKind::Touch));
    hand.touch->raycastTarget = false;
    // The width follows from the art's aspect, so a change of HandHeight keeps the hand's shape.
    float width = HandHeight * TutorialArtAspect(TutorialArtKind::PointingHand);
    // The fingertip rests just below the hole's centre, so the number stays in sight.
    auto& art = Ui::Place(container, "Hand", {0.5f, 0.5f}, PointingFingertip, {22, -58}, {width, HandHeight});
    Ui::AddImage(art, Color::White(), TutorialSprite(TutorialArtKind::PointingHand)).raycastTarget = false;
    hand.art = &art;
    return hand;
}

// A container anchored at the canvas's lower-left corner (positions are canvas units).
RectTransform& CornerContainer(RectTransform& panel, const char* name) {
    // Zero size and a corner anchor make anchoredPosition a plain offset from the lower left,
    // which is what the steps' SetInitValues write.
    return Ui::Rect(panel, name, {0, 0}, {0, 0}, {0.5f, 0.5f}, {0, 0}, {0, 0});
}

void AddPaletteBlocker(TutorialSceneObjects& s, RectTransform& panel) {
    auto& blocker = Ui::Node(panel, "PaletteBlocker");
    Ui::AddImage(blocker, Color::Clear());  // takes the palette's touches while the step shows
    auto& component = blocker.GetSceneObject().AddComponent<PaletteBlocker>();
    component.bottomPanel = s.coloring.bottomArea;
}

HoleImage& AddHoleLayer(RectTransform& panel) {
    auto& layer = Ui::Stretch(panel, "FrontWithHole");
    auto& hole = layer.GetSceneObject().AddComponent<HoleImage>();
    hole.color = LayerColor;
    return hole;
}

// One unit wide and centred on its origin, so the object's scale is its size in the world: a scale
// of (8, 12) spans x from -4 to 4. The UVs run from 0 at the lower left to 1 at the upper right,
// matching the hole centre that PinchStep computes.
std::shared_ptr<Mesh> UnitQuad() {
    auto mesh = std::make_shared<Mesh>();
    mesh->SetPositions({{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}});
    mesh->SetUVs({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    mesh->SetColors({4, Color32{255, 255, 255, 255}});
    mesh->SetIndices({0, 1, 2, 0, 2, 3});
    return mesh;
}

SpriteRenderer& AddSprite(SceneObject& parent, const char* name, TutorialArtKind kind, Vec2 size, Vec3 at) {
    auto& object = parent.CreateChild(name);
    object.SetLayer(Coloring::RenderLayers::SceneOnly);
    object.GetTransform().SetLocalPosition(at);
    auto& sprite = object.AddComponent<SpriteRenderer>();
    auto art = TutorialSprite(kind);
    sprite.sprite = art ? art->texture : nullptr;
    sprite.size = size;
    // Starts transparent; the pinch step's fade brings the sprite in.
    sprite.color = {1, 1, 1, 0};
    return sprite;
}

}  // namespace

// The panel starts inactive, transparent and deaf to touches, the state EnableStep fades in from.
// The builders fetch the CanvasGroup added here for the step; without it the step would appear and
// vanish with no fade.
RectTransform& StepPanel(TutorialSceneObjects& s, const char* name) {
    auto& panel = Ui::Stretch(*s.tutorialCanvas, name);
    auto& group = panel.GetSceneObject().AddComponent<CanvasGroup>();
    group.alpha = 0;
    group.interactable = false;
    group.blocksRaycasts = false;
    panel.GetSceneObject().SetActive(false);
    return panel;
}

void AddHint(RectTransform& panel, const std::string& key) {
    // Stretched across the panel's width less 120 units, which leaves 60 at either side.
    auto& hint = Ui::Rect(panel, "Hint", {0, 1}, {1, 1}, {0.5f, 1}, {0, -HintTop}, {-120, 220});
    auto& text = Ui::AddText(hint, Localization::Current().Get(key), HintFontSize, Color::White(),
                             TextAlign::UpperCenter, TextWrap::Words);
    text.raycastTarget = false;
    hint.GetSceneObject().AddComponent<HintText>();
}

void BuildTutorialCanvas(World& world, TutorialSceneObjects& s) {
    auto& canvasObject = world.CreateObject("TutorialCanvas");
    canvasObject.AddComponent<RectTransform>();
    // Scaled as the scene's canvas (the tablet form matches the height), so that the steps'
    // hints and hands keep their places against the frame.
    auto& scaler = canvasObject.AddComponent<CanvasScaler>();
    scaler.referenceResolution = {ReferenceWidth, 1920};
    // 0 scales by width alone, the starting form for the device scaler added next.
    scaler.matchWidthOrHeight = 0;
    canvasObject.AddComponent<Common::DeviceCanvasScaler>().canvasScaler.Reset(&scaler);
    // Puts the tutorial above canvases with a lower sorting order.
    canvasObject.AddComponent<Canvas>().sortingOrder = 10;
    s.tutorialCanvas = &canvasObject;
}

void BuildTapStep(TutorialSceneObjects& s) {
    auto& panel = StepPanel(s, "TapStep");
    auto& step = panel.GetSceneObject().AddComponent<TapStep>();
    step.canvasGroup = panel.GetSceneObject().GetComponent<CanvasGroup>();
    step.canvas = s.tutorialCanvas->GetComponent<RectTransform>();
    // The hole layer goes in before the hand and hint, so they lie on top of it. hasBack stays
    // false: this layer does the darkening and fades with the panel's group.
    step.frontWithHole = &AddHoleLayer(panel);
    auto& hand = CornerContainer(panel, "HandPlace");
    auto art = AddPointingHand(hand);
    auto& animation = hand.GetSceneObject().AddComponent<TapHandAnimation>();
    // The animation gets the art and the step gets its container, so the tapping motion and the
    // placing over the number don't overwrite each other.
    animation.hand = art.art;
    animation.touch = art.touch;
    step.handTransform = &hand;
    AddHint(panel, "Tutorial/Tap");
    AddPaletteBlocker(s, panel);
    s.tapStep = &step;
}

void BuildLongTapStep(TutorialSceneObjects& s) {
    auto& panel = StepPanel(s, "LongTapStep");
    auto& step = panel.GetSceneObject().AddComponent<LongTapStep>();
    step.canvasGroup = panel.GetSceneObject().GetComponent<CanvasGroup>();
    step.canvas = s.tutorialCanvas->GetComponent<RectTransform>();
    step.camera = s.camera;
    step.frontWithHole = &AddHoleLayer(panel);
    auto& hand = CornerContainer(panel, "SlidingHand");
    auto art = AddPointingHand(hand);
    auto& mover = hand.GetSceneObject().AddComponent<LongTapMover>();
    auto& animation = hand.GetSceneObject().AddComponent<LongTapHandAnimation>();
    // Mover and animation refer to each other, so both components must exist before they are
    // linked. The mover sits on the container, and the animation is given the art inside it.
    animation.mover = &mover;
    animation.hand = art.art;
    animation.touch = art.touch;
    mover.longTapAnimator = &animation;
    step.mover = &mover;
    AddHint(panel, "Tutorial/LongTap");
    AddPaletteBlocker(s, panel);
    s.longTapStep = &step;
}

void BuildPinchStep(World& world, TutorialSceneObjects& s) {
    auto& panel = StepPanel(s, "PinchStep");
    auto& step = panel.GetSceneObject().AddComponent<PinchStep>();
    step.canvasGroup = panel.GetSceneObject().GetComponent<CanvasGroup>();
    step.camera = s.camera;
    if (auto* search = s.coloring.searchButton) {
        auto& object = search->GetSceneObject();
        auto* group = object.GetComponent<CanvasGroup>();
        // Reuses the search button's group if it has one. With no search button the reference
        // stays empty, and PinchStep times the hiding of its layer with a delayed call.
        step.searchCanvasGroup = group ? group : &object.AddComponent<CanvasGroup>();
    }
    AddHint(panel, "Tutorial/Pinch");
    AddPaletteBlocker(s, panel);

    // The dark layer over the view, in the picture's space: it zooms with the picture.
    auto& layer = world.CreateObject("PinchLayer");
    layer.SetLayer(Coloring::RenderLayers::SceneOnly);  // not in the picture's snapshots
    auto& renderer = layer.AddComponent<MeshRenderer>();
    renderer.mesh = UnitQuad();
    // The shader is looked up only when there is a render device; otherwise a plain material takes
    // the same values, so the scene can still be built.
    renderer.material = RenderDevice::Current() ? std::make_shared<Material>(Shader::Find("tutorial_hole"))
                                                : std::make_shared<Material>();
    // Starts fully transparent, and the step fades it to LayerAlpha. The ratio and centre below
    // are starting values that SetInitValues replaces.
    renderer.material->SetColor("_Color", {0, 0, 0, 0});
    renderer.material->SetFloat("_Radius", PinchHoleRadius);
    renderer.material->SetFloat("_Ratio", 1);
    renderer.material->SetVector("_CircleCenter", {0.5f, 0.5f, 0, 0});
    layer.SetActive(false);
    step.canvasGo = &layer;
    // The step shares the renderer's material, so what it sets or fades shows on the layer
    // directly.
    step.circleMaterial = renderer.material;

    auto& hand = world.CreateObject("PinchHand");
    hand.SetLayer(Coloring::RenderLayers::SceneOnly);
    hand.GetTransform().SetPosition({0, 0, HandDepth});
    auto& handSprite = AddSprite(hand, "Hand", TutorialArtKind::PinchHand, {1.5f, 1.5f}, {0.25f, -0.85f, 0});
    // The finger marks sit at z -0.1 against the hand's 0, apart from it in depth. Both start at
    // the hand object's origin, the point that SetInitValues moves onto the hole.
    auto& fingerA = AddSprite(hand, "FingerA", TutorialArtKind::Touch, {0.42f, 0.42f}, {0, 0, -0.1f});
    auto& fingerB = AddSprite(hand, "FingerB", TutorialArtKind::Touch, {0.42f, 0.42f}, {0, 0, -0.1f});
    auto& animation = hand.AddComponent<PinchHandAnimation>();
    animation.fingerA = &fingerA;
    animation.fingerB = &fingerB;
    step.hand = &hand;
    // The step fades just the sprites in this list. A sprite added to the hand has to be entered
    // here too, or it stays at the zero alpha AddSprite gave it.
    step.handRenderers = {&handSprite, &fingerA, &fingerB};
    s.pinchStep = &step;
}

}  // namespace Vellumink::Tutorial::ScenePart
