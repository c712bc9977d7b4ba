#pragma once
// DialogManager: the base of every modal dialog. The component sits on the dialog's root
// object, which is active exactly while the dialog shows; a full-screen image behind the
// panel darkens what is under it. Showing fades the darkening in and pops the panel; hiding
// takes effect one frame after the request, closing instantly at once. An optional main
// ("right") button runs onRightButtonClick.

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/common/ShellSeams.h"

namespace Vellumink::Dialogs {

class DialogManager : public Common::DialogSeam {
public:
    static constexpr float BackAlpha = 0.65f;
    static constexpr float BackFadeTime = 0.25f;
    static constexpr float PanelPopTime = 0.25f;
    static constexpr float PanelPopFromScale = 0.9f;

    // The full-screen dimming image; its colour as found on wake is restored after hiding.
    Engine::Ref<Engine::Image> backImage;
    // The dialog's panel, popped in when the dialog shows (optional).
    Engine::Ref<Engine::RectTransform> panel;
    bool isActive = false;
    Engine::Event<> onRightButtonClick;

    void Awake() override;

    virtual void ShowDialog();
    virtual void HideDialog();
    virtual void CloseDialog();
    virtual void CloseDialogInstantly();
    void PlayClick();
    void OnRightButtonCLick();
    void OnRightButtonClickDontHide();
    void OnRightButtonClickWithoutSound();

    // As the back key and the shared-dialog hiding see a dialog.
    bool IsShowing() const override { return GetSceneObject().ActiveSelf() && IsEnabled(); }
    void Close() override { CloseDialog(); }
    void HideImmediate() override { CloseDialogInstantly(); }

protected:
    // Deactivates the object and puts the dimming image back as it was found.
    void Deactivate();
    bool ObjectActive() const;

private:
    Engine::Task<> HideNextFrame();
    void RestoreBack();

    Engine::Color _initColor = Engine::Color::Clear();
    bool _hasInitColor = false;
    Engine::CoroutineId _hiding = 0;
};

// Whether a dialog or the settings panel covers the scene now: what a dialog a scene shows by
// itself waits for, so that two never open on top of each other.
bool AnyDialogShowing(const Engine::World& world);

}  // namespace Vellumink::Dialogs
