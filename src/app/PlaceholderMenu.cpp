/*
 * Builds the menu's list of category cards and keeps their counts current. Start fixes the side
 * padding and launches Build, a coroutine that waits for the tags, then the data, then the
 * updater's first pass before it creates the cards and asks the UI manager for the first scene.
 * Later updater and download events go to RefreshCounts, which rewrites the captions of existing
 * cards through _cards. A tap goes to OpenCategory, which looks the category up again by id.
 * OnDestroy must undo the event registrations made in Start and Build.
 */
#include "src/app/PlaceholderMenu.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/render/Screen.h"
#include "engine/ui/Ui.h"
#include "src/app/ShellArt.h"
#include "src/common/ResolutionDetection.h"
#include "src/configs/GameConfig.h"
#include "src/core/GameManager.h"
#include "src/struct/GameSessionData.h"
#include "src/utils/CommonUtils.h"
#include "src/base/DeviceUtils.h"

namespace Vellumink::App {

using namespace Engine;
using Core::GameManager;
using Struct::GameSessionData;

namespace {

// Used both as each card's preferred height and in the list height summed at the end of
// BuildCards, so the two stay in step.
constexpr float CardHeight = 188;
constexpr float PhonePadding = 56;
constexpr float MaxListWidth = 1320;

std::string CountCaption(int n) {
    if (n == 0)
        return "No pictures yet";
    return n == 1 ? "1 picture" : fmt::format("{} pictures", n);
}

// Counts a picture once if it is enabled, downloaded or both. OpenCategory applies the same test,
// so a card showing "No pictures yet" has nothing to open.
int EnabledCount(const Struct::Category& category) {
    return static_cast<int>(std::count_if(category.items.begin(), category.items.end(), [](const auto& item) {
        return item->enabled || item->wasDownloaded;
    }));
}

}  // namespace

void PlaceholderMenu::Start() {
    GameManager* gm = GameManager::Instance();
    if (gm && GameSessionData::MenuWasLoaded)
        gm->ReloadCatalogue();  // a return from a picture: rebuild from the cached documents
    if (gm)
        gm->TryShowConsentDialog();
    // The handler holds a Ref and tests it before use, rather than relying on a bare this.
    Ref<PlaceholderMenu> self(this);
    _resolutionListener = Common::ResolutionDetection::OnResolutionScreenChanged.Add([self](bool isTablet) {
        if (self)
            self->ApplyForm(isTablet);
    });
    // Sets the form for the current screen size; the listener above takes care of later changes.
    // Only TabletWide gets the centred column here.
    ApplyForm(Utils::DeviceUtils::GetPhoneType(static_cast<float>(Screen::Width()),
                                               static_cast<float>(Screen::Height())) ==
              Utils::DeviceUtils::PhoneType::TabletWide);
    StartCoroutine(Build());
}

// The handlers added in Build capture a bare this, so they have to be gone before the component
// is; RemoveOwner finds them by the owner passed to Add. The resolution handler is removed by its
// id instead.
void PlaceholderMenu::OnDestroy() {
    Common::ResolutionDetection::OnResolutionScreenChanged.Remove(_resolutionListener);
    if (GameManager* gm = GameManager::Instance(); gm && gm->remoteDataUpdater) {
        gm->remoteDataUpdater->onFirstDataRecycled.RemoveOwner(this);
        gm->remoteDataUpdater->onDataRecycled.RemoveOwner(this);
        if (gm->remoteDataUpdater->simpleDownloader)
            gm->remoteDataUpdater->simpleDownloader->onItemDownloaded.RemoveOwner(this);
    }
}

Task<> PlaceholderMenu::Build() {
    co_await WaitUntil{[] { return GameSessionData::wasTagsDeserialised; }};
    if (statusText)
        statusText->text = "Loading pictures…";
    co_await WaitUntil{[] { return GameSessionData::wasDataDeserialised; }};
    GameManager* gm = GameManager::Instance();
    if (gm && gm->remoteDataUpdater) {
        auto& updater = *gm->remoteDataUpdater;
        // Both handlers are added before Init, so a pass that finishes during Init is not missed
        // and the wait below can end. RefreshCounts may run before there are cards; it then loops
        // over an empty _cards.
        updater.onFirstDataRecycled.Add([this] { _firstPassSeen = true; }, this);
        updater.onDataRecycled.Add([this] { RefreshCounts(); }, this);
        if (updater.simpleDownloader)
            updater.simpleDownloader->onItemDownloaded.Add(
                [this](const Struct::XmlItem&) { RefreshCounts(); }, this);
        updater.Init();
        co_await WaitUntil{[this] { return _firstPassSeen; }};
    }
    // Without a game manager or updater the wait is skipped and the cards come straight from the
    // loaded data.
    BuildCards();
    if (statusText) {
        statusText->text = GameSessionData::isInternetAvailable ? "Catalogue up to date"
                                                                : "Offline · showing the saved catalogue";
    }
    // Marks the end of this sequence, not the presence of cards: BuildCards returns early when the
    // list or the items data is absent.
    _built = true;
    if (gm && gm->uiManager)
        gm->uiManager->ShowFirstScene();
}

void PlaceholderMenu::BuildCards() {
    GameManager* gm = GameManager::Instance();
    if (!listContent || !gm || !gm->itemsData)
        return;
    SceneObject& content = listContent->GetSceneObject();
    for (int i = 0; i < content.ChildCount(); ++i)
        content.GetWorld().Destroy(content.Child(i));
    // Dropped together with the old card objects, so RefreshCounts works only on the cards made
    // below.
    _cards.clear();
    int index = 0;
    for (const auto& category : gm->itemsData->categories) {
        // The index wraps, so colours repeat in order once there are more categories than
        // swatches.
        Color swatch = ShellArt::Swatches[index % ShellArt::SwatchCount];
        ++index;
        auto& card = Ui::Rect(content, fmt::format("Category_{}", category->categoryId), {0, 1}, {0, 1},
                              {0.5f, 0.5f}, {0, 0}, {100, CardHeight});
        card.GetSceneObject().AddComponent<LayoutElement>().preferredHeight = CardHeight;
        auto& shadow = Ui::Stretch(card.GetSceneObject(), "Shadow");
        shadow.anchoredPosition = {0, -8};
        shadow.sizeDelta = {4, 4};
        Ui::AddImage(shadow, ShellArt::Shadow, ShellArt::RoundedRect(30)).raycastTarget = false;
        auto& face = Ui::Stretch(card.GetSceneObject(), "Face");
        // RoundedRect(30) paints a 64-pixel sprite with 31-pixel borders, which lets the corners
        // keep their shape while the middle stretches to the card.
        Ui::AddImage(face, ShellArt::Card, ShellArt::RoundedRect(30));

        auto& badge =
            Ui::Rect(card.GetSceneObject(), "Badge", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {40, 0}, {112, 112});
        Ui::AddImage(badge, swatch, ShellArt::Disc()).raycastTarget = false;
        std::string initial = category->categoryTitle.empty() ? "?" : category->categoryTitle.substr(0, 1);
        std::transform(initial.begin(), initial.end(), initial.begin(), ::toupper);
        auto& letter = Ui::Stretch(badge.GetSceneObject(), "Letter");
        Ui::AddText(letter, initial, 56, Color::White(), TextAlign::MiddleCenter);

        std::string title = category->categoryTitle;
        if (!title.empty())
            title[0] = static_cast<char>(::toupper(static_cast<unsigned char>(title[0])));
        // The badge ends at 40 + 112 = 152, so text at 184 leaves a gap of 32. The width is the
        // card's less 300, which leaves 116 free on the right; the chevron takes 40 + 56 = 96 of
        // that.
        auto& titleRect =
            Ui::Rect(card.GetSceneObject(), "Title", {0, 0.5f}, {1, 0.5f}, {0, 0}, {184, 4}, {-300, 64});
        Ui::AddText(titleRect, title, 50, ShellArt::Ink, TextAlign::LowerLeft);

        int count = EnabledCount(*category);
        auto& countRect =
            Ui::Rect(card.GetSceneObject(), "Count", {0, 0.5f}, {1, 0.5f}, {0, 1}, {184, -8}, {-300, 48});
        auto& countText =
            Ui::AddText(countRect, CountCaption(count), 36, ShellArt::InkSoft, TextAlign::UpperLeft);

        auto& chevron =
            Ui::Rect(card.GetSceneObject(), "Chevron", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-40, 0}, {56, 56});
        Ui::AddImage(chevron, Color::Lerp(ShellArt::InkSoft, ShellArt::Card, 0.35f), ShellArt::Chevron())
            .raycastTarget = false;

        auto& button = card.GetSceneObject().AddComponent<Button>();
        // Only the id is captured, not the category, so a tap works on whatever the catalogue
        // holds at that moment.
        std::int32_t id = category->categoryId;
        Ref<PlaceholderMenu> self(this);
        button.onClick.Add([self, id] {
            if (self)
                self->OpenCategory(id);
        });
        // Stores the title as the catalogue spells it, not the capitalised copy on the card.
        _cards.push_back({id, category->categoryTitle, count, Ref<Text>(&countText)});
    }
    if (listContent) {
        float height = listLayout ? listLayout->padding.top + listLayout->padding.bottom : 0;
        // Cards plus the gaps between them: three cards with spacing 20 and padding 10 + 10 give
        // 564 + 40 + 20 = 624. The max keeps an empty list from counting minus one gap.
        height +=
            static_cast<float>(_cards.size()) * CardHeight +
            (listLayout ? listLayout->spacing : 0) * std::max<int>(0, static_cast<int>(_cards.size()) - 1);
        listContent->sizeDelta.y = height;
    }
}

