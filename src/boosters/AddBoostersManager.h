#pragma once
// AddBoostersManager: the periodic offer. Every addBoosterTime seconds a button slides in from
// the screen's edge with the next booster of its list and "+2"; a ring fills over
// addBoostersShowingTime, then it slides away again. A tap grants the boosters and slides it
// away at once, also during the slide-in. Cycle: hidden → sliding in → counting down →
// sliding out → hidden, for as long as the scene runs.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "src/configs/ConfigAssets.h"

namespace Engine {
class Button;
class Image;
class RectTransform;
class SceneObject;
class Text;
struct Sprite;
}  // namespace Engine

namespace Vellumink::Boosters {

class BoosterButton;

// One entry of the offer's list.
struct BoosterStruct {
    std::shared_ptr<Engine::Sprite> icon;
    int id = 0;
    Engine::Ref<BoosterButton> button;
};

class AddBoostersManager : public Engine::Component {
public:
    static constexpr float SlideTime = 0.75f;

    Configs::ColoringByNumbersConfig byNumbersConfig;
    Engine::Ref<Engine::Image> progress;
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::SceneObject> adIcon;
    Engine::Ref<Engine::Text> addBoostersText;
    std::vector<BoosterStruct> boosters;
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::RectTransform> rectTransform;
    float beginPosX = 0;
    float endPosX = 61;
    int currentBoosterId = 0;
    float timeToShow = 0;
    float showingTime = 0;
    bool isShowing = false;
    bool startCountdown = false;
    // Numbers in [0, 1) for the first entry's choice.
    std::function<double()> random;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnButtonClick();
    void GetReward();

private:
    void ShowOffer();
    void HideOffer();
    void ShowIcon();
    void Slide(float x, std::function<void()> done);

    Engine::TweenPtr _slide;
};

}  // namespace Vellumink::Boosters
