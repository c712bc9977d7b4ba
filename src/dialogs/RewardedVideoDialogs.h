#pragma once
// The two rewarded-video dialogs: RewardedVideoClosedDialog (the video was closed before its
// end: ask again) and RewardedVideoNotLoaded (no video available). The booster buttons, the
// finish screen and the promo block show them.

#include <cstdint>
#include <functional>

#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "src/dialogs/DialogManager.h"

namespace Vellumink::Dialogs {

class RewardedVideoClosedDialog : public DialogManager {
public:
    enum class DialogState : std::int32_t { Hint = 0, Brush = 1, Picture = 2 };

    std::function<void()> onVideoComplete;
    std::function<void()> onVideoNotLoaded;
    Engine::Ref<Engine::SceneObject> hintsState;
    Engine::Ref<Engine::SceneObject> brushesState;
    Engine::Ref<Engine::SceneObject> picturesState;

    void SetDialogState(DialogState state);
    // The main button closes this dialog and asks for a video of the kind shown last.
    void ShowDialog() override;
};

class RewardedVideoNotLoaded : public DialogManager {
public:
    static constexpr const char* BoostersTopKey = "Dialogs/RVNotLoaded/BoostersTop";
    static constexpr const char* PictureKey = "Dialogs/RVNotLoaded/Picture";
    static constexpr const char* BrushKey = "Dialogs/RVNotLoaded/Brush";

    std::function<void()> onVideoComplete;
    std::function<void()> onVideoClosed;
    Engine::Ref<Engine::Text> topText;

    void SetHintsText();
    void SetPicText();
    void SetBrushesText();
    // The main button only closes it.
    void ShowDialog() override;

private:
    void SetTop(const char* key);
};

}  // namespace Vellumink::Dialogs
