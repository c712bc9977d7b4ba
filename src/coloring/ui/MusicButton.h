#pragma once
// MusicButton: background music on and off. The icon shows the switch, and the button sits
// slightly smaller (0.85) while the music is off.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Image;
struct Sprite;
}  // namespace Engine

namespace Vellumink::Coloring {

class MusicButton : public Engine::Component {
public:
    static constexpr float OffScale = 0.85f;
    static constexpr float ScaleTime = 0.25f;

    std::shared_ptr<Engine::Sprite> activeSprite;
    std::shared_ptr<Engine::Sprite> inactiveSprite;
    float musicFadeOutTime = 1.5f;
    // The image that shows the switch (the icon); its rectangle is scaled.
    Engine::Ref<Engine::Image> _mainImage;
    bool _isSelected = false;

    void Awake() override;
    void OnMusicClick();
    void PlayMusicClip();
    void FadeOutMusic();
    void TurnOffMusic();

private:
    void ShowState(bool animate);
};

}  // namespace Vellumink::Coloring