// Updates counts in place and neither adds nor removes cards; a category no longer in the
// catalogue leaves its card with the last count.
void PlaceholderMenu::RefreshCounts() {
    GameManager* gm = GameManager::Instance();
    if (!gm || !gm->itemsData)
        return;
    for (auto& card : _cards) {
        auto category = gm->itemsData->GetCategoryById(card.categoryId);
        if (!category)
            continue;
        card.enabledCount = EnabledCount(*category);
        if (card.countText)
            card.countText->text = CountCaption(card.enabledCount);
    }
}

void PlaceholderMenu::OpenCategory(std::int32_t categoryId) {
    GameManager* gm = GameManager::Instance();
    if (!gm || !gm->itemsData)
        return;
    auto category = gm->itemsData->GetCategoryById(categoryId);
    if (!category)
        return;
    // Takes the first match in the category's own order; if no picture is enabled or downloaded,
    // the tap does nothing.
    for (const auto& item : category->items) {
        if (item->enabled || item->wasDownloaded) {
            Utils::CommonUtils::LoadColoring(item->categoryId, item->itemName, "Menu");
            return;
        }
    }
}

void PlaceholderMenu::ApplyForm(bool isTablet) {
    if (!listLayout)
        return;
    // Phones: the list spans the width; tablets: a centred column of readable width.
    float padding = PhonePadding;
    if (isTablet) {
        // Stands in for the canvas width when this object has no Canvas; it leads to the phone
        // padding, as 1080 is below MaxListWidth.
        float canvasWidth = 1080;
        if (auto* canvas = GetSceneObject().GetComponent<Canvas>()) {
            canvas->Prepare();
            canvasWidth = canvas->Size().x;
        }
        // A canvas 1920 wide gives (1920 - 1320) / 2 = 300 a side; one 1400 wide would give 40 and
        // is raised to 56. The header is then narrowed by twice the extra padding, 488 in the
        // first case and 0 on phones.
        padding = std::max(PhonePadding, (canvasWidth - MaxListWidth) * 0.5f);
    }
    listLayout->padding.left = padding;
    listLayout->padding.right = padding;
    // The header lines up with the column.
    if (header)
        header->sizeDelta.x = -2.0f * (padding - PhonePadding);
}

}  // namespace Vellumink::App
