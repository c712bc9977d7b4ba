/*
 * Builds the free-mode panel and its colour-wheel card, wires their controls and leaves both
 * hidden. The tool row hangs from the panel's top and the palette pages stand on its bottom, while
 * the done button and the wheel card sit above its upper edge. Presses reach the mode and the
 * managers through Ref handles tested at the time of the press, so a press whose target is gone
 * does nothing. The free mode and the controller must be in the scene's objects beforehand,
 * because the handlers copy those handles when they are made.
 */
#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiSkin.h"
#include "src/coloring/GeneralColoringManager.h"
#include "src/coloring/freemode/ColoringFreeModeManger.h"
#include "src/coloring/freemode/ui/ColorCircleManager.h"
#include "src/coloring/freemode/ui/ColorSelectorManager.h"
#include "src/coloring/freemode/ui/FreeModeArt.h"
#include "src/coloring/freemode/ui/FreeModePalette.h"
#include "src/coloring/freemode/ui/FreeModePaletteButton.h"
#include "src/coloring/freemode/ui/FreeModePaletteRaw.h"
#include "src/coloring/freemode/ui/FreeModeUiManager.h"
#include "src/coloring/freemode/ui/PipetteManager.h"
#include "src/coloring/freemode/ui/ToolsColorPalette.h"
#include "src/coloring/scene/ColoringSceneParts.h"
#include "src/coloring/ui/BottomPanelManager.h"
#include "src/coloring/ui/PaletteSprites.h"
#include "src/ui/HorizontalScrollSnapPalette.h"
#include "src/ui/InfiniteScroll.h"

