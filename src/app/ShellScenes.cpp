/*
 * Registers the builders of the shell's scenes and assembles the start scene in code. One root
 * object carries the loaders, the managers and the GameManager, whose references are filled in as
 * each part is made; the server configuration supplies the loaders' addresses. A child object
 * carries the shared canvas, where the dialogs, the transition cover and the splash are added from
 * bottom to top. Callbacks between parts hold a Ref and test it before use, because the part they
 * point to may be gone by then.
 */
#include "src/app/ShellScenes.h"

#include <cmath>

#include "engine/render/Texture2D.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Ui.h"
#include "src/app/ShellArt.h"
#include "src/common/CommonUiManager.h"
#include "src/common/DeviceCanvasScaler.h"
#include "src/common/NativeBackController.h"
#include "src/common/ResolutionDetection.h"
#include "src/common/SafeAreaDetection.h"
#include "src/common/SimpleNotchMover.h"
#include "src/core/GameManager.h"
#include "src/dialogs/ConsentManagers.h"
#include "src/dialogs/DialogScenes.h"
#include "src/menu/MenuScene.h"
#include "src/remote/ContentCatalogUpdater.h"
#include "src/remote/PromoLoader.h"
#include "src/remote/SimpleDownloader.h"

namespace Vellumink::App {

using namespace Engine;
using Engine::Ui::AddImage;
using Engine::Ui::AddText;
using Engine::Ui::Rect;
using Engine::Ui::Stretch;

namespace {

// The size the layout numbers below are written for: the splash art, 900 wide, leaves 90 free on
// each side of 1080.
constexpr Vec2 ReferenceResolution{1080, 1920};

// The splash's "Zoom": the motif and the title grow a little as the splash fades.
class SplashZoom : public Common::SplashAnimator {
public:
    Ref<RectTransform> target;
    // At 1.12 the 900-wide art grows to 1008, still inside the 1080 reference width.
    float scale = 1.12f;
    float duration = 0.65f;

    void SetTrigger(const std::string& name) override {
        // Other trigger names are ignored, and so is "Zoom" while no target is set.
        if (name != "Zoom" || !target)
            return;
        // The tween's callbacks capture this copy, not the animator, so they don't depend on the
        // animator staying alive. If the transform goes first, the getter answers a scale of 1 and
        // the setter does nothing.
        Ref<RectTransform> t = target;
        Tweens::To<Vec2>(
            [t] {
                return t ? t->localScale : Vec2{1, 1};
            },
            [t](Vec2 v) {
                if (t)
                    t->localScale = v;
            },
            Vec2{scale, scale}, duration)
            ->SetEase(Ease::OutCubic)
            .SetTarget(*target);
    }
};

Canvas& AddCanvas(SceneObject& object, int sortingOrder) {
    auto& canvas = object.AddComponent<Canvas>();
    canvas.sortingOrder = sortingOrder;
    auto& scaler = object.AddComponent<CanvasScaler>();
    scaler.referenceResolution = ReferenceResolution;
    object.AddComponent<Common::DeviceCanvasScaler>();
    return canvas;
}

// Builds the splash under the given object and hands its manager back through splashOut, which is
// written on the last line, once the fade group and the animator are connected.
void BuildSplash(SceneObject& parent, Common::SplashScreenManager*& splashOut) {
    auto& splash = Stretch(parent, "Splash");
    AddImage(splash, ShellArt::Paper);  // opaque and a raycast target: nothing below is touched
    auto& group = splash.GetSceneObject().AddComponent<CanvasGroup>();
    auto& manager = splash.GetSceneObject().AddComponent<Common::SplashScreenManager>();
    manager.splashCanvasGroup.Reset(&group);

    auto& art =
        Rect(splash.GetSceneObject(), "Art", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 60}, {900, 900});
    // The palette motif: six watercolour blots on an arc, warm to cool.
    auto& motif =
        Rect(art.GetSceneObject(), "Palette", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 170}, {640, 300});
    for (int i = 0; i < ShellArt::SwatchCount; ++i) {
        // The half step centres each blot in its share of the arc, so the row is symmetric. With
        // six swatches t runs from 0.083 to 0.917 and the angle from about 142 down to 38 degrees:
        // the first blot lands near (-198, 31), the last near (198, 31), and the middle ones rise
        // to about 87.
        float t = (i + 0.5f) / ShellArt::SwatchCount;
        float angle = 3.14159f * (0.85f - 0.7f * t);
        Vec2 p{std::cos(angle) * 250.0f, std::sin(angle) * 150.0f - 60.0f};
        // Varies the size a little, between 136 and 164, without random numbers, so every start
        // draws the same motif: 150 for the first blot, about 164 for the second. Neighbours lie
        // closer together than their width and overlap.
        float size = 150.0f + 14.0f * std::sin(i * 1.7f);
        auto& blot =
            Rect(motif.GetSceneObject(), "Blot", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, p, {size, size});
        Color c = ShellArt::Swatches[i];
        c.a = 0.88f;
        // The art is left out of hit testing; the paper behind it already takes the touches.
        AddImage(blot, c, ShellArt::SoftBlot()).raycastTarget = false;
    }
    // The brush stroke under the name.
    auto& stroke = Rect(art.GetSceneObject(), "Stroke", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, -132},
                        {720, 110});
    Color strokeColor = ShellArt::Swatches[0];
    strokeColor.a = 0.5f;
    AddImage(stroke, strokeColor, ShellArt::BrushStroke()).raycastTarget = false;
    auto& title =
        Rect(art.GetSceneObject(), "Title", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -70}, {900, 170});
    AddText(title, "Vellumink", 150, ShellArt::Ink, TextAlign::MiddleCenter);
    auto& tagline =
        Rect(art.GetSceneObject(), "Tagline", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -250}, {900, 70});
    AddText(tagline, "colour by numbers", 46, ShellArt::InkSoft, TextAlign::MiddleCenter);

    auto& zoom = art.GetSceneObject().AddComponent<SplashZoom>();
    // The zoom acts on the art object alone, so the paper background keeps its size and goes on
    // covering the screen.
    zoom.target.Reset(&art);
    manager.splashImageAnimator.Reset(&zoom);
    splashOut = &manager;
}

