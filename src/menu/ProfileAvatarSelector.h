#pragma once
// ProfileAvatarSelector: the avatar choice — one cell per snapshot of the player's finished
// by-numbers pictures and of the pictures coloured in free mode, filtered by all, by
// numbers or free; a chosen cell becomes the avatar. Cells exist only while it is open.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace Engine {
class Button;
class CanvasGroup;
class Image;
class RawImage;
class RectTransform;
class SceneObject;
}  // namespace Engine

namespace Vellumink::Menu {

class ProfileManager;

class ProfileAvatarCell : public Engine::Component {
public:
    Engine::Ref<Engine::RawImage> raw;
    Engine::Ref<Engine::SceneObject> frame;
    Engine::Ref<Engine::SceneObject> loadCircle;
    std::string pathToFile;
    bool isFreeModeAvatar = false;

    // Shows its snapshot; false when the file cannot be read or decoded.
    bool Load(const std::string& path);
    void Select();
};

class ProfileAvatarCategoryButton : public Engine::Component {
public:
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Image> selectedLine;

    void Select();
    void Deselect();
};

class ProfileAvatarSelector : public Engine::Component {
public:
    static constexpr float FadeTime = 0.4f;
    static constexpr float LineFadeTime = 0.2f;
    enum class Filter { All, ByNumbers, Free };

    Engine::Ref<ProfileManager> profileManager;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::SceneObject> backToMenuButton;
    Engine::Prefab avatarCell;
    Engine::Ref<Engine::RectTransform> rectContent;
    Engine::Ref<ProfileAvatarCategoryButton> allButton, byNumbersButton, freeButton;
    std::vector<Engine::Ref<ProfileAvatarCell>> avatars;
    Engine::Ref<ProfileAvatarCell> curSelectedCell;

    static inline Engine::Event<ProfileAvatarCell&> OnAvatarSelected;

    void Open();
    void Close();
    void ApplyFilter(Filter filter);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void CreateCells();
    void DestroyCells();
    void OnSelected(ProfileAvatarCell& cell);
    bool _open = false;
};

}  // namespace Vellumink::Menu
