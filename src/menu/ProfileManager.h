#pragma once
// The profile panel: the player's name (renamed in place), an avatar chosen from the
// player's own finished pictures, the number of finished pictures and, per collection, the
// finished pictures against all. ProfileCategoryStatistic is one collection's card.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "src/struct/CatalogueDocuments.h"

namespace Engine {
class Button;
class CanvasGroup;
class Image;
class InputField;
class RawImage;
class RectTransform;
class SceneObject;
class Sprite;
class Text;
}  // namespace Engine

namespace Vellumink::Struct {
class ItemsCounter;
}

namespace Vellumink::Menu {

class ProfileCategoryStatistic : public Engine::Component {
public:
    Engine::Ref<Engine::Text> title;
    Engine::Ref<Engine::Text> defTextFree, defTextAds, defTextPremium;
    Engine::Ref<Engine::SceneObject> defFreeDone, defAdsDone, defPremiumDone;
    std::optional<Struct::Tags::Tag> myTag;

    void Init(const Struct::ItemsCounter& counter);
};

class ProfileManager : public Engine::Component {
public:
    static constexpr float WideScreenPixels = 1500;

    Engine::Ref<Engine::RectTransform> hat;
    Engine::Ref<Engine::InputField> playerName;
    Engine::Ref<Engine::Button> renameButton;
    Engine::Ref<Engine::Text> renameButtonGlyph;  // stands for the two sprites: a pencil, a check mark
    Engine::Ref<Engine::Text> doneText;
    Engine::Color colorNameText{0.165f, 0.133f, 0.227f, 1};
    Engine::Color colorNameTextOnRename{0.890f, 0.318f, 0.624f, 1};
    Engine::Ref<Engine::Image> lineName;
    Engine::Ref<Engine::RawImage> avatarRaw;
    Engine::Ref<Engine::CanvasGroup> panelGroup;
    Engine::Ref<ProfileCategoryStatistic> classicStats, flowersStats, animalsStats, birdsStats, geometryStats,
        symbolsStats;
    bool isRenameActive = false;
    bool initialized = false;

    void OpenProfile();
    void CloseProfile();
    void SetActive(bool state);
    void SetAndSaveAvatar(const std::string& pathToFile);
    void ToggleRename();
    void LoadAvatar();
    void FillStatistics();

    void Start() override;

private:
    void Initialize();
};

}  // namespace Vellumink::Menu