// Sounds, music, advertising, notifications, the review prompt and analytics on the
// controller's object.
void BuildServiceManagers(SceneObject& root, Core::GameManager& gm, Remote::XmlLoader& loader) {
    // Sounds and music share this one configuration, with its clips loaded before either manager
    // receives it.
    auto audio = std::make_shared<Core::AudioConfig>();
    audio->LoadShippedClips();
    auto& sounds = root.AddComponent<Core::SoundsVibroManager>();
    sounds.config = audio;
    gm.soundVibroManager.Reset(&sounds);
    auto& music = root.AddComponent<Core::MusicManager>();
    music.config = audio;
    gm.musicManager.Reset(&music);
    gm.googlePlayAdsManager.Reset(&root.AddComponent<Core::GooglePlayAdsManager>());
    gm.appGalleryAdsManager.Reset(&root.AddComponent<Core::AppGalleryAdsManager>());
    gm.notificationsManager.Reset(&root.AddComponent<Core::NotificationsManager>());
    gm.reviewRequester.Reset(&root.AddComponent<Core::ReviewRequester>());
    auto& analytics = root.AddComponent<Core::AnalyticsManager>();
    gm.analytics.Reset(&analytics);
    // The loader keeps the callback below, so it holds a Ref instead of a plain reference: a
    // failure reported after the analytics manager is gone is dropped.
    Ref<Core::AnalyticsManager> analyticsRef(&analytics);
    loader.reportTagsLoadFailed = [analyticsRef](const std::string& error) {
        if (analyticsRef)
            analyticsRef->LogXmlDataFailedDownloaded(error);
    };
}

