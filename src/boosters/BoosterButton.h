#pragma once
// BoosterButton: a button that uses one booster of its kind per tap. It shows the stock of
// its kind, or a badge inviting a rewarded video when the stock is empty; at zero it runs
// the rewarded flow (this base) or raises onZeroCountClick (the subclasses). The stock lives
// in the preference store under the kind's key and every read goes there, so two buttons of
// one kind agree after a refresh. A stored stock that is unusable reads as
// initBoostersCount and is left as it is until a real change.

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "src/boosters/SceneServices.h"
#include "src/struct/CommonStrings.h"

namespace Engine {
class Button;
class RectTransform;
class Text;
}  // namespace Engine

namespace Vellumink::Boosters {

class BoosterButton : public Engine::Component {
public:
    static constexpr int TestingGrant = 12;

    Struct::BoosterType boosterType = Struct::BoosterType::Hint;
    Engine::Ref<Engine::Text> counterText;
    // The badge shown instead of the count at zero.
    Engine::Ref<Engine::SceneObject> adPanel;
    Engine::Ref<Engine::RectTransform> counterPanel;
    Engine::Ref<Engine::RectTransform> icon;
    int initBoostersCount = Struct::CommonStrings::BoosterStockWhenAdded;
    Engine::Ref<Engine::Button> button;
    // Raised when a booster is used (the scene binds the booster's action).
    Engine::Event<> onBoosterButtonClickAction;
    // Raised when the button is tapped with an empty stock.
    Engine::Event<> onZeroCountClick;

    const std::string& BoosterName() const { return _boosterName; }
    int BoosterCounter() const;
    void SetBoosterCounter(int value);

    void Awake() override;
    virtual void OnClick();
    virtual void UpdateBoosterView();
    virtual void SetInteractable(bool state);
    // The reward animation: the count swells and settles, the icon wobbles; then the view.
    virtual void PlayPunchScaleAnimation();

    void DecrementCounter();
    void AddBoosters(int count);

protected:
    // The rewarded flow for one booster: the dialogs show `state`; grant runs only when the
    // video reached its reward. grantWithoutClosedDialog: a scene without the closed dialog
    // grants at once (the search buttons, outside testing).
    void RunRewardedFlow(DialogState state, std::function<void()> grant, bool grantWithoutClosedDialog);
    void ShowCountView(bool showCount);
    void PunchCounter();

private:
    std::string _boosterName;
};

}  // namespace Vellumink::Boosters
