/*
 * Drives the slider, toggle, input field and button through queued touches and keys, and checks
 * the state, tint and callbacks that result. Each test builds its controls in a BuildScope block,
 * subscribes to the events it counts and runs one Step before the first touch. Input takes effect
 * at the next Step, so an expectation about a touch must come after one, while direct setter calls
 * are checked at once. Touch positions are screen pixels with y upwards on a canvas 540 wide and
 * 960 high, which puts the centre at (270, 480).
 */
#include <gtest/gtest.h>

#include "engine/ui/tests/UiTestSupport.h"

using namespace Engine;
using Vk::Test::UiFixture;

TEST(SliderTest, PointerSetsTheValueAndSilentSetsRaiseNothing) {
    UiFixture ui;
    Slider* slider = nullptr;
    RectTransform* fill = nullptr;
    {
        World::BuildScope scope(ui.app.GetWorld());
        // With its pivot on the left edge the track runs from x = 20 to 420 around y = 480, so a
        // touch gives (x - 20) / 400 × 10.
        auto& s = ui.Child(*ui.canvasObject, "Slider", {0, 0.5f}, {0, 0.5f}, {20, 0}, {400, 40});
        s.pivot = {0, 0.5f};
        s.GetSceneObject().AddComponent<Image>();
        slider = &s.GetSceneObject().AddComponent<Slider>();
        fill = &ui.Child(s.GetSceneObject(), "Fill", {0, 0}, {0, 0}, {0, 0}, {0, 0});
        // The slider shows its value by moving the fill's right anchor, so the fill needs no size
        // of its own.
        slider->fillRect.Reset(fill);
        slider->minValue = 0;
        slider->maxValue = 10;
    }
    std::vector<float> changes;
    slider->onValueChanged.Add([&](float v) { changes.push_back(v); });
    ui.Step();
    ui.Touch(1, PointerPhase::Down, {20 + 100, 480});  // a quarter along the track
    ui.Step();
    EXPECT_NEAR(slider->Value(), 2.5f, 1e-4);
    ui.Touch(1, PointerPhase::Move, {20 + 300, 480});
    ui.Step();
    ui.Touch(1, PointerPhase::Move, {900, 480});  // beyond the end: clamped
    ui.Touch(1, PointerPhase::Up, {900, 480});
    ui.Step();
    EXPECT_EQ(slider->Value(), 10);
    EXPECT_EQ(fill->anchorMax.x, 1);
    // The release repeats the position of the last move and so adds no change: the list is 2.5,
    // 7.5 and 10.
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_NEAR(changes[1], 7.5f, 1e-4);
    // A silent set skips the callback but must still move the fill: 4 of 10 puts its anchor at
    // 0.4.
    slider->SetValueWithoutNotify(4);
    EXPECT_EQ(slider->Value(), 4);
    EXPECT_NEAR(fill->anchorMax.x, 0.4f, 1e-6);
    EXPECT_EQ(changes.size(), 3u);
    slider->wholeNumbers = true;
    // The value goes to the nearest whole number, and the callback gets the rounded 7, not the 6.6
    // passed in.
    slider->SetValue(6.6f);
    EXPECT_EQ(slider->Value(), 7);
    EXPECT_EQ(changes.back(), 7);
}

TEST(ToggleTest, AGroupKeepsExactlyOneOnUnlessSwitchingOffIsAllowed) {
    UiFixture ui;
    std::vector<Toggle*> toggles;
    ToggleGroup* group = nullptr;
    {
        World::BuildScope scope(ui.app.GetWorld());
        group = &ui.canvasObject->AddComponent<ToggleGroup>();
        for (int i = 0; i < 3; ++i) {
            // The toggles cover x = 10 to 110, 120 to 220 and 230 to 330, so a tap at 60 + 110 × i
            // hits the middle of toggle i.
            auto& t = ui.Child(*ui.canvasObject, "Toggle", {0, 0}, {0, 0}, {10.0f + 110 * i, 10}, {100, 100});
            t.GetSceneObject().AddComponent<Image>();
            auto& toggle = t.GetSceneObject().AddComponent<Toggle>();
            auto& check = ui.Child(t.GetSceneObject(), "Check", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {50, 50});
            // The toggle shows its state through the alpha of this image: 1 for on, 0 for off.
            toggle.graphic.Reset(&check.GetSceneObject().AddComponent<Image>());
            toggle.group.Reset(group);
            toggles.push_back(&toggle);
        }
    }
    ui.Step();
    // Down and up are handled in the same Step; a tap needs no frame in between.
    auto tap = [&](int i) {
        ui.Touch(1, PointerPhase::Down, {60.0f + 110 * i, 60});
        ui.Touch(1, PointerPhase::Up, {60.0f + 110 * i, 60});
        ui.Step();
    };
    int changes = 0;
    toggles[0]->onValueChanged.Add([&](bool) { ++changes; });
    tap(0);
    EXPECT_TRUE(toggles[0]->IsOn());
    EXPECT_EQ(toggles[0]->graphic->color.a, 1);
    tap(2);
    EXPECT_FALSE(toggles[0]->IsOn());
    EXPECT_EQ(toggles[0]->graphic->color.a, 0);
    EXPECT_TRUE(toggles[2]->IsOn());
    // Toggle 0 changed twice: on by its own tap, and off when the group let toggle 2 take over,
    // which raises the callback too.
    EXPECT_EQ(changes, 2);
    tap(2);  // the only one on stays on
    EXPECT_TRUE(toggles[2]->IsOn());
    group->allowSwitchOff = true;
    tap(2);
    EXPECT_FALSE(group->AnyTogglesOn());
    // Toggle 2 has just gone off, so toggle 1 must stand alone in the list. The group counts it
    // although it was set silently.
    toggles[1]->SetIsOnWithoutNotify(true);
    EXPECT_EQ(group->ActiveToggles(), std::vector<Toggle*>{toggles[1]});
}

