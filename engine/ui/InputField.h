#pragma once
// InputField: one line of editable text. A click focuses it; while focused it takes the
// frame's typed text (UTF-8), Backspace removes the last character, Return ends the edit,
// Escape or a press elsewhere leaves it. Shows the placeholder while empty and a blinking
// caret while focused.

#include <string>

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class Text;
class Image;

class InputField : public Selectable, public IPointerClickHandler, public IDeselectHandler {
public:
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    Ref<Image> caret;             // a child of the text element
    int characterLimit = 0;       // code points; 0 = none
    float caretBlinkRate = 1.0f;  // blinks per second

    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    const std::string& GetText() const { return _text; }
    void SetText(const std::string& t);
    void SetTextWithoutNotify(const std::string& t);
    bool IsFocused() const { return _focused; }
    bool IsHighlighted() const override { return _focused; }
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerClick(PointerEventData& e) override;
    void OnDeselect() override;
    void Update() override;
    void LateUpdate() override;

private:
    void Show();
    std::string _text;
    bool _focused = false;
    bool _ignoreTextThisFrame = false;
    double _focusTime = 0;
};

}  // namespace Engine
