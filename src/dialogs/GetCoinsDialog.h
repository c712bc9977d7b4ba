#pragma once
// GetCoinsDialog: the free coins given once a calendar day — in the menu at launch, and in
// the coloring scene. Showing adds the coins at once and marks the day; in the menu the
// coin then flies from the dialog to the profile button while the dialog fades.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "src/base/DateTime.h"
#include "src/dialogs/DialogManager.h"

namespace Vellumink::Dialogs {

class GetCoinsDialog : public DialogManager {
public:
    enum class DialogType : std::int32_t { None = 0, ForLaunchApp = 1, ForColoring = 2 };

    static constexpr const char* ForLaunchAppKey = "GetCoinsForLaunchAppKey";
    static constexpr const char* ForColoringKey = "GetCoinsForColoringKey";
    static constexpr float FadeTime = 0.2f;
    static constexpr float FlightTime = 1.0f;
    static constexpr float JumpHeight = 200.0f;
    static constexpr float JumpTime = 0.4f;
    static constexpr float FlightScale = 0.4f;

    DialogType dialogType = DialogType::ForLaunchApp;
    std::int32_t coinsCount = 1;
    // The coin that flies (made from the template at the spawn point) and its "+N" text.
    Engine::Prefab coinTemplate;
    Engine::Ref<Engine::RectTransform> spawnPoint;
    Engine::Ref<Engine::Text> countText;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::RectTransform> profileButtonRect;
    // The profile button's "Shine" and its sparkle when the coin arrives (optional).
    std::function<void(const std::string& trigger)> profileButtonAnimator;
    std::function<void()> profileButtonParticles;

    // Due when never shown, or shown on an earlier calendar day (a stored text that does not
    // parse counts as a very old date).
    static bool IsDue(DialogType type);
    static void MarkAsShown(DialogType type, const Utils::DateTime& today);

    void ShowDialogIfNeeded();
    void ShowDialog() override;
    void OnGetCoinsClick();

    // The spawned coin while it exists.
    Engine::RectTransform* SpawnedCoin() const { return _coin.Get(); }

private:
    void StartCoinFlight();
    void DestroyCoin();

    Engine::Ref<Engine::RectTransform> _coin;
    Engine::Ref<Engine::Image> _coinImage;
};

}  // namespace Vellumink::Dialogs