TEST(InputFieldTest, TypesUtf8DeletesWholeCharactersAndEndsOnReturnOrAPressElsewhere) {
    UiFixture ui;
    InputField* field = nullptr;
    Graphic* placeholder = nullptr;
    {
        World::BuildScope scope(ui.app.GetWorld());
        auto& f = ui.Child(*ui.canvasObject, "Field", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 60});
        f.GetSceneObject().AddComponent<Image>();
        field = &f.GetSceneObject().AddComponent<InputField>();
        auto& t = ui.Child(f.GetSceneObject(), "Text", {0, 0}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        t.Stretch();
        field->textComponent.Reset(&t.GetSceneObject().AddComponent<Text>());
        auto& p = ui.Child(f.GetSceneObject(), "Placeholder", {0, 0}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        placeholder = &p.GetSceneObject().AddComponent<Text>();
        field->placeholder.Reset(placeholder);
        // The limit counts characters, not bytes: the six characters of "Ёлкé ñ" take eleven bytes
        // in UTF-8.
        field->characterLimit = 6;
    }
    std::vector<std::string> ended;
    field->onEndEdit.Add([&](const std::string& s) { ended.push_back(s); });
    ui.Step();
    // Events are handled in queue order. This text shares a Step with the tap that focuses the
    // field, but comes ahead of it.
    ui.input.Queue(InputEvent::TextInput("x"));  // typed before focus: ignored
    ui.Touch(1, PointerPhase::Down, {270, 480});
    ui.Touch(1, PointerPhase::Up, {270, 480});
    ui.Step();
    EXPECT_TRUE(field->IsFocused());
    ui.input.Queue(InputEvent::TextInput("Ёлка"));
    ui.Step();
    EXPECT_EQ(field->GetText(), "Ёлка");
    EXPECT_FALSE(placeholder->IsEnabled());
    // Backspace removes the last letter with both of its bytes and leaves three characters, so the
    // next input has room for three of its five.
    ui.input.Queue(InputEvent::KeyChange(KeyCode::Backspace, true));
    ui.Step();
    ui.input.Queue(InputEvent::KeyChange(KeyCode::Backspace, false));
    ui.input.Queue(InputEvent::TextInput("é ñ ü"));  // over the limit of six
    ui.Step();
    EXPECT_EQ(field->GetText(), "Ёлкé ñ");
    EXPECT_EQ(field->textComponent->text, "Ёлкé ñ");
    ui.input.Queue(InputEvent::KeyChange(KeyCode::Return, true));
    ui.Step();
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ended, std::vector<std::string>{"Ёлкé ñ"});
    ui.Touch(1, PointerPhase::Down, {270, 480});
    ui.Touch(1, PointerPhase::Up, {270, 480});
    ui.Step();
    EXPECT_TRUE(field->IsFocused());
    // A press outside the field ends the edit as Return does, and raises onEndEdit a second time
    // even though nothing was typed since the first.
    ui.Touch(1, PointerPhase::Down, {10, 10});  // the open world
    ui.Touch(1, PointerPhase::Up, {10, 10});
    ui.Step();
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ended.size(), 2u);
}

TEST(ButtonTest, PressedTintShowsWhileHeldAndADisabledButtonIsGreyAndSilent) {
    UiFixture ui;
    Button* button = nullptr;
    Image* image = nullptr;
    {
        World::BuildScope scope(ui.app.GetWorld());
        auto& b = ui.Child(*ui.canvasObject, "Button", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 80});
        image = &b.GetSceneObject().AddComponent<Image>();
        button = &b.GetSceneObject().AddComponent<Button>();
    }
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });
    ui.Step();
    // The finger stays down over a whole Step, because the pressed tint can only be observed
    // between the down and the up.
    ui.Touch(1, PointerPhase::Down, {270, 480});
    ui.Step();
    EXPECT_TRUE(button->IsPressed());
    EXPECT_EQ(image->Tint(), button->pressedColor);
    ui.Touch(1, PointerPhase::Up, {270, 480});
    ui.Step();
    EXPECT_EQ(image->Tint(), button->normalColor);
    EXPECT_EQ(clicks, 1);
    // The disabled tint is expected after the next Step, and the tap handled in that same Step
    // must leave the count at 1.
    button->interactable = false;
    ui.Touch(1, PointerPhase::Down, {270, 480});
    ui.Touch(1, PointerPhase::Up, {270, 480});
    ui.Step();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(image->Tint(), button->disabledColor);
}
