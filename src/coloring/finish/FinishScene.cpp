/*
 * Builds the finish screen in code and wires its parts into the manager's fields and callbacks.
 * The finish camera draws into a texture, the main image on the canvas shows that same texture,
 * and the manager sits on an object of its own beside the canvas. Button handlers and callbacks
 * run long after the build, so they capture Refs by value and test them before use. Sizes that
 * depend on the screen are left to the manager's layout callback. The canvas is switched off at
 * the end, and the manager is then handed to the scene record and the controller.
 */
#include "src/coloring/finish/FinishScene.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"
#include "engine/services/Localization.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiSkin.h"
#include "src/coloring/ColoringManager.h"
#include "src/coloring/GeneralColoringManager.h"
#include "src/coloring/finish/FinishKey.h"
#include "src/coloring/finish/FinishScreenBottomPanel.h"
#include "src/coloring/finish/FinishScreenItemManager.h"
#include "src/coloring/finish/MandalaFinishScreenManager.h"
#include "src/coloring/surround/RenderLayers.h"
#include "src/dialogs/GetCoinsDialog.h"
#include "src/dialogs/RateUsDialog.h"
#include "src/dialogs/SetAvatarDialog.h"

namespace Vellumink::Coloring {

using namespace Engine;

namespace {

// Positions and sizes on this canvas are in units of a 1080 by 1920 reference, not in screen
// pixels.
constexpr float CanvasWidth = 1080;
// Three cells with the panel's default spacing of 30 take 3 * 290 + 2 * 30 = 930 units, which fits
// the 1000-wide row; a fourth would need 1250.
constexpr float CellSize = 290;
// Added on each side of the picture, so the frame is 44 units wider and higher than the image.
constexpr float FrameMargin = 22;

// Returns the fallback when the key has no entry or no Application is current. The Application
// test must come first, because Localization::Current() is reached only after it.
std::string Tr(const std::string& key, const std::string& fallback) {
    if (Application::HasCurrent() && Localization::Current().Has(key))
        return Localization::Current().Get(key);
    return fallback;
}

// A soft diagonal band of light, for the sparkle's sweep.
std::shared_ptr<Sprite> ShineSprite() {
    // A weak pointer shares one sprite between callers without keeping it alive: once the last
    // owner lets go, the next call builds it again.
    static std::weak_ptr<Sprite> cached;
    if (auto s = cached.lock())
        return s;
    constexpr int W = 128, H = 256;
    std::vector<std::uint8_t> px(static_cast<std::size_t>(W * H * 4), 0);
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            // Distance from the band's axis, which leans right as it rises.
            float u = (static_cast<float>(x) - W * 0.5f) + (static_cast<float>(y) - H * 0.5f) * 0.35f;
            // A bell curve across the band with a spread of 14 pixels: full strength on the axis,
            // about 0.61 at 14 pixels and about 0.01 at 42. The axis crosses the top row near x =
            // 109 and the bottom row near x = 20.
            float band = std::exp(-(u * u) / (2 * 14.0f * 14.0f));
            // Half a sine wave over the height, 1 in the middle and almost 0 in the first and last
            // rows, so the band has no hard ends. The added 0.5 samples the centre of a row.
            float fadeY = std::sin(3.14159f * (static_cast<float>(y) + 0.5f) / H);
            auto* p = &px[static_cast<std::size_t>((y * W + x) * 4)];
            // The colour is white even where alpha is 0, so filtering between pixels brings in no
            // dark fringe.
            p[0] = p[1] = p[2] = 255;
            // Alpha peaks at 200 rather than 255, and the clamp keeps the value in range for the
            // cast to a byte.
            p[3] = static_cast<std::uint8_t>(std::clamp(band * fadeY, 0.0f, 1.0f) * 200);
        }
    }
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = Texture2D::FromPixelsTopDown(W, H, px);
    cached = sprite;
    return sprite;
}

// Hangs from the top centre of the parent, so a negative y in `at` moves it down. The button is
// returned for the caller to add its click handler.
Button& PillButton(RectTransform& parent, const char* name, Vec2 at, const std::string& text, Color fill,
                   Color ink) {
    auto& skin = UiSkin::Default();
    auto& rt = Ui::Place(parent, name, {0.5f, 1}, {0.5f, 1}, at, {300, 120});
    Ui::AddImage(rt, fill, skin.pill);
    auto& button = Ui::AddButton(rt);
    Ui::Label(rt, "Text", text, 40, ink);
    return button;
}

