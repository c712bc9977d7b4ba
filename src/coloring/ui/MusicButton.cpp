/*
 * Keeps the button's look in step with the music switch held by SceneServices. The state is read
 * once in Awake and afterwards taken from the result of each toggle; ShowState then applies it to
 * the sprite and the scale. The remaining methods pass playback requests on to the same services
 * and leave the look unchanged.
 */
#include "src/coloring/ui/MusicButton.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/boosters/SceneServices.h"

namespace Vellumink::Coloring {

using Boosters::SceneServices;

void MusicButton::Awake() {
    if (!_mainImage)
        _mainImage = GetComponent<Engine::Image>();
    if (auto* button = GetComponent<Engine::Button>())
        button->onClick.Add([this] { OnMusicClick(); }, this);
    _isSelected = SceneServices::IsMusicOn();
    // No animation here, so the button opens in its correct size.
    ShowState(false);
}

void MusicButton::ShowState(bool animate) {
    if (auto* image = _mainImage.Get())
        image->sprite = _isSelected ? activeSprite : inactiveSprite;
    auto* rt = GetComponent<Engine::RectTransform>();
    if (!rt)
        return;
    float scale = _isSelected ? 1.0f : OffScale;
    // Quick clicks would otherwise leave two tweens writing the same scale. The new one starts
    // from the current scale, so a reversal halfway does not jump.
    Engine::Tweens::Kill(*rt);
    if (!animate) {
        rt->localScale = {scale, scale};
        return;
    }
    Engine::Ref<Engine::RectTransform> r = rt;
    Engine::Tweens::To<Engine::Vec2>(
        [r] {
            return r ? r->localScale : Engine::Vec2{1, 1};
        },
        [r](Engine::Vec2 v) {
            if (r)
                r->localScale = v;
        },
        {scale, scale}, ScaleTime)
        ->SetEase(Engine::Ease::OutCirc)
        .SetTarget(*rt);
}

void MusicButton::OnMusicClick() {
    _isSelected = SceneServices::ToggleMusic();
    SceneServices::PlayClick();
    ShowState(true);
}

void MusicButton::PlayMusicClip() {
    SceneServices::PlayMusicIfNeeded();
}

void MusicButton::FadeOutMusic() {
    SceneServices::FadeOutMusic(musicFadeOutTime);
}

void MusicButton::TurnOffMusic() {
    SceneServices::TurnOffMusic();
}

}  // namespace Vellumink::Coloring
