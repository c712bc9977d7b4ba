/*
 * Turns a list of named builders into scenes that open straight on one dialog.
 * RegisterDialogGallery registers a scene for each entry; when it is built, GalleryCanvas lays
 * down the sample page, the entry's builder adds its dialogs to that canvas, and the show action
 * it returns is left in a GalleryShow component. The dialog therefore opens at Start, once the
 * scene is complete, and not while it is being built.
 */
#include "src/dialogs/DialogGallery.h"

#include <functional>
#include <utility>

#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiSkin.h"
#include "src/common/CommonUiManager.h"
#include "src/common/DeviceCanvasScaler.h"
#include "src/dialogs/DialogScenes.h"

namespace Vellumink::Dialogs {

using namespace Engine;

namespace {

// Shows its dialog once the scene has started, as a scene's own code would.
class GalleryShow : public Component {
public:
    std::function<void()> show;
    void Start() override {
        // Calling an empty std::function throws, so a component that was given no action does
        // nothing.
        if (show)
            show();
    }
};

SceneObject& GalleryCanvas(Scene& scene) {
    scene.CreateObject("EventSystem").AddComponent<EventSystem>();
    auto& root = scene.CreateObject("Canvas");
    root.AddComponent<RectTransform>();
    root.AddComponent<Canvas>();
    auto& scaler = root.AddComponent<CanvasScaler>();
    scaler.referenceResolution = {1080, 1920};
    root.AddComponent<Common::DeviceCanvasScaler>();
    // A sample page behind the dialog: a header and a few cards, so the darkening shows.
    auto& skin = UiSkin::Default();
    Ui::AddImage(Ui::Stretch(root, "Page"), skin.background).raycastTarget = false;
    auto& header = Ui::Place(root, "Header", {0.5f, 1}, {0.5f, 1}, {0, -80}, {960, 120});
    Ui::AddText(header, "Vellumink", 80, skin.text, TextAlign::MiddleLeft);
    const Color tones[] = {skin.accentSoft, skin.coral, skin.mint, skin.track};
    for (int i = 0; i < 6; ++i) {
        // Integer division gives the row and the remainder the column: card 5 lands at x 245, y
        // -260 - 480 * 2 = -1220, in tones[1]. Cards of 450 leave gaps of 40 across and 30 down.
        auto& card = Ui::Place(root, "Card", {0.5f, 1}, {0.5f, 1},
                               {(i % 2 == 0 ? -245.0f : 245.0f), -260.0f - 480.0f * (i / 2)}, {450, 450});
        Ui::AddImage(card, tones[i % 4], skin.rounded, 0.6f).raycastTarget = false;
    }
    return root;
}

// Shows a dialog when the scene starts; the action defaults to ShowDialog.
template <class D>
std::function<void()> Show(D* dialog, std::function<void(D&)> action = nullptr) {
    // The action runs later, at Start, so it holds a Ref and tests it first. A type without a
    // no-argument ShowDialog still compiles here, but shows nothing unless an action is passed.
    Ref<D> ref(dialog);
    return [ref, action = std::move(action)] {
        if (!ref)
            return;
        if (action)
            action(*ref);
        else if constexpr (requires { ref->ShowDialog(); })
            ref->ShowDialog();
    };
}

// Each entry places its dialogs on the sample page and says how its dialog is shown.
using Builder = std::function<std::function<void()>(SceneObject& canvas)>;

std::vector<std::pair<std::string, Builder>> Gallery() {
    std::vector<std::pair<std::string, Builder>> g;
    // Builds the whole shared set even though one dialog is shown; the others stay inactive. The
    // null accept callback leaves the consent's accept button without effect.
    auto shared = [](SceneObject& canvas) {
        auto& ui = canvas.AddComponent<Common::CommonUiManager>();
        return BuildSharedDialogs(canvas, ui, nullptr);
    };
    g.emplace_back("download", [shared](SceneObject& c) { return Show(shared(c).download); });
    g.emplace_back("download-failed", [shared](SceneObject& c) {
        // The template argument is spelled out because D can't be deduced when a lambda is passed
        // for the std::function parameter.
        return Show<DownloadingBundleDialog>(shared(c).download, [](DownloadingBundleDialog& d) {
            d.ShowDialog();
            d.ShowNotLoadedStage("0/1_color");
        });
    });
    g.emplace_back("video-closed", [shared](SceneObject& c) { return Show(shared(c).rewardedVideoClosed); });
    g.emplace_back("video-not-loaded",
                   [shared](SceneObject& c) { return Show(shared(c).rewardedVideoNotLoaded); });
    g.emplace_back("update", [shared](SceneObject& c) { return Show(shared(c).updateAvailable); });
    for (bool update : {false, true}) {
        g.emplace_back(update ? "consent-update" : "consent", [shared, update](SceneObject& c) {
            return Show<AdultConsentDialog>(shared(c).consent,
                                            [update](AdultConsentDialog& d) { d.ShowDialog(update); });
        });
    }

    auto menu = [](SceneObject& canvas) {
        MenuHooks hooks;
        // Each title maps to tab 0, as the sample page has no tabs to find.
        hooks.getTabByXmlTitle = [](const std::string&) { return 0; };
        auto d = BuildMenuDialogs(canvas, hooks);
        d.manager->SetEnabled(false);  // the gallery shows its one dialog alone
        return d;
    };
    g.emplace_back("coins", [menu](SceneObject& c) { return Show(menu(c).getCoins); });
    // The order must match the types array in BuildMenuDialogs, since i indexes both.
    const char* events[] = {"christmas", "valentine", "patrick", "easter"};
    for (int i = 0; i < 4; ++i)
        g.emplace_back(events[i], [menu, i](SceneObject& c) { return Show(menu(c).events[i]); });
    g.emplace_back("rate-us", [menu](SceneObject& c) { return Show(menu(c).rateUs); });
    g.emplace_back("settings", [menu](SceneObject& c) {
        return Show<SettingsManager>(menu(c).settings, [](SettingsManager& m) { m.SetActive(true); });
    });

    // Holding g by reference is fine because coloring runs only inside this function; the stored
    // builder outlives it and so copies pick.
    auto coloring = [&g](const char* name, auto pick) {
        g.emplace_back(name, [pick](SceneObject& c) {
            auto d = BuildColoringDialogs(c);
            return Show(pick(d));
        });
    };
    coloring("restart", [](ColoringDialogs& d) { return d.restart; });
    coloring("save-progress", [](ColoringDialogs& d) { return d.saveProgress; });
    coloring("boosters", [](ColoringDialogs& d) { return d.boosters; });
    coloring("notifications", [](ColoringDialogs& d) { return d.notifications; });
    coloring("color-selector", [](ColoringDialogs& d) { return d.colorSelector; });
    coloring("coins-coloring", [](ColoringDialogs& d) { return d.getCoins; });
    return g;
}

}  // namespace

// Gives the names without the scene prefix. Gallery only creates functions, so no dialog is built
// for the listing.
std::vector<std::string> DialogGalleryNames() {
    std::vector<std::string> names;
    for (auto& entry : Gallery())
        names.push_back(entry.first);
    return names;
}

void RegisterDialogGallery(World& world) {
    // The list is a temporary that dies with the loop, so each scene keeps its own copy of build.
    for (auto& [name, build] : Gallery())
        world.RegisterScene(DialogGalleryPrefix + name, [build](Scene& scene) {
            auto& canvas = GalleryCanvas(scene);
            auto show = build(canvas);
            canvas.AddComponent<GalleryShow>().show = std::move(show);
        });
}

}  // namespace Vellumink::Dialogs