// One next-picture cell: a card with the picture's preview and, under way, its progress.
void BuildCell(SceneObject& object) {
    auto& skin = UiSkin::Default();
    auto& rt = object.AddComponent<RectTransform>();
    // ArrangeNextPics works out the row from sizeDelta, so it has to be set here and not only as a
    // preferred size.
    rt.sizeDelta = {CellSize, CellSize};
    Ui::PreferredSize(rt, CellSize, CellSize);
    Ui::AddImage(rt, skin.surface, skin.rounded);
    auto& cell = object.AddComponent<FinishScreenItemManager>();
    cell.itemButton = &Ui::AddButton(rt);
    auto& preview = Ui::Stretch(rt, "Preview", {14, 14}, {-14, -14});
    auto& raw = preview.GetSceneObject().AddComponent<RawImage>();
    // The preview covers most of the card; without this it could take the taps meant for the
    // card's button.
    raw.raycastTarget = false;
    cell.preview = &raw;
    auto& bar = Ui::Rect(rt, "Progress", {0, 0}, {1, 0}, {0.5f, 0}, {0, 26}, {-60, 44});
    Ui::AddImage(bar, skin.track, skin.pill).raycastTarget = false;
    auto& front = Ui::Stretch(bar, "Front");
    auto& fill = Ui::AddImage(front, skin.accent, skin.pill);
    // Filled makes the image follow fillAmount, which SetItem sets to a hundredth of the
    // percentage.
    fill.type = Image::Type::Filled;
    fill.raycastTarget = false;
    cell.progressFront = &fill;
    // The percentage is there twice, in the skin's text colour on the bar and in white under the
    // fill. SetItem writes the same string to both.
    auto& backText = Ui::Label(bar, "BackText", "", 28, skin.text);
    cell.progressBackText = &backText;
    cell.progressText = &Ui::Label(front, "Text", "", 28, Color::White());
    cell.progressBar = &bar.GetSceneObject();
    // Hidden until SetItem finds a picture that is started but not finished.
    bar.GetSceneObject().SetActive(false);
}

// Builds the same panel for either mode. The name is more than a label: only "ByNumbersPanel"
// keeps the share-replay button visible, so renaming that panel would hide it.
FinishScreenBottomPanel& BuildModePanel(RectTransform& parent, const char* name,
                                        GeneralColoringManager* controller, FinishScreenManager& finish) {
    auto& skin = UiSkin::Default();
    auto& rt = Ui::Stretch(parent, name);
    auto& panel = rt.GetSceneObject().AddComponent<FinishScreenBottomPanel>();
    Ref<FinishScreenManager> finishRef = &finish;
    // The three pills are 300 wide and centred at -330, 0 and 330, which leaves gaps of 30 and
    // takes 960 of the 1080 units.
    PillButton(rt, "Share", {-330, -44}, Tr("Finish/Share", "Share"), skin.accent, Color::White())
        .onClick.Add([finishRef] {
            if (finishRef)
                finishRef->Share();
        });
    Ref<GeneralColoringManager> controllerRef = controller;
    // A tap while a replay is already running is ignored, so a second one is not started over it.
    PillButton(rt, "Replay", {0, -44}, Tr("Finish/Replay", "Replay"), skin.accentSoft, skin.accent)
        .onClick.Add([controllerRef] {
            if (controllerRef && !controllerRef->isReproduceColoring)
                controllerRef->ReproduceColoring();
        });
    auto& shareReplay = PillButton(rt, "ShareReplay", {330, -44}, Tr("Finish/ShareReplay", "Share replay"),
                                   skin.accentSoft, skin.accent);
    shareReplay.onClick.Add([finishRef] {
        if (finishRef)
            (void)finishRef->ShareReplay();
    });
    // Free mode has its own replay: the animation is made from the by-numbers one.
    if (std::string_view(name) != "ByNumbersPanel")
        shareReplay.GetSceneObject().SetActive(false);
    // Offsets count down from the panel's top edge: the caption covers -200 to -270 and the row of
    // cells starts at -290.
    auto& caption = Ui::Rect(rt, "NextPicsText", {0, 1}, {1, 1}, {0.5f, 1}, {0, -200}, {0, 70});
    panel.nextPicsText = &Ui::AddText(caption, Tr("Finish/NextPictures", "Colour next"), 44, skin.text,
                                      TextAlign::MiddleCenter);
    // No layout group is added here; the cells get their positions from ArrangeNextPics.
    panel.nextPicturesParent =
        &Ui::Place(rt, "NextPictures", {0.5f, 1}, {0.5f, 1}, {0, -290}, {1000, CellSize});
    return panel;
}

