#pragma once
// GiftBoostersManager: the daily gift. When the scene starts and no gift was given today, it
// waits 1.5 s, gives giftHintsCount search and giftBrushesCount mode-switch boosters, slides
// the gift panel in, and after 5 s plays the buttons' reward animation and slides the panel
// away. The day is stored as a whole date (a bare day of the month, stored before, still
// counts), so coming back on the same day of another month gives the gift again.

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"

namespace Engine {
class RectTransform;
}

namespace Vellumink::Boosters {

class BoosterButton;

class GiftBoostersManager : public Engine::Component {
public:
    static constexpr float WaitBeforeGift = 1.5f;
    static constexpr float ShowingTime = 5.0f;
    static constexpr float MoveTime = 1.0f;
    static constexpr float HiddenOffset = 300.0f;

    Engine::Ref<Engine::RectTransform> movableView;
    Engine::Ref<BoosterButton> searchBoosterButton;
    Engine::Ref<BoosterButton> switchModesButton;
    int giftHintsCount = 5;
    int giftBrushesCount = 1;
    bool alreadyHiding = false;

    void Start() override;
    void GetGiftBoosters();
    void HidePanel();
    void PlayGiftAnimation();

private:
    Engine::Task<> GiftCo();
    float OwnX() const;
};

}  // namespace Vellumink::Boosters
