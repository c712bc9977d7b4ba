/*
 * Builds a demonstration page that shows the UI controls in titled cards on a scrolling column
 * under a fixed title bar. BuildWidgetGallery sets up the canvas and the page, then passes one
 * Builder to the card functions, whose call order is the order on the page. Handlers keep raw
 * pointers to components in the scene, and initial states are set without notification, so the
 * matching colours and captions are set by hand. Two parts act after the build: SafeAreaFit
 * resizes the bar and page in LateUpdate, and Starter fills the palette list on Start.
 */
#include "engine/ui/WidgetGallery.h"

#include <cmath>
#include <string>

#include "engine/input/InputSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiSkin.h"

namespace Engine {

namespace {

// Small helpers that keep the scene description readable.
struct Builder {
    Scene& scene;
    // The skin is the shared default object, so a pointer to it may outlive this Builder, which is
    // a local of BuildWidgetGallery.
    UiSkin& skin = UiSkin::Default();

    static RectTransform& Node(SceneObject& parent, const std::string& name) {
        return Ui::Node(parent, name);
    }
    static LayoutElement& Size(RectTransform& rt, float w, float h) { return Ui::PreferredSize(rt, w, h); }
    static Image& Fill(RectTransform& rt, const std::shared_ptr<Sprite>& sprite, Color c,
                       float ppuMultiplier = 1) {
        return Ui::AddImage(rt, c, sprite, ppuMultiplier);
    }
    // Adds the text to rt itself, unlike Ui::Label, which makes a child for it, and wraps by words
    // unless the caller changes that.
    static Text& Label(RectTransform& rt, const std::string& s, float size, Color c,
                       TextAlign align = TextAlign::MiddleLeft) {
        return Ui::AddText(rt, s, size, c, align, TextWrap::Words);
    }
    Text& Caption(SceneObject& parent, const std::string& s, float size, Color c, float height) {
        auto& rt = Node(parent, "Caption");
        // A width of -1 leaves that axis to the parent's group, so just the height is fixed.
        Size(rt, -1, height);
        return Label(rt, s, size, c);
    }
    RectTransform& Row(SceneObject& parent, float height, float spacing = 24) {
        // The group does not size its children, so whatever goes into a row must set its own
        // sizeDelta; a preferred size alone does not do it.
        auto& rt = Node(parent, "Row");
        Size(rt, -1, height);
        auto& g = rt.GetSceneObject().AddComponent<HorizontalLayoutGroup>();
        g.spacing = spacing;
        g.childAlignment = TextAlign::MiddleLeft;
        g.childControlWidth = false;  // children keep their own sizes
        g.childControlHeight = false;
        return rt;
    }
    // A white card with a soft shadow; returns its body, which stacks its children.
    SceneObject& Card(SceneObject& parent, const std::string& title) {
        auto& card = Node(parent, title);
        auto& outer = card.GetSceneObject().AddComponent<VerticalLayoutGroup>();
        outer.childForceExpandWidth = true;
        auto& shadow = Node(card.GetSceneObject(), "Shadow");
        // Without ignoreLayout the outer group would stack the shadow as a second block beside the
        // body. It is created before Body so that it lies beneath it.
        shadow.GetSceneObject().AddComponent<LayoutElement>().ignoreLayout = true;
        // Negative insets push the shadow outside the card: 14 units left and right, 30 below and
        // 6 above, so it appears to fall downwards.
        shadow.Stretch({-14, -30}, {-14, -6});
        Fill(shadow, skin.shadow, skin.shadowColor).raycastTarget = false;
        auto& body = Node(card.GetSceneObject(), "Body");
        Fill(body, skin.rounded, skin.surface, 0.75f);
        auto& v = body.GetSceneObject().AddComponent<VerticalLayoutGroup>();
        v.padding = {44, 44, 36, 44};
        v.spacing = 26;
        v.childForceExpandWidth = true;
        Caption(body.GetSceneObject(), title, 46, skin.text, 60);
        return body.GetSceneObject();
    }
    enum class ButtonLook { Primary, Secondary, Soft };
    Button& MakeButton(SceneObject& parent, const std::string& text, float width, ButtonLook look) {
        auto& rt = Node(parent, text);
        // The size is given twice: sizeDelta serves a row that leaves child sizes alone, the
        // preferred size serves a group that controls them.
        rt.sizeDelta = {width, 116};
        Size(rt, width, 116);
        // Primary and Secondary share the accent colour; they differ in the sprite, a filled pill
        // against an outline, and in the label colour below.
        Color fill = look == ButtonLook::Primary ? skin.accent
                     : look == ButtonLook::Soft  ? skin.accentSoft
                                                 : skin.accent;
        auto& img = Fill(rt, look == ButtonLook::Secondary ? skin.roundedOutline : skin.pill, fill, 1.6f);
        auto& b = rt.GetSceneObject().AddComponent<Button>();
        b.targetGraphic.Reset(&img);
        b.pressedColor = {0.82f, 0.82f, 0.86f, 1};
        auto& label = Node(rt.GetSceneObject(), "Label");
        label.Stretch();
        Label(label, text, 42, look == ButtonLook::Primary ? Color::White() : skin.accent,
              TextAlign::MiddleCenter);
        return b;
    }
    Toggle& Checkbox(SceneObject& parent, const std::string& text, bool on) {
        auto& rt = Node(parent, text);
        Size(rt, 300, 80);
        rt.sizeDelta = {300, 80};
        auto& hit = rt.GetSceneObject().AddComponent<Image>();
        hit.color = Color::Clear();  // the whole row takes the tap
        auto& box = Node(rt.GetSceneObject(), "Box");
        box.Place({0, 0.5f}, {0, 0.5f}, {0, 0}, {68, 68});
        // The starting colour is picked here because SetIsOnWithoutNotify below does not run the
        // handler that recolours the box on later changes.
        auto& boxImg = Fill(box, skin.rounded, on ? skin.accent : skin.track, 3.0f);
        auto& check = Node(box.GetSceneObject(), "Check");
        check.Stretch();
        auto& mark = Label(check, "✓", 50, Color::White(), TextAlign::MiddleCenter);
        auto& label = Node(rt.GetSceneObject(), "Label");
        // The left inset of 92 is the 68-unit box plus a gap of 24.
        label.Stretch({92, 0}, {0, 0});
        Label(label, text, 40, skin.text);
        auto& t = rt.GetSceneObject().AddComponent<Toggle>();
        t.graphic.Reset(&mark);
        t.targetGraphic.Reset(&hit);
        t.SetIsOnWithoutNotify(on);
        Image* boxPtr = &boxImg;
        // The colours are copied so that the handler does not refer to this function's locals
        // after it returns.
        Color accent = skin.accent, track = skin.track;
        t.onValueChanged.Add([boxPtr, accent, track](bool v) { boxPtr->color = v ? accent : track; });
        return t;
    }
};

// Keeps the title bar and the page clear of a cut-out: the bar grows by the unsafe top,
// the page stops above the unsafe bottom.
struct SafeAreaFit : Component {
    // BuildWidgetGallery sets these four pointers together right after adding the component.
    // LateUpdate tests canvas alone, so the other three must be set whenever canvas is.
    RectTransform* bar = nullptr;
    RectTransform* title = nullptr;
    RectTransform* page = nullptr;
    Canvas* canvas = nullptr;
    // The same 170 is used for the first layout of the bar and the page in BuildWidgetGallery;
    // change them together.
    static constexpr float BarHeight = 170;
    void LateUpdate() override {
        // The scale factor is a divisor below, so nothing is laid out until it is positive.
        if (!InputSystem::HasCurrent() || !canvas || canvas->scaleFactor <= 0)
            return;
        InputSystem& in = InputSystem::Current();
        Rect safe = in.SafeArea();
        // Screen pixels count from the bottom, so what remains above the safe rectangle is the
        // cut-out. With a screen 2400 high, a safe area at y 60 with height 2220 and a scale of 2,
        // top is 60 and bottom is 30 units, and the bar becomes 230 high.
        float top = (in.ScreenSize().y - safe.y - safe.height) / canvas->scaleFactor;
        float bottom = safe.y / canvas->scaleFactor;
        // The height is worked out from the constant and not from the current value, so repeated
        // frames do not add up.
        bar->sizeDelta.y = BarHeight + top;
        // Insetting the title by the unsafe top keeps it centred in the lower 170 units of the
        // grown bar.
        title->Stretch({48, 0}, {48, top});
        page->Stretch({0, bottom}, {0, BarHeight + top});
    }
};

void BuildButtons(Builder& b, SceneObject& content) {
    SceneObject& card = b.Card(content, "Buttons");
    auto& row = b.Row(card, 120);
    b.MakeButton(row.GetSceneObject(), "Start", 280, Builder::ButtonLook::Primary);
    b.MakeButton(row.GetSceneObject(), "Later", 250, Builder::ButtonLook::Secondary);
    b.MakeButton(row.GetSceneObject(), "Locked", 250, Builder::ButtonLook::Primary).interactable = false;
    auto& row2 = b.Row(card, 120);
    const char* icons[] = {"+", "−", "★"};
    for (const char* icon : icons) {
        auto& r = b.Node(row2.GetSceneObject(), icon);
        r.sizeDelta = {116, 116};
        auto& img = b.Fill(r, b.skin.circle, b.skin.accentSoft);
        auto& btn = r.GetSceneObject().AddComponent<Button>();
        btn.transition = Selectable::Transition::Scale;
        btn.targetGraphic.Reset(&img);
        auto& l = b.Node(r.GetSceneObject(), "Icon");
        l.Stretch();
        // The text covers the circle, but Text turns its raycast target off in its constructor, so
        // presses reach the image below.
        b.Label(l, icon, 56, b.skin.accent, TextAlign::MiddleCenter);
    }
    b.MakeButton(row2.GetSceneObject(), "Zoom out", 300, Builder::ButtonLook::Soft);
}

void BuildToggles(Builder& b, SceneObject& content) {
    SceneObject& card = b.Card(content, "Toggles");
    auto& row = b.Row(card, 84, 12);
    b.Checkbox(row.GetSceneObject(), "Sound", true);
    b.Checkbox(row.GetSceneObject(), "Music", false);
    b.Checkbox(row.GetSceneObject(), "Vibration", true);
    // A segmented control: a toggle group where exactly one is on.
    auto& seg = b.Node(card, "Segments");
    Builder::Size(seg, -1, 104);
    b.Fill(seg, b.skin.pill, b.skin.track, 1.6f);
    auto& h = seg.GetSceneObject().AddComponent<HorizontalLayoutGroup>();
    // The padding leaves an 8-unit rim of the track visible around the segments.
    h.padding = {8, 8, 8, 8};
    h.childForceExpandWidth = true;
    auto& group = seg.GetSceneObject().AddComponent<ToggleGroup>();
    const char* names[] = {"Phone", "Tablet", "Auto"};
    for (int i = 0; i < 3; ++i) {
        auto& r = b.Node(seg.GetSceneObject(), names[i]);
        auto& back = b.Fill(r, b.skin.pill, Color::White(), 1.6f);
        auto& t = r.GetSceneObject().AddComponent<Toggle>();
        t.transition = Selectable::Transition::None;
        auto& l = b.Node(r.GetSceneObject(), "Label");
        l.Stretch();
        auto& text = b.Label(l, names[i], 40, b.skin.text, TextAlign::MiddleCenter);
        // The white pill is the toggle's graphic, as the check mark is in Checkbox, so it marks
        // the chosen segment.
        t.graphic.Reset(&back);
        t.SetGroup(&group);
        // The group is set first, then the first segment is switched on silently; its text colour
        // is therefore set by hand below, and the handler takes over for later changes.
        t.SetIsOnWithoutNotify(i == 0);
        Text* tp = &text;
        Color on = b.skin.accent, off = b.skin.textSoft;
        tp->color = i == 0 ? on : off;
        t.onValueChanged.Add([tp, on, off](bool v) { tp->color = v ? on : off; });
    }
}

void BuildSliders(Builder& b, SceneObject& content) {
    SceneObject& card = b.Card(content, "Slider and progress");
    // The number must match the silent SetValueWithoutNotify(35) below, which does not run the
    // handler that rewrites this caption.
    Text& value = b.Caption(card, "Brush size: 35", 38, b.skin.textSoft, 50);
    auto& s = b.Node(card, "Slider");
    Builder::Size(s, -1, 80);
    auto& hit = s.GetSceneObject().AddComponent<Image>();
    // The clear image makes the full 80-unit height respond to the pointer, not just the 20-unit
    // track.
    hit.color = Color::Clear();
    auto& trackRt = b.Node(s.GetSceneObject(), "Track");
    trackRt.anchorMin = {0, 0.5f};
    trackRt.anchorMax = {1, 0.5f};
    // The anchors span the width, so -60 makes the track 60 units narrower than the slider, 30 at
    // each end, which leaves room for the handle. Vertically the anchors meet, so 20 is the height
    // itself.
    trackRt.sizeDelta = {-60, 20};
    // The multiplier shrinks the pill's round ends to suit the thin bar: 48 / 4.85 is about 9.9
    // units, half the height of 20.
    b.Fill(trackRt, b.skin.pill, b.skin.track, 4.85f);
    auto& fill = b.Node(trackRt.GetSceneObject(), "Fill");
    fill.anchorMin = {0, 0};
    fill.anchorMax = {0.35f, 1};
    fill.sizeDelta = {0, 0};
    b.Fill(fill, b.skin.pill, b.skin.accent, 4.85f);
    auto& handleArea = b.Node(trackRt.GetSceneObject(), "HandleArea");
    handleArea.Stretch();
    // The handle's parts are added from back to front: shadow, knob, then the accent dot.
    auto& handle = b.Node(handleArea.GetSceneObject(), "Handle");
    handle.sizeDelta = {76, 76};
    auto& handleShadow = b.Node(handle.GetSceneObject(), "Shadow");
    handleShadow.Stretch({-10, -14}, {-10, -6});
    b.Fill(handleShadow, b.skin.circle, Color{0.2f, 0.15f, 0.4f, 0.18f});
    auto& knob = b.Node(handle.GetSceneObject(), "Knob");
    knob.Stretch();
    b.Fill(knob, b.skin.circle, Color::White());
    auto& dot = b.Node(knob.GetSceneObject(), "Dot");
    dot.sizeDelta = {28, 28};
    b.Fill(dot, b.skin.circle, b.skin.accent);
    auto& slider = s.GetSceneObject().AddComponent<Slider>();
    slider.fillRect.Reset(&fill);
    slider.handleRect.Reset(&handle);
    // The range and rounding are set before the value, so that 35 is taken against 1 to 100.
    slider.minValue = 1;
    slider.maxValue = 100;
    slider.wholeNumbers = true;
    slider.SetValueWithoutNotify(35);
    Text* vp = &value;
    // With wholeNumbers on, the cast to int drops no fraction.
    slider.onValueChanged.Add(
        [vp](float v) { vp->text = "Brush size: " + std::to_string(static_cast<int>(v)); });

    auto& progressRow = b.Row(card, 200, 40);
    auto& barBox = b.Node(progressRow.GetSceneObject(), "Bar");
    barBox.sizeDelta = {560, 160};
    auto& barLabel = b.Node(barBox.GetSceneObject(), "Label");
    barLabel.Place({0, 1}, {0, 1}, {0, 0}, {560, 60});
    b.Label(barLabel, "Picture progress  65%", 36, b.skin.textSoft);
    auto& bar = b.Node(barBox.GetSceneObject(), "Track");
    // In the 160-unit box the bar's centre is 20 below the middle, so it spans 42 to 78 from the
    // bottom, while the label takes 100 to 160.
    bar.Place({0, 0.5f}, {0, 0.5f}, {0, -20}, {560, 36});
    b.Fill(bar, b.skin.pill, b.skin.track, 2.7f);
    // A bar keeps its round ends: the fill is a sliced pill sized by its anchors.
    auto& barFill = b.Node(bar.GetSceneObject(), "Fill");
    barFill.anchorMin = {0, 0};
    // The fill covers 0.65 of the track, 364 of 560 units. The label's 65% is fixed text and must
    // be changed with it.
    barFill.anchorMax = {0.65f, 1};
    barFill.sizeDelta = {0, 0};
    b.Fill(barFill, b.skin.pill, b.skin.mint, 2.7f);
    auto& ring = b.Node(progressRow.GetSceneObject(), "Ring");
    ring.sizeDelta = {180, 180};
    b.Fill(ring, b.skin.ring, b.skin.track);
    auto& arc = b.Node(ring.GetSceneObject(), "Arc");
    arc.Stretch();
    auto& ai = b.Fill(arc, b.skin.ring, b.skin.coral);
    // Set after Fill, because AddImage chooses Simple or Sliced itself. The coral arc lies over
    // the same ring in the track colour, which shows through the remaining 28%.
    ai.type = Image::Type::Filled;
    ai.fillMethod = Image::FillMethod::Radial360;
    ai.fillOrigin = 2;
    ai.fillAmount = 0.72f;
    auto& pct = b.Node(ring.GetSceneObject(), "Percent");
    pct.Stretch();
    b.Label(pct, "72%", 44, b.skin.text, TextAlign::MiddleCenter);
}

void BuildFields(Builder& b, SceneObject& content) {
    SceneObject& card = b.Card(content, "Text fields");
    const char* values[] = {"", "Анна"};
    for (const char* v : values) {
        auto& f = b.Node(card, "Field");
        Builder::Size(f, -1, 112);
        auto& back = b.Fill(f, b.skin.roundedOutline, Color::White(), 2.0f);
        auto& field = f.GetSceneObject().AddComponent<InputField>();
        // The outline is the target graphic, so its colour carries the field's state: normal,
        // pressed or selected.
        field.targetGraphic.Reset(&back);
        field.normalColor = b.skin.track;
        field.pressedColor = b.skin.accentSoft;
        field.selectedColor = b.skin.accent;
        auto& text = b.Node(f.GetSceneObject(), "Text");
        text.Stretch({36, 0}, {36, 0});
        auto& t = b.Label(text, "", 42, b.skin.text);
        auto& ph = b.Node(f.GetSceneObject(), "Placeholder");
        // The same insets as the text, so the placeholder stands exactly where typed text will.
        ph.Stretch({36, 0}, {36, 0});
        auto& p = b.Label(ph, "Your name", 42, b.skin.textSoft);
        // The caret is a child of the text element, so its position is relative to the text's
        // rectangle and not to the field's.
        auto& caret = b.Node(text.GetSceneObject(), "Caret");
        auto& ci = b.Fill(caret, nullptr, b.skin.accent);
        ci.raycastTarget = false;
        field.textComponent.Reset(&t);
        field.placeholder.Reset(&p);
        field.caret.Reset(&ci);
        field.characterLimit = 24;
        // The value goes in last, once the text, placeholder, caret and character limit are
        // connected.
        field.SetTextWithoutNotify(v);
    }
}

void BuildTexts(Builder& b, SceneObject& content) {
    SceneObject& card = b.Card(content, "Text");
    b.Caption(card, "Привет! Раскрась картинку по номерам.", 40, b.skin.text, 56);
    b.Caption(card, "Olá, coração! Ça va? ¡Hola, niño! Übung", 40, b.skin.text, 56);
    auto& para = b.Node(card, "Paragraph");
    auto& t = b.Label(para,
                      "A long line of text wraps at the width of its box, so a paragraph reads well on a "
                      "phone and on a tablet alike.",
                      36, b.skin.textSoft, TextAlign::UpperLeft);
    t.wrap = TextWrap::Words;
    t.lineSpacing = 1.15f;
    // The paragraph's height depends on where its lines wrap, so the fitter takes it from the
    // preferred height instead of a fixed number.
    auto& fitter = para.GetSceneObject().AddComponent<ContentSizeFitter>();
    fitter.verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    para.GetSceneObject().AddComponent<LayoutElement>().flexibleHeight = 0;
    auto& fitRow = b.Row(card, 90);
    auto& box = b.Node(fitRow.GetSceneObject(), "BestFit");
    box.sizeDelta = {420, 80};
    b.Fill(box, b.skin.rounded, b.skin.accentSoft, 2.5f);
    auto& fitText = b.Node(box.GetSceneObject(), "Text");
    fitText.Stretch({16, 8}, {16, 8});
    auto& ft = b.Label(fitText, "Best fit in a small box", 60, b.skin.accent, TextAlign::MiddleCenter);
    ft.resizeTextForBestFit = true;
    ft.resizeTextMinSize = 16;
    ft.resizeTextMaxSize = 60;
    // Label turned word wrapping on. With it off the sentence must fit on one line of the 388 × 64
    // area left by the insets, so best fit has to reduce the size, down to 16 at the least.
    ft.wrap = TextWrap::None;
}

void BuildImages(Builder& b, SceneObject& content) {
    SceneObject& card = b.Card(content, "Images and list");
    auto& row = b.Row(card, 180, 32);
    // A texture made here: a soft diagonal gradient.
    constexpr int N = 64;
    std::vector<std::uint8_t> px(N * N * 4);
    for (int y = 0; y < N; ++y) {
        for (int x = 0; x < N; ++x) {
            // t runs from 0 in the top-left corner to 1 in the bottom-right, where x + y is 126.
            // Red falls from 255 to 165 on the way, and green rises from 140 to 191.
            float t = (x + y) / float(2 * N - 2);
            std::uint8_t* p = &px[static_cast<std::size_t>((y * N + x) * 4)];
            p[0] = static_cast<std::uint8_t>(255 * (1.0f - 0.35f * t));
            p[1] = static_cast<std::uint8_t>(255 * (0.55f + 0.2f * t));
            p[2] = static_cast<std::uint8_t>(255 * (0.6f + 0.4f * t));
            p[3] = 255;
        }
    }
    auto& raw = b.Node(row.GetSceneObject(), "Raw");
    raw.sizeDelta = {260, 170};
    auto& ri = raw.GetSceneObject().AddComponent<RawImage>();
    // The static pointer is filled on the first build and kept, so building the scene again reuses
    // the same texture.
    static std::shared_ptr<Texture2D> gradient = Texture2D::FromPixelsTopDown(N, N, px);
    ri.texture = gradient;
    auto& sliced = b.Node(row.GetSceneObject(), "Sliced");
    sliced.sizeDelta = {360, 170};
    b.Fill(sliced, b.skin.rounded, b.skin.mint, 1.0f);
    auto& sl = b.Node(sliced.GetSceneObject(), "Label");
    sl.Stretch();
    b.Label(sl, "Nine-sliced", 40, Color::White(), TextAlign::MiddleCenter);

    // A virtualised horizontal list of palette swatches.
    auto& listRt = b.Node(card, "Palette");
    Builder::Size(listRt, -1, 130);
    auto& listBack = listRt.GetSceneObject().AddComponent<Image>();
    listBack.color = Color::Clear();
    // The mask clips swatches that are partly scrolled out at the list's edges.
    listRt.GetSceneObject().AddComponent<RectMask2D>();
    auto& list = listRt.GetSceneObject().AddComponent<ListView>();
    list.orientation = ListView::Orientation::Horizontal;
    list.spacing = 22;
    list.defaultItemSize = 130;
    // The template runs after this function has returned, so it captures the shared skin and not
    // the Builder.
    UiSkin* skin = &b.skin;
    list.itemTemplate = [skin](SceneObject& o) {
        o.AddComponent<RectTransform>();
        auto& img = o.AddComponent<Image>();
        img.sprite = skin->circle;
        // onBind reaches the text through Child(0), so the number must stay the first child.
        auto& l = o.CreateChild("Number");
        l.AddComponent<RectTransform>().Stretch();
        auto& t = l.AddComponent<Text>();
        t.fontSize = 44;
        t.color = Color::White();
        t.alignment = TextAlign::MiddleCenter;
    };
    // Holders are recycled, so whatever depends on the item has to be set here on each bind;
    // anything left out would still show the previous item.
    list.onBind = [](ListViewHolder& h) {
        // Each index moves 0.137 round the colour wheel and wraps at 1, so neighbours differ
        // clearly: item 7 has hue 0.959 and item 8 has 0.096.
        float hue = std::fmod(h.itemIndex * 0.137f, 1.0f);
        auto channel = [&](float o) {
            // Turns the hue into one channel, with offsets 0, 4 and 2 for red, green and blue. The
            // clamp keeps results between 0.55 and 0.9: hue 0 gives red 0.9 and the other two
            // 0.55, a soft red.
            float v = std::abs(std::fmod(hue * 6 + o, 6.0f) - 3) - 1;
            return 0.55f + 0.35f * std::clamp(v, 0.0f, 1.0f);
        };
        h.root->GetComponent<Image>()->color = {channel(0), channel(4), channel(2), 1};
        h.root->Child(0).GetComponent<Text>()->text = std::to_string(h.itemIndex + 1);
    };
    list.itemSize = [](int) { return 130.0f; };
    // Filled when the scene starts (the list wakes after the build).
    ListView* lp = &list;
    struct Starter : Component {
        ListView* list = nullptr;
        void Start() override { list->ResetItems(200); }
    };
    listRt.GetSceneObject().AddComponent<Starter>().list = lp;
}

}  // namespace

void BuildWidgetGallery(Scene& scene) {
    Builder b{scene};
    auto& canvasObject = scene.CreateObject("Canvas");
    canvasObject.AddComponent<Canvas>();
    auto& scaler = canvasObject.AddComponent<CanvasScaler>();
    scaler.referenceResolution = {1080, 1920};
    // Until the screen has a height, the ratio of the reference resolution, 1080 / 1920, stands in
    // and avoids a division by zero.
    float aspect = Screen::Height() > 0 ? float(Screen::Width()) / float(Screen::Height()) : 0.5625f;
    // Narrow screens match the width and wide ones the height. A 1080 × 2400 phone (0.45) keeps
    // 1080 units across; a 1536 × 2048 tablet (0.75) keeps 1920 units of height and gets 1440
    // across.
    scaler.matchWidthOrHeight = aspect >= 0.65f ? 1.0f : 0.0f;
    scene.CreateObject("EventSystem").AddComponent<EventSystem>();

    auto& background = b.Node(canvasObject, "Background");
    background.Stretch();
    b.Fill(background, nullptr, b.skin.background);

    // The scrolling page.
    auto& page = b.Node(canvasObject, "Page");
    page.Stretch({0, 0}, {0, 170});
    page.GetSceneObject().AddComponent<RectMask2D>();
    auto& scroll = page.GetSceneObject().AddComponent<ScrollRect>();
    scroll.horizontal = false;
    auto& pageHit = page.GetSceneObject().AddComponent<Image>();
    // The clear image gives the page a surface for the pointer, so a drag can also begin in the
    // gaps between cards.
    pageHit.color = Color::Clear();
    auto& content = b.Node(page.GetSceneObject(), "Content");
    // Anchors and pivot on the top edge fix the content there, so it grows downwards when the
    // fitter below sets its height from the stacked cards.
    content.anchorMin = {0, 1};
    content.anchorMax = {1, 1};
    content.pivot = {0.5f, 1};
    content.sizeDelta = {0, 0};
    auto& v = content.GetSceneObject().AddComponent<VerticalLayoutGroup>();
    v.padding = {48, 48, 40, 64};
    v.spacing = 44;
    v.childForceExpandWidth = true;
    content.GetSceneObject().AddComponent<ContentSizeFitter>().verticalFit =
        ContentSizeFitter::FitMode::PreferredSize;
    scroll.content.Reset(&content);

    BuildButtons(b, content.GetSceneObject());
    BuildToggles(b, content.GetSceneObject());
    BuildSliders(b, content.GetSceneObject());
    BuildFields(b, content.GetSceneObject());
    BuildTexts(b, content.GetSceneObject());
    BuildImages(b, content.GetSceneObject());

    // The title bar, over the page.
    auto& bar = b.Node(canvasObject, "TopBar");
    bar.anchorMin = {0, 1};
    bar.anchorMax = {1, 1};
    bar.pivot = {0.5f, 1};
    bar.sizeDelta = {0, 170};
    b.Fill(bar, nullptr, b.skin.accent);
    auto& title = b.Node(bar.GetSceneObject(), "Title");
    title.Stretch({48, 0}, {48, 0});
    b.Label(title, "Widgets", 58, Color::White());
    // Added once the bar, title and page exist, since it keeps pointers to them.
    auto& fit = canvasObject.AddComponent<SafeAreaFit>();
    fit.bar = &bar;
    fit.title = &title;
    fit.page = &page;
    fit.canvas = canvasObject.GetComponent<Canvas>();
}

void RegisterWidgetGallery(World& world) {
    // Nothing is built at registration; the lambda does the work when the world calls it with a
    // scene.
    world.RegisterScene(WidgetGallerySceneName, [](Scene& s) { BuildWidgetGallery(s); });
}

}  // namespace Engine