// The position is relative to the parent, so all bursts lie in the plane of the effects object.
// Each call makes a new child, and the returned reference is what the manager's lists keep.
ParticleSystem& Burst(SceneObject& parent, const char* name, Vec2 at, Color color, float speed, int count) {
    auto& object = parent.CreateChild(name);
    object.GetTransform().SetLocalPosition({at.x, at.y, 0});
    auto& p = object.AddComponent<ParticleSystem>();
    p.startColor = color;
    p.startSpeed = speed;
    p.startLifetime = 1.1f;
    p.startSize = 0.16f;
    p.burstCount = count;
    return p;
}

}  // namespace

// The controller and the small dialogs in `s` are read during this call, so they must be filled in
// before it. Each of them may be null, and the wiring that needs it is then left out or does
// nothing.
void BuildFinishScreen(World& world, ColoringSceneObjects& s) {
    auto& skin = UiSkin::Default();

    // The finish camera and what only it draws.
    auto& cameraObject = world.CreateObject("FinishCamera");
    cameraObject.GetTransform().SetPosition({0, 0, -20});
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.backgroundColor = Color::White();
    // Only the picture's layers and the finish effects reach the texture, so nothing else in the
    // scene appears in the finished image.
    camera.cullingMask = RenderLayers::PictureMask | RenderLayers::Bit(RenderLayers::FinishEffects);
    camera.targetTexture = std::make_shared<RenderTexture>(FinishTextureSize, FinishTextureSize, 4);
    // Starts disabled, so the picture is not drawn a second time while it is still being coloured.
    camera.SetEnabled(false);
    auto& effects = cameraObject.CreateChild("Effects");
    effects.SetLayer(RenderLayers::FinishEffects);
    // Four units in front of the camera at z = -20, so the bursts lie at z = -16, between the
    // camera and the picture.
    effects.GetTransform().SetLocalPosition({0, 0, 4});

    // The canvas over the whole scene.
    auto& canvasObject = world.CreateObject("FinishCanvas");
    canvasObject.AddComponent<RectTransform>();
    auto& scaler = canvasObject.AddComponent<CanvasScaler>();
    scaler.referenceResolution = {CanvasWidth, 1920};
    scaler.matchWidthOrHeight = 0;
    auto& canvas = canvasObject.AddComponent<Canvas>();
    canvas.sortingOrder = 20;
    auto& root = *canvasObject.GetComponent<RectTransform>();

    // The manager stays active (its sequences run) while the canvas is hidden.
    auto& managerObject = world.CreateObject("FinishScreen");
    auto& manager = managerObject.AddComponent<MandalaFinishScreenManager>();
    // The key component sits on this object because it has to be polled while the canvas is still
    // inactive.
    managerObject.AddComponent<FinishKey>().controller = s.controller;
    manager.finishCamera = &camera;
    manager.finishCanvas = &canvas;
    manager.effects = &effects;

    // Fireworks: bursts over the picture, one after another; the stars twinkle wider and slower.
    const Color palette[] = {{1.0f, 0.42f, 0.38f, 1},  {1.0f, 0.76f, 0.29f, 1},  {0.31f, 0.69f, 0.74f, 1},
                             {0.55f, 0.45f, 0.95f, 1}, {0.36f, 0.80f, 0.55f, 1}, {1.0f, 0.55f, 0.78f, 1}};
    const Vec2 spots[] = {{-2.6f, 2.4f},  {2.5f, 2.9f},  {0.2f, -0.4f},
                          {-2.9f, -2.6f}, {2.8f, -2.2f}, {0.4f, 3.4f}};
    // One index runs through both tables, so the count must match their lengths. The stars are
    // mirrored and pulled inward: the firework at (-2.6, 2.4) gets stars at (2.08, 1.68).
    for (int i = 0; i < 6; ++i) {
        manager.particlesFirstBatch.push_back(&Burst(effects, "Firework", spots[i], palette[i], 2.6f, 48));
        manager.stars.push_back(
            &Burst(effects, "Stars", {-spots[i].x * 0.8f, spots[i].y * 0.7f}, {1, 0.93f, 0.6f, 1}, 1.0f, 14));
    }

    // Backdrop, the replay's white and the picture in its frame.
    auto& pictureLayer = Ui::Stretch(root, "Picture");
    manager.pictureGroup = &pictureLayer.GetSceneObject().AddComponent<CanvasGroup>();
    Ui::AddImage(Ui::Stretch(pictureLayer, "Backdrop"), skin.background);
    auto& white = Ui::AddImage(Ui::Stretch(pictureLayer, "White"), Color::White());
    manager.whiteBackground = &white;

    // The 100 by 100 size here, on the main image and on the shine is only a start value; the
    // layout callback replaces it.
    auto& middle = Ui::Place(pictureLayer, "Middle", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100});
    manager.middlePanel = &middle;
    // Reaches 18 units past each side, 26 below and only 10 above, so the shadow seems to fall
    // downward.
    auto& shadow = Ui::Stretch(middle, "Shadow", {-18, -26}, {18, 10});
    Ui::AddImage(shadow, Color::White(), skin.shadow).raycastTarget = false;
    Ui::AddImage(Ui::Stretch(middle, "Frame"), skin.surface, skin.rounded).raycastTarget = false;
    auto& image = Ui::Place(middle, "MainImage", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100});
    // Clips the shine to the picture, since its sweep begins and ends outside the image.
    image.GetSceneObject().AddComponent<RectMask2D>();
    auto& raw = image.GetSceneObject().AddComponent<RawImage>();
    // The image and the camera share one texture object, so what the camera draws shows here
    // without a copy.
    raw.texture = camera.targetTexture;
    raw.raycastTarget = false;
    manager.imageTransform = &image;
    auto& shine = Ui::Place(image, "Shine", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100});
    auto& shineImage = Ui::AddImage(shine, {1, 1, 1, 0.85f}, ShineSprite());
    shineImage.raycastTarget = false;
    manager.shine = &shineImage;

    // The panel under the picture, faded in once the replay is over.
    auto& frameLayer = Ui::Stretch(root, "FrameGroup");
    manager.frameCanvasGroup = &frameLayer.GetSceneObject().AddComponent<CanvasGroup>();
    auto& bottom = Ui::Rect(frameLayer, "BottomPanel", {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 800});
    manager.bottomPanel = &bottom;
    Ui::AddImage(Ui::Stretch(bottom, "Shadow", {-30, 0}, {30, 40}), Color::White(), skin.shadow)
        .raycastTarget = false;
    // The sheet runs 60 units below the panel, which keeps its lower rounded corners off the
    // screen when the panel rests on the bottom edge.
    Ui::AddImage(Ui::Stretch(bottom, "Sheet", {0, -60}, {0, 0}), skin.surface, skin.rounded).raycastTarget =
        false;
    // A thin accent line over the share button once the panel is in.
    auto& pulse = Ui::Place(bottom, "Pulse", {0.5f, 1}, {0.5f, 1}, {-330, -176}, {120, 8});
    Ui::AddImage(pulse, skin.accent).raycastTarget = false;
    manager.pulseEffectContainer = &pulse.GetSceneObject();
    manager.byNumbersPanel = &BuildModePanel(bottom, "ByNumbersPanel", s.controller, manager);
    manager.freeModePanel = &BuildModePanel(bottom, "FreeModePanel", s.controller, manager);
    // Both panels are built up front and the by-numbers one is the visible default.
    manager.freeModePanel->GetSceneObject().SetActive(false);
    // A function rather than a ready object: run on an empty scene object, it turns it into a
    // cell.
    manager.finishScreenItemTemplate = BuildCell;

    // Skip, while the picture replays.
    auto& skip = Ui::Place(root, "Skip", {1, 1}, {1, 1}, {-40, -60}, {220, 96});
    Ui::AddImage(skip, skin.accentSoft, skin.pill);
    Ui::Label(skip, "Text", Tr("Finish/Skip", "Skip"), 40, skin.accent);
    Ref<GeneralColoringManager> controllerRef = s.controller;
    Ui::AddButton(skip).onClick.Add([controllerRef] {
        if (controllerRef)
            controllerRef->StopReproduceColoring();
    });
    manager.skipButton = &skip.GetSceneObject();

    // Sized for the screen at every picture start: the picture square above the panel.
    Ref<MandalaFinishScreenManager> ref = &manager;
    Ref<RectTransform> middleRef = &middle, imageRef = &image, shineRef = &shine;
    manager.layout = [ref, middleRef, imageRef, shineRef](Vec2 canvasSize) {
        if (!ref || !middleRef || !imageRef || !shineRef)
            return;
        // For a canvas of 1080 by 1920 and a frameOffset of 160, the panel takes 960 - 160 = 800
        // and leaves a top area of 1120.
        float panelH = canvasSize.y * 0.5f - ref->frameOffset;
        float topArea = canvasSize.y - panelH;
        // Keeps 70 units free at each side and 80 above and below. In the same example that is
        // min(940, 960), so the side is 940; floor keeps it whole.
        float side = std::floor(std::min(canvasSize.x - 2 * 70, topArea - 2 * 80));
        // The middle of the top area, measured up from the canvas centre: 960 - 560 = 400 in the
        // example.
        ref->middlePanelShownY = canvasSize.y * 0.5f - topArea * 0.5f;
        // During the replay the picture sits nearer the centre, at 150 in the example. The min
        // keeps it from going above its final place on a short canvas.
        ref->middlePanelReplayY = std::min(150 * canvasSize.y / 1920, ref->middlePanelShownY);
        middleRef->sizeDelta = {side + 2 * FrameMargin, side + 2 * FrameMargin};
        imageRef->sizeDelta = {side, side};
        shineRef->sizeDelta = {side * 0.55f, side * 1.3f};
        // With a width of 0.55 sides, the shine centred one side to the left ends at -0.725 sides,
        // clear of the picture's edge at -0.5. The sweep ends just as far out on the right.
        shineRef->anchoredPosition = {-side, 0};
        ref->SetShineStart({-side, 0}, {side, 0});
    };

    // The coin reward shows over the finish screen.
    if (auto* coins = s.smallDialogs.getCoins) {
        // As a child of the finish canvas the dialog is inactive whenever that canvas is.
        coins->GetSceneObject().SetParent(&canvasObject, false);
        if (s.controller) {
            Ref<Dialogs::GetCoinsDialog> coinsRef = coins;
            s.controller->getCoinsDialog = [coinsRef] {
                if (coinsRef)
                    coinsRef->ShowDialogIfNeeded();
            };
        }
    }

    // The finished picture as the profile's avatar: a round button at the top left, in with
    // the panel, asks first.
    if (auto* avatar = s.smallDialogs.setAvatar) {
        avatar->GetSceneObject().SetParent(&canvasObject, false);
        Ref<GeneralColoringManager> controller = s.controller;
        // Without a controller the by-numbers mode is assumed.
        avatar->isByNumbersMode = [controller] { return !controller || controller->IsByNumbersMode(); };
        auto& button = Ui::Place(frameLayer, "AvatarButton", {0, 1}, {0, 1}, {40 + 52, -60 - 48}, {104, 104});
        Ui::AddImage(button, Color::White(), skin.circle);
        Ui::Label(button, "Glyph", "\u263A", 62, skin.accent);
        auto& press = Ui::AddButton(button);
        press.transition = Selectable::Transition::Scale;
        Ref<Dialogs::SetAvatarDialog> avatarRef = avatar;
        press.onClick.Add([avatarRef] {
            if (avatarRef) {
                avatarRef->PlayClick();
                avatarRef->ShowDialog();
            }
        });
    }

    // The review prompt too, after the coin reward when both are due.
    if (auto* rateUs = s.smallDialogs.rateUs) {
        rateUs->GetSceneObject().SetParent(&canvasObject, false);
        Ref<Dialogs::RateUsDialog> rateRef = rateUs;
        Ref<MandalaFinishScreenManager> host = &manager;
        // The completion callback is moved on into the dialog's review flow, with the manager as
        // its host.
        manager.reviewFlow = [rateRef, host](std::function<void()> done) {
            if (rateRef && host)
                rateRef->ShowAsReviewFlow(*host, std::move(done));
        };
    }

    // Done after the dialogs are moved in, so they are hidden with the rest.
    canvasObject.SetActive(false);
    s.finish = &manager;
    if (s.controller) {
        // The pointer and the flag are set together, so the controller never has the flag without
        // a manager.
        s.controller->finishScreenManager = &manager;
        s.controller->usingMandalaFinishScreenManager = true;
    }
}

}  // namespace Vellumink::Coloring
