/*
 * Fills the profile panel once, from stored preferences and the session's counters, on Start or on
 * the first SetActive(true), whichever comes first. The player's name and the avatar's path live
 * in Preferences: renaming writes the name when it ends, and choosing a picture writes the path
 * and then reloads the avatar from it. isRenameActive is the one switch behind the name field's
 * look, its editability and the saving, and ToggleRename is where it changes.
 */
#include "src/menu/ProfileManager.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Screen.h"
#include "engine/services/Localization.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/menu/LocalImageDownloader.h"
#include "src/menu/MenuSounds.h"
#include "src/services/AnalyticsManager.h"
#include "src/struct/Categories.h"
#include "src/struct/CommonStrings.h"
#include "src/struct/GameSessionData.h"
#include "src/struct/Items.h"

namespace Vellumink::Menu {

using namespace Engine;
using Struct::CommonStrings;
using Struct::GameSessionData;

void ProfileCategoryStatistic::Init(const Struct::ItemsCounter& counter) {
    // Cleared first, so a second call whose category is not in the catalogue keeps no earlier tag;
    // the title is then empty.
    myTag.reset();
    if (auto root = std::dynamic_pointer_cast<Struct::Categories>(Struct::Items::Current())) {
        for (const auto& tag : root->structureTags.tag) {
            if (tag.categoryId == counter.categoryId()) {
                myTag = tag;
                break;
            }
        }
    }
    if (title)
        title->text = myTag ? Struct::CaptionFor(*myTag, Localization::Current().Language()) : std::string();
    auto row = [](const Ref<Text>& text, const Ref<SceneObject>& done, int finished, int all) {
        if (text)
            text->text = fmt::format("{0}/{1}", finished, all);
        // The mark needs equality, so 5/5 shows it, 4/5 hides it, and an empty group, 0/0, shows
        // it too.
        if (done)
            done->SetActive(finished == all);
    };
    row(defTextFree, defFreeDone, counter.freeFinished(), counter.freeAll());
    row(defTextAds, defAdsDone, counter.adsFinished(), counter.adsAll());
    row(defTextPremium, defPremiumDone, counter.subFinished(), counter.subAll());
}

void ProfileManager::Start() {
    Initialize();
}

void ProfileManager::Initialize() {
    // Both Start and SetActive come here; a second pass would add the click handler again, and one
    // press would then toggle renaming twice, back to where it was.
    if (initialized)
        return;
    initialized = true;
    LoadAvatar();
    FillStatistics();
    if (playerName) {
        playerName->SetTextWithoutNotify(Preferences::Shared().GetString(CommonStrings::PlayerName, ""));
        playerName->interactable = false;
        Ref<ProfileManager> self(this);
        // The keyboard closing (done, cancelled, focus lost) ends the renaming once.
        playerName->onEndEdit.Add(
            [self](const std::string&) {
                // ToggleRename flips the flag before it deactivates the field, so if that
                // deactivation raises this event, the check stops a second toggle.
                if (self && self->isRenameActive)
                    self->ToggleRename();
            },
            this);
    }
    if (renameButton) {
        Ref<ProfileManager> self(this);
        renameButton->onClick.Add(
            [self] {
                if (self)
                    self->ToggleRename();
            },
            this);
    }
    // Above 1500 pixels the hat becomes a square as wide as the screen: 2000 gives 2000 by 2000,
    // while 1500 keeps the built size.
    if (hat && Screen::Width() > WideScreenPixels)
        hat->sizeDelta = {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Width())};
}

// An empty path or a failed decode leaves the avatar image as it was.
void ProfileManager::LoadAvatar() {
    std::string path = Preferences::Shared().GetString(CommonStrings::PathToFileAvatar, "");
    if (path.empty() || !avatarRaw)
        return;
    ImageRequest request;
    request.url = "file://" + path;
    request.cornerRadius = 0.5f;
    std::string error;
    if (auto texture = LocalImageDownloader::Decode(request, error)) {
        avatarRaw->texture = std::move(texture);
        avatarRaw->color = Color::White();
    } else
        Log::Warning("Profile: the avatar cannot be shown: {}", error);
}

void ProfileManager::FillStatistics() {
    // Views and counters are paired by index, so both lists must keep the same order and six
    // entries; a missing card is skipped.
    const Ref<ProfileCategoryStatistic>* views[] = {&classicStats, &flowersStats,  &animalsStats,
                                                    &birdsStats,   &geometryStats, &symbolsStats};
    const Struct::ItemsCounter* counters[] = {
        &GameSessionData::_itemsCounterClassic,  &GameSessionData::_itemsCounterFlowers,
        &GameSessionData::_itemsCounterAnimals,  &GameSessionData::_itemsCounterBirds,
        &GameSessionData::_itemsCounterGeometry, &GameSessionData::_itemsCounterSymbols};
    for (int i = 0; i < 6; ++i) {
        if (*views[i])
            (*views[i])->Init(*counters[i]);
    }
    if (doneText)
        doneText->text = std::to_string(GameSessionData::doneItems());
}

void ProfileManager::OpenProfile() {
    MenuSounds::Click();
    Log::Info("Profile opened");
    SetActive(true);
    if (auto* analytics = Core::AnalyticsManager::Current())
        analytics->LogProfileOpen();
}

void ProfileManager::CloseProfile() {
    MenuSounds::Click();
    // Ending the rename before hiding saves the name typed so far.
    if (isRenameActive)
        ToggleRename();
    SetActive(false);
}

void ProfileManager::SetActive(bool state) {
    GetSceneObject().SetActive(state);
    if (state)
        Initialize();
}

void ProfileManager::SetAndSaveAvatar(const std::string& pathToFile) {
    Log::Info("Avatar selected: {}", pathToFile);
    // Stored before the reload, because LoadAvatar takes the path from Preferences, not from an
    // argument.
    Preferences::Shared().SetString(CommonStrings::PathToFileAvatar, pathToFile);
    if (auto* analytics = Core::AnalyticsManager::Current())
        analytics->LogOnAvatarSelected();
    LoadAvatar();
}

void ProfileManager::ToggleRename() {
    isRenameActive = !isRenameActive;
    if (playerName)
        playerName->interactable = isRenameActive;
    if (renameButtonGlyph)
        renameButtonGlyph->text = isRenameActive ? "\u2714" : "\u270E";
    Color color = isRenameActive ? colorNameTextOnRename : colorNameText;
    if (lineName)
        lineName->color = color;
    // Without a name field the glyph and the line still change, but nothing is saved.
    if (!playerName)
        return;
    if (playerName->textComponent)
        playerName->textComponent->color = color;
    if (isRenameActive) {
        playerName->ActivateInputField();
    } else {
        playerName->DeactivateInputField();
        Preferences::Shared().SetString(CommonStrings::PlayerName, playerName->GetText());
    }
}

}  // namespace Vellumink::Menu
