#pragma once
// DialogLayout: the parts every dialog's look is made of, on the UI builder — the
// full-screen frame (dimming image and a white panel with a soft shadow), a column that
// stacks the panel's content, titles, texts, icon badges and the buttons.

#include <string_view>

#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/dialogs/DialogArt.h"

namespace Vellumink::Dialogs::Layout {

inline constexpr float PanelWidth = 920;
inline constexpr float ButtonHeight = 128;

struct Frame {
    Engine::RectTransform* root = nullptr;  // the dialog's object (inactive until shown)
    Engine::Image* back = nullptr;          // the dimming image, clear until shown
    Engine::RectTransform* panel = nullptr;
    Engine::RectTransform* column = nullptr;  // the panel's content, top to bottom
};

// A full-screen dialog frame with a panel of the given height, centred.
Frame MakeFrame(Engine::SceneObject& parent, std::string_view name, float panelHeight,
                float panelWidth = PanelWidth);
// A stack inside a rectangle: children top to bottom at their preferred heights.
Engine::VerticalLayoutGroup& MakeColumn(Engine::RectTransform& rt, Engine::RectOffset padding, float spacing);

Engine::Text& Title(Engine::RectTransform& column, std::string_view text, float height = 84);
Engine::Text& Body(Engine::RectTransform& column, std::string_view text, float height, float fontSize = 42,
                   Engine::Color color = DialogArt::InkSoft);
// A soft round badge with an icon, centred in a row of its own.
Engine::Image& IconBadge(Engine::RectTransform& column, DialogArt::Icon icon, Engine::Color tint,
                         Engine::Color badge = DialogArt::AccentSoft, float size = 200);
// An empty row of a given height.
Engine::RectTransform& Space(Engine::RectTransform& column, float height);
Engine::RectTransform& Row(Engine::RectTransform& column, std::string_view name, float height);

enum class ButtonLook { Primary, Soft, Plain };
// A wide button with a label (the label text is the button's first Text).
Engine::Button& MakeButton(Engine::RectTransform& parent, std::string_view name, std::string_view label,
                           ButtonLook look = ButtonLook::Primary, float width = -1);
// The round close button at the panel's top right.
Engine::Button& CloseButton(Engine::RectTransform& panel);

}  // namespace Vellumink::Dialogs::Layout