// Runs each time the scene is built. Components are added first and connected afterwards, so a
// reference such as gm.xmlLoader is still unset while GameManager is being added.
void BuildStartScene(Scene& scene, const Core::ContentServerConfig& server) {
    auto& root = scene.CreateObject("GameManager");
    auto& checker = root.AddComponent<Remote::SimpleInternetChecker>();
    checker.serverUrl = server.contentServer;
    auto& loader = root.AddComponent<Remote::XmlLoader>();
    loader.xmlTagsUrlAndroid = server.TagsUrl();
    loader.xmlDataUrlAndroid = server.DataUrl();
    loader.jsonConfigsUrl = server.ConfigsUrl();
    loader.internetChecker.Reset(&checker);
    auto& promo = root.AddComponent<Remote::PromoLoader>();
    // Both store variants read their promotions from the same address.
    promo.promoDirUrlGoogle = server.PromoUrl();
    promo.promoDirUrlAppGallery = server.PromoUrl();
    // A static hook: it is set for the class, not for this loader, and stays set after the scene
    // is gone.
    Remote::PromoLoader::decodeTexture = Texture2D::FromPng;
    auto& downloader = root.AddComponent<Remote::SimpleDownloader>();
    auto& catalogUpdater = root.AddComponent<Remote::ContentCatalogUpdater>();
    auto& updater = root.AddComponent<Remote::RemoteDataUpdater>();
    updater.simpleDownloader.Reset(&downloader);
    updater.contentCatalogUpdater.Reset(&catalogUpdater);
    auto& gm = root.AddComponent<Core::GameManager>();
    gm.xmlLoader.Reset(&loader);
    gm.internetChecker.Reset(&checker);
    gm.remoteDataUpdater.Reset(&updater);
    gm.coinsManager.Reset(&root.AddComponent<Core::CoinsManager>());
    auto& context = root.AddComponent<Core::ContextScreenManager>();
    gm.contextScreenManager.Reset(&context);
    BuildServiceManagers(root, gm, loader);
    root.AddComponent<Common::NativeBackController>();
    root.AddComponent<Common::SafeAreaDetection>();
    root.AddComponent<Common::ResolutionDetection>();
    root.AddComponent<EventSystem>();

    // The shared UI, above every scene's canvas: the cover, and the splash above it.
    auto& ui = root.CreateChild("CommonUi");
    ui.AddComponent<RectTransform>();
    AddCanvas(ui, 1000);
    auto& uiManager = ui.AddComponent<Common::CommonUiManager>();
    gm.uiManager.Reset(&uiManager);
    // The shared dialogs sit under the cover, so a scene change hides them. The consent
    // manager decides whether its dialog shows before ads and analytics start.
    auto& consent = root.AddComponent<Core::AdultConsentManager>();
    consent.contentServer = server.contentServer;
    gm.consentManager.Reset(&consent);
    // The consent manager and its dialog need each other, so they are joined in two steps: the
    // dialogs are built with a callback that reaches the manager through this Ref, then the
    // finished dialog is given to the manager.
    Ref<Core::AdultConsentManager> consentRef(&consent);
    auto shared = Dialogs::BuildSharedDialogs(ui, uiManager, [consentRef] {
        if (consentRef)
            consentRef->OnAcceptButtonClick();
    });
    consent.dialog.Reset(shared.consent);

    // The cover must be created after the shared dialogs and before the splash, as later siblings
    // are drawn over earlier ones.
    auto& cover = Stretch(ui, "Transition");
    auto& coverImage = AddImage(cover, ShellArt::Paper);
    auto& transition = cover.GetSceneObject().AddComponent<Common::SceneTransitionManager>();
    transition.transitionImage.Reset(&coverImage);
    uiManager.sceneTransition.Reset(&transition);

    // Filled in by BuildSplash through its reference parameter.
    Common::SplashScreenManager* splash = nullptr;
    BuildSplash(ui, splash);
    uiManager.splashScreen.Reset(splash);
}

}  // namespace

void RegisterShellScenes(World& world, const Core::ContentServerConfig& server) {
    // The configuration is captured by value because the builder can run long after this call
    // returns; ShellRuntime passes a local variable that is gone by then.
    world.RegisterScene(StartSceneName, [server](Scene& scene) { BuildStartScene(scene, server); });
    // A menu scene registered beforehand is kept, so a caller that brings its own must register it
    // before this call. The start scene has no such check.
    if (!world.HasScene(Menu::MenuSceneName))
        Menu::RegisterMenuScene(world);
}

}  // namespace Vellumink::App