namespace Vellumink::Coloring::ScenePart {

using namespace Engine;

namespace {

// UI units of the free-mode panel (it shares the by-numbers panel's height).
constexpr float ToolSize = 88;
constexpr float RecentSize = 76;
constexpr float ToolsTop = 16;
constexpr float ToolsSpacing = 10;
constexpr float PaletteButtonSize = 92;
constexpr float PaletteRowHeight = 98;
constexpr float PaletteSpacing = 22;
constexpr float ArrowWidth = 84;
constexpr float WheelSize = 440;
constexpr Vec2 SheetSize{1000, 560};
constexpr float DoneSize = 116;

// These are the same values as FrameColors::Ink, kept separately here, so a change of ink colour
// has to be made in both places.
const Color Ink{0.176f, 0.165f, 0.227f, 1};
const Color ToolBack{0.945f, 0.937f, 0.957f, 1};
const Color Hairline{0.871f, 0.863f, 0.843f, 1};

// A round tool button: a soft disc with the icon; the icon dims while it cannot be pressed.
Button& ToolButton(RectTransform& parent, const char* name, std::shared_ptr<Sprite> icon, float size) {
    auto& rt = Ui::Node(parent, name);
    rt.sizeDelta = {size, size};
    // The preferred size tells the row's stack how much room to give the button; sizeDelta sets
    // the rectangle itself.
    Ui::PreferredSize(rt, size, size);
    Ui::AddImage(rt, ToolBack, PaletteSprites::Disc());
    auto& glyph = Ui::Stretch(rt, "Icon", {size * 0.2f, size * 0.2f}, {size * 0.2f, size * 0.2f});
    auto& image = Ui::AddImage(glyph, Ink, std::move(icon));
    image.raycastTarget = false;
    auto& b = rt.GetSceneObject().AddComponent<Button>();
    b.transition = Selectable::Transition::Scale;
    // The target is the icon rather than the disc, so state changes show on the icon.
    // BuildFreeModePanel also uses this field to reach the wheel button's icon, so pointing it at
    // the disc would resize and recolour the wrong image.
    b.targetGraphic = &image;
    return b;
}

void Separator(RectTransform& row) {
    auto& rt = Ui::Node(row, "Separator");
    Ui::PreferredSize(rt, 2, ToolSize * 0.6f);
    rt.sizeDelta = {2, ToolSize * 0.6f};
    Ui::AddImage(rt, Hairline).raycastTarget = false;
}

// A tool's recent-colour list: three places beside the tool's button.
template <class Tool>
Tool& RecentColors(RectTransform& row, const char* name, SceneObject* marker) {
    auto& rt = Ui::Node(row, name);
    // With three places this is 76 * 3 + 10 * 2 = 248 units: there is one gap fewer than there are
    // places.
    float width =
        RecentSize * ToolsColorPalette::MaxColors + ToolsSpacing * (ToolsColorPalette::MaxColors - 1);
    rt.sizeDelta = {width, RecentSize};
    Ui::PreferredSize(rt, width, RecentSize);
    Ui::Stack(rt, Ui::Direction::Horizontal, ToolsSpacing);
    auto& tool = rt.GetSceneObject().AddComponent<Tool>();
    tool.colorsParent = &rt.GetSceneObject();
    tool.colorTemplate = FreeModePaletteButton::Template(RecentSize);
    tool.emptyTemplate = FreeModePaletteButton::EmptyTemplate(RecentSize);
    // The marker may be null, as it is for the wheel, which has no armed ring.
    tool.selector = marker;
    // Clearing comes last, once the parent, templates and marker are in place.
    tool.ClearTool();
    return tool;
}

// A ring around a tool's button while the tool is armed.
SceneObject& ArmedMarker(Button& button) {
    // The negative insets make the ring 104 units across on an 88-unit button. It starts hidden
    // and is handed to the tool as its selector.
    auto& rt = Ui::Stretch(button.GetSceneObject(), "Armed", {-8, -8}, {-8, -8});
    Ui::AddImage(rt, UiSkin::Default().accent, PaletteSprites::Ring(0.1f)).raycastTarget = false;
    rt.GetSceneObject().SetActive(false);
    return rt.GetSceneObject();
}

// The pages of ready-made colours between two arrows.
FreeModePalette& BuildPalette(RectTransform& panel) {
    // Room above and below the rows for the selection ring.
    float height = PaletteRowHeight * 2 + 16;
    // The height is 98 * 2 + 16 = 212, so the area spans 10 to 222 above the panel's bottom. The
    // tool row's lower edge is at 330 - 16 - 88 = 226, which leaves just 4 units between them:
    // raising PaletteRowHeight by more than 2 makes them overlap.
    auto& area = Ui::Rect(panel, "Palettes", {0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {0, height});
    // The strip is narrower than the area by two arrow widths, 168 units, so the pages are clipped
    // before they reach the arrows. On a canvas 1080 wide the strip is 912.
    auto& strip = Ui::Rect(area, "Pages", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-2 * ArrowWidth, 0});
    strip.GetSceneObject().AddComponent<RectMask2D>();
    Ui::AddImage(strip, Color::Clear());  // takes the swipes between the buttons
    auto& content = Ui::Stretch(strip, "Content");
    auto& scroll = strip.GetSceneObject().AddComponent<ScrollRect>();
    scroll.vertical = false;
    scroll.content = &content;
    scroll.viewport = &strip;
    // The snap, the endless scroll and the palette share the strip's object with the ScrollRect;
    // the palette gets the first two by reference.
    auto& snap = strip.GetSceneObject().AddComponent<Common::HorizontalScrollSnapPalette>();
    auto& endless = strip.GetSceneObject().AddComponent<Common::InfiniteScroll>();
    endless.scrollRect = &scroll;
    auto& palette = strip.GetSceneObject().AddComponent<FreeModePalette>();
    palette.palettesScrollSnap = &snap;
    palette.infiniteScroll = &endless;
    palette.palettes = Palettes::Load();
    palette.colorButtonTemplate = FreeModePaletteButton::Template(PaletteButtonSize);
    palette.pageTemplate = FreeModePaletteRaw::Template(PaletteRowHeight, PaletteSpacing);
    palette.paletteRawParent = &content.GetSceneObject();

    Ref<FreeModePalette> ref = &palette;
    // The first pass builds the left arrow and the second the right one. Each handler copies its
    // own value of right, so the direction stays fixed after the loop ends.
    for (bool right : {false, true}) {
        auto& arrow = Ui::Place(area, right ? "Next" : "Previous", {right ? 1.0f : 0.0f, 0.5f},
                                {right ? 1.0f : 0.0f, 0.5f}, {0, 0}, {ArrowWidth, height});
        // The clear image makes the whole 84-unit column pressable, not just the 56-unit glyph.
        Ui::AddImage(arrow, Color::Clear());
        auto& glyph = Ui::Place(arrow, "Icon", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {56, 56});
        Ui::AddImage(glyph, Ink, FreeModeArt::ChevronIcon(right)).raycastTarget = false;
        auto& b = Ui::AddButton(arrow);
        b.transition = Selectable::Transition::Scale;
        b.onClick.Add([ref, right] {
            if (!ref)
                return;
            if (right) {
                ref->IncrementPaletteId();
            } else {
                ref->DecrementPaletteId();
            }
        });
    }
    return palette;
}

// The wheel's card above the panel: the wheel with its handle, the preview, the brightness
// slider and the add button.
SceneObject& BuildWheelSheet(RectTransform& panel, ColorSelectorManager& selector) {
    auto& skin = UiSkin::Default();
    // The card's bottom edge is 156 units above the panel. The done button covers 24 to 140 there,
    // so 16 units stay free between them; a change to either offset must keep that gap.
    auto& sheet = Ui::Place(panel, "WheelSheet", {0.5f, 1}, {0.5f, 0}, {0, DoneSize + 40}, SheetSize);
    auto& shadow = Ui::Stretch(sheet, "Shadow", {-24, -30}, {-24, -18});
    Ui::AddImage(shadow, skin.shadowColor, skin.shadow).raycastTarget = false;
    // Unlike the shadow, the card stays a touch target, so presses between its controls land on
    // it.
    Ui::AddImage(Ui::Stretch(sheet, "Card"), Color::White(), skin.rounded);

    auto& wheel = Ui::Place(sheet, "Wheel", {0, 0.5f}, {0, 0.5f}, {48, 0}, {WheelSize, WheelSize});
    Ui::AddImage(wheel, Color::White(), FreeModeArt::Wheel());
    auto& circle = wheel.GetSceneObject().AddComponent<ColorCircleManager>();
    auto& handle = Ui::Place(wheel, "Handle", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {64, 64});
    Ui::AddImage(handle, Color::White(), PaletteSprites::Disc());
    auto& handleColor = Ui::Stretch(handle, "Color", {8, 8}, {8, 8});
    auto& handleImage = Ui::AddImage(handleColor, Color::White(), PaletteSprites::Disc());
    handleImage.raycastTarget = false;
    auto& handleRing = Ui::Stretch(handle, "Ring");
    Ui::AddImage(handleRing, {0, 0, 0, 0.25f}, PaletteSprites::Ring(0.05f)).raycastTarget = false;
    auto& handleComponent = handle.GetSceneObject().AddComponent<ColorCircle>();
    // The handle and the wheel's manager refer to each other, so both links must be set: this one,
    // and circle.circle below.
    handleComponent.manager = &circle;
    handleComponent.colorImage = &handleImage;
    circle.circle = &handleComponent;

    // The right column starts at 48 + 440 + 56 = 544 and is 1000 - 544 - 48 = 408 wide. The
    // 150-unit preview is centred in it, at 544 + 129 = 673. A wider wheel narrows this column by
    // the same amount.
    float right = 48 + WheelSize + 56, columnWidth = SheetSize.x - right - 48;
    auto& preview =
        Ui::Place(sheet, "Preview", {0, 1}, {0, 1}, {right + (columnWidth - 150) * 0.5f, -56}, {150, 150});
    auto& previewImage = Ui::AddImage(preview, Color::White(), PaletteSprites::Disc());
    previewImage.raycastTarget = false;
    circle.finalColor = &previewImage;

    auto& gradient = Ui::Place(sheet, "Brightness", {0, 0.5f}, {0, 0.5f}, {right, -20}, {columnWidth, 64});
    auto& gradientImage = Ui::AddImage(gradient, Color::White(), FreeModeArt::BrightnessGradient());
    auto& slider = gradient.GetSceneObject().AddComponent<Slider>();
    // The 32-unit insets keep the knob's centre between 32 and 376 on the 408-unit bar. Being 72
    // wide, the knob overhangs the bar by 4 units at either end.
    auto& handleArea = Ui::Stretch(gradient, "HandleArea", {32, 0}, {32, 0});
    auto& fill = Ui::Stretch(handleArea, "Fill");
    auto& knob = Ui::Place(handleArea, "Handle", {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {72, 72});
    Ui::AddImage(knob, Color::White(), PaletteSprites::Disc()).raycastTarget = false;
    auto& knobRing = Ui::Stretch(knob, "Ring");
    Ui::AddImage(knobRing, Color::White(), PaletteSprites::Ring(0.16f)).raycastTarget = false;
    slider.fillRect = &fill;
    slider.handleRect = &knob;
    // The slider starts at full brightness without raising onValueChanged, so the wheel's manager
    // hears of the value through this event only when it changes later.
    slider.SetValueWithoutNotify(1);
    auto& brightness = gradient.GetSceneObject().AddComponent<ColorSlider>();
    brightness.background = &gradientImage;
    circle.valueSlider = &brightness;
    Ref<ColorCircleManager> circleRef = &circle;
    slider.onValueChanged.Add([circleRef](float v) {
        if (circleRef)
            circleRef->OnValueChange(v);
    });

    auto& add = Ui::Place(sheet, "Add", {0, 0}, {0, 0}, {right, 48}, {columnWidth, 104});
    Ui::AddImage(add, skin.accent, skin.pill);
    auto& plus = Ui::Place(add, "Icon", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {64, 64});
    Ui::AddImage(plus, Color::White(), FreeModeArt::PlusIcon()).raycastTarget = false;
    auto& addButton = Ui::AddButton(add);
    addButton.transition = Selectable::Transition::Scale;
    Ref<ColorSelectorManager> selectorRef = &selector;
    Ref<SceneObject> sheetRef = &sheet.GetSceneObject();
    // The selector takes the colour while the card is still open, and then the card closes. The
    // two handles are tested separately, so the card closes even if the selector is gone.
    addButton.onClick.Add([selectorRef, sheetRef] {
        if (selectorRef)
            selectorRef->OnAddColorButtonClick();
        if (sheetRef)
            sheetRef->SetActive(false);
    });

    auto& close = Ui::Place(sheet, "Close", {1, 1}, {1, 1}, {-16, -16}, {72, 72});
    Ui::AddImage(close, Color::Clear());
    auto& cross = Ui::Stretch(close, "Icon", {12, 12}, {12, 12});
    Ui::AddImage(cross, skin.textSoft, FreeModeArt::CloseIcon()).raycastTarget = false;
    // Closing hides the card without calling the selector, so no colour is added.
    Ui::AddButton(close).onClick.Add([sheetRef] {
        if (sheetRef)
            sheetRef->SetActive(false);
    });

    // The selector gets the wheel's manager once its handle, preview and slider are connected.
    selector.circleManager = &circle;
    sheet.GetSceneObject().SetActive(false);
    return sheet.GetSceneObject();
}

}  // namespace

void BuildFreeModePanel(ColoringSceneObjects& s) {
    Ref<ColoringFreeModeManger> free = s.freeMode;
    Ref<GeneralColoringManager> controller = s.controller;
    // One closure plays the click for the wheel button, the palette and both recent-colour lists.
    // It copies the controller's handle, so the copies handed out below stay usable after this
    // function returns.
    auto click = [controller] {
        if (controller)
            controller->PlayClick();
    };

    // In the frame's bottom area, hanging from its top: the area grows over the bottom
    // cut-out, the panel keeps its height above it.
    auto& panel = s.freeModeBottom ? Ui::Rect(*s.freeModeBottom->botPanel, "FreeModePanel", {0, 1}, {1, 1},
                                              {0.5f, 1}, {0, 0}, {0, PanelHeight})
                                   : Ui::Rect(*s.canvas, "FreeModePanel", {0, 0}, {1, 0}, {0.5f, 0}, {0, 0},
                                              {0, PanelHeight});
    Ui::AddImage(panel, Color::White());
    auto& group = panel.GetSceneObject().AddComponent<CanvasGroup>();
    auto& ui = panel.GetSceneObject().AddComponent<FreeModeUiManager>();
    ui.canvasGroup = &group;
    s.freeUi = &ui;
    s.freeModePanel = &panel.GetSceneObject();
    // The pivot is at the line's bottom, so its 3 units lie above the panel and take nothing from
    // PanelHeight.
    auto& edge = Ui::Rect(panel, "Edge", {0, 1}, {1, 1}, {0.5f, 0}, {0, 0}, {0, 3});
    Ui::AddImage(edge, Hairline);

    auto& tools = Ui::Rect(panel, "Tools", {0, 1}, {1, 1}, {0.5f, 1}, {0, -ToolsTop}, {0, ToolSize});
    // Items stand in the order they are created. Four buttons, two lists of 248, two separators
    // and seven gaps make 352 + 496 + 4 + 70 = 922 units, which fits a width of 1080 with 158 to
    // spare.
    Ui::Stack(tools, Ui::Direction::Horizontal, ToolsSpacing);
    auto& undo = ToolButton(tools, "Undo", FreeModeArt::UndoIcon(), ToolSize);
    auto& redo = ToolButton(tools, "Redo", FreeModeArt::RedoIcon(), ToolSize);
    undo.onClick.Add([free] {
        if (free)
            free->DoUndo();
    });
    redo.onClick.Add([free] {
        if (free)
            free->DoRedo();
    });
    // The UI manager gets both buttons as well, beside the handlers that call the mode directly.
    ui.undo = &undo;
    ui.redo = &redo;

    Separator(tools);
    auto& pipetteButton = ToolButton(tools, "Pipette", FreeModeArt::PipetteIcon(), ToolSize);
    auto& pipette = RecentColors<Pipette>(tools, "PipetteColors", &ArmedMarker(pipetteButton));
    // The manager sits on the button and the recent colours on their own object in the row, so the
    // button's handler goes through the manager.
    auto& pipetteManager = pipetteButton.GetSceneObject().AddComponent<PipetteManager>();
    pipetteManager.pipette = &pipette;
    Ref<PipetteManager> pipetteRef = &pipetteManager;
    pipetteButton.onClick.Add([pipetteRef] {
        if (pipetteRef)
            pipetteRef->OnPipetteButtonClick();
    });

    Separator(tools);
    auto& wheelButton = ToolButton(tools, "Wheel", FreeModeArt::HueRing(), ToolSize);
    // The hue ring fills the button.
    wheelButton.targetGraphic->GetComponent<RectTransform>()->Stretch({8, 8}, {8, 8});
    // White replaces the ink tint, which would darken the ring's hues.
    wheelButton.targetGraphic->color = Color::White();
    auto& wheelColors = RecentColors<ColorSelector>(tools, "WheelColors", nullptr);
    auto& selector = wheelButton.GetSceneObject().AddComponent<ColorSelectorManager>();
    selector.colorSelector = &wheelColors;
    // The selector must exist by now, because the card's add button captures it and the card gives
    // it the wheel's manager.
    Ref<SceneObject> sheet = &BuildWheelSheet(panel, selector);
    // The same button opens and closes the card, going by the card's own active flag.
    wheelButton.onClick.Add([sheet, click] {
        click();
        if (sheet)
            sheet->SetActive(!sheet->ActiveSelf());
    });

    auto& palette = BuildPalette(panel);
    palette.onPlayClick = click;
    pipette.onPlayClick = click;
    wheelColors.onPlayClick = click;
    ui.palette = &palette;

    // Anchored to the panel's top right corner with its pivot at the bottom, the button floats 24
    // units above the panel, over the scene.
    auto& done = Ui::Place(panel, "Done", {1, 1}, {1, 0}, {-28, 24}, {DoneSize, DoneSize});
    Ui::AddImage(done, UiSkin::Default().accent, PaletteSprites::Disc());
    auto& check = Ui::Stretch(done, "Icon", {26, 26}, {26, 26});
    Ui::AddImage(check, Color::White(), FreeModeArt::CheckIcon()).raycastTarget = false;
    auto& doneButton = Ui::AddButton(done);
    doneButton.transition = Selectable::Transition::Scale;
    doneButton.onClick.Add([free] {
        if (free)
            free->OnWorkDoneButtonClick();
    });

    // Without a free mode the panel is still built, but undo, redo and done then have no effect.
    if (auto* m = s.freeMode) {
        m->uiManager = &ui;
        m->pipetteManager = &pipetteManager;
        m->selectorManager = &selector;
        // The mode keeps the panel in its list of containers, so this builder should run once per
        // mode: a second run would append another panel.
        m->objectContainers.push_back(&panel.GetSceneObject());
    }
    // Hidden last, after the parts are connected; the card and the done button are its children
    // and disappear with it.
    panel.GetSceneObject().SetActive(false);
}

}  // namespace Vellumink::Coloring::ScenePart
