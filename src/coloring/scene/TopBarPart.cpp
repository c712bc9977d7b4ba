/*
 * Builds the bar along the top of the canvas: back button, coins and music at the sides, the mode
 * controls in the middle and the zoom-out button below. All of them hang under one "Tools" node,
 * which can shift while the bar's rectangle stays put. The canvas and s.ui must exist already, and
 * the two bottom panels must be in s for the tabs to receive them. The finished widgets are stored
 * in s, and some also in s.ui.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiSkin.h"
#include "src/boosters/CoinsCounter.h"
#include "src/coloring/scene/ColoringSceneParts.h"
#include "src/coloring/scene/FrameWidgets.h"
#include "src/coloring/ui/BackButton.h"
#include "src/coloring/ui/BottomPanelManager.h"
#include "src/coloring/ui/GeneralUiManager.h"
#include "src/coloring/ui/MusicButton.h"
#include "src/coloring/ui/SwitchModesButton.h"
#include "src/coloring/ui/TabsManager.h"
#include "src/coloring/ui/ToolsRectOffset.h"

namespace Vellumink::Coloring::ScenePart {

using namespace Engine;

namespace {

constexpr float ButtonSize = 124;
constexpr float Margin = 36;
constexpr Vec2 TabSize{168, 96};

// Makes one tab: a pill that takes the taps, with a centred icon. The ModeTab it returns refers to
// its own button, image and rectangle, so the tabs manager can work with it without searching.
ModeTab& Tab(RectTransform& row, const char* name, Common::Icon icon) {
    auto& rt = Ui::Node(row, name);
    rt.sizeDelta = TabSize;
    auto& image = Ui::AddImage(rt, Color::White(), UiSkin::Default().pill);
    auto& button = Ui::AddButton(rt);
    // The pill's tint tells which mode is current, so the button must not tint it as well.
    button.transition = Selectable::Transition::None;
    auto& glyph = Ui::Place(rt, "Icon", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {62, 62});
    auto& iconImage = Ui::AddImage(glyph, FrameColors::Ink, Common::IconSprite(icon));
    iconImage.preserveAspect = true;
    // The icon takes no hits itself; a tap on it reaches the pill.
    iconImage.raycastTarget = false;
    auto& tab = rt.GetSceneObject().AddComponent<ModeTab>();
    tab.button.Reset(&button);
    tab.image.Reset(&image);
    tab.rectTransform.Reset(&rt);
    return tab;
}

// The switch button and the tabs share the centre of the tools, so only one of them should be
// active at a time; the tabs start inactive.
void BuildModeControls(RectTransform& tools, ColoringSceneObjects& s) {
    // The mode-switch booster: a pill with the brush, until free mode is unlocked.
    auto& switchRt = Ui::Place(tools, "SwitchModes", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {236, 112});
    auto& switchButton = switchRt.GetSceneObject().AddComponent<SwitchModesButton>();
    BoosterFace(switchRt, switchButton, Common::Icon::Brush, FrameColors::Coral, 72);
    s.switchModesButton = &switchButton;
    s.ui->switchModesButton.Reset(&switchButton);

    // The mode tabs: a row in a soft pill; the current mode's tab is white.
    auto& tabsRt = Ui::Place(tools, "ModeTabs", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},
                             {TabSize.x * 2 + 20, TabSize.y + 20});
    AddShadow(tabsRt, 16);
    Ui::AddImage(Ui::Stretch(tabsRt, "Face"), FrameColors::Track, UiSkin::Default().pill).raycastTarget =
        false;
    // The inset of 10 on each side undoes the 20 added to the container: 356 by 116 leaves 336 by
    // 96, exactly two tabs of 168 by 96.
    auto& row = Ui::Stretch(tabsRt, "Row", {10, 10}, {10, 10});
    Ui::Stack(row, Ui::Direction::Horizontal, 0);
    auto& numbers = Tab(row, "NumbersTab", Common::Icon::Numbers);
    auto& free = Tab(row, "FreeModeTab", Common::Icon::Palette);
    auto& tabs = tabsRt.GetSceneObject().AddComponent<TabsManager>();
    tabs.numbersTab.Reset(&numbers);
    tabs.freeModeTab.Reset(&free);
    tabs._tabsContainer.Reset(&row);
    tabs.byNumbersBottomPlane.Reset(s.byNumbersBottom);
    tabs.freeModeBottomPanel.Reset(s.freeModeBottom);
    // Tab makes every pill white, so tinting this one leaves the numbers tab as the current one.
    free.image->color = tabs._inactiveColor.ToColor();
    tabsRt.GetSceneObject().SetActive(false);
    s.tabs = &tabs;
    s.ui->tabs.Reset(&tabs);
}

}  // namespace

// If addBack is given, it puts its own back button component on the object and returns it;
// otherwise a plain BackButton is added. Either way s.backButton points to the component in use.
void BuildTopBar(ColoringSceneObjects& s, AddBackButton addBack) {
    auto& bar = Ui::Rect(*s.canvas, "TopBar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, TopBarHeight});
    s.topBar = &bar;
    s.ui->topPanel.Reset(&bar);
    // The tools move below the top cut-out; the bar's own rectangle stays the layout answer.
    auto& tools = Ui::Stretch(bar, "Tools");
    tools.GetSceneObject().AddComponent<ToolsRectOffset>();
    s.ui->commonUiElements.push_back(&tools.GetSceneObject().AddComponent<CanvasGroup>());

    auto& back = RoundButton(tools, "Back", Common::Icon::Back, ButtonSize);
    back.GetComponent<RectTransform>()->Place({0, 0.5f}, {0, 0.5f}, {Margin, 0}, {ButtonSize, ButtonSize});
    s.backButton =
        addBack ? &addBack(back.GetSceneObject()) : &back.GetSceneObject().AddComponent<BackButton>();

    // The back button covers 36 to 160 from the left edge; with a gap of 22 the coins start at
    // 182.
    auto& coins = Ui::Place(tools, "Coins", {0, 0.5f}, {0, 0.5f}, {Margin + ButtonSize + 22, 0}, {176, 78});
    auto& counter = coins.GetSceneObject().AddComponent<Boosters::CoinsCounter>();
    counter.counterText.Reset(&CountPill(coins, Common::Icon::Coin));
    s.coinsCounter = &counter;

    auto& music = RoundButton(tools, "Music", Common::Icon::MusicOn, ButtonSize);
    music.GetComponent<RectTransform>()->Place({1, 0.5f}, {1, 0.5f}, {-Margin, 0}, {ButtonSize, ButtonSize});
    auto& musicButton = music.GetSceneObject().AddComponent<MusicButton>();
    musicButton.activeSprite = Common::IconSprite(Common::Icon::MusicOn);
    musicButton.inactiveSprite = Common::IconSprite(Common::Icon::MusicOff);
    // RoundButton has to name its icon child "Icon", as the result of the lookup is used directly.
    musicButton._mainImage = music.GetSceneObject().FindChild("Icon")->GetComponent<Image>();
    s.musicButton = &musicButton;

    // Zoom-out hangs under the bar at the right, shown only while zoomed in.
    auto& zoom = RoundButton(tools, "ZoomOut", Common::Icon::ZoomOut, 112);
    // Anchored to the bottom edge by its own top edge, 16 units lower. The right inset of 42
    // centres it under the music button: 42 + 56 and 36 + 62 both give 98.
    zoom.GetComponent<RectTransform>()->Place({1, 0}, {1, 1}, {-Margin - 6, -16}, {112, 112});
    zoom.GetSceneObject().SetActive(false);
    s.zoomOutButton = &zoom;
    s.ui->zoomOutButton.Reset(&zoom);

    BuildModeControls(tools, s);
}

}  // namespace Vellumink::Coloring::ScenePart
