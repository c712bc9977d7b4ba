/*
 * Drives the app from start to a filled catalogue and chooses which pictures to offer next. At
 * start it connects the loader, updater and internet checker, loads the tutorial or menu scene and
 * asks for the catalogue. Three coroutines then read tags, pictures and configuration; each waits
 * for its own download to end, and the pictures also wait for the tags, because they fill the root
 * that the tags step builds. The picking methods at the end work on that root and share one random
 * source.
 */
#include "src/core/GameManager.h"

#include <algorithm>
#include <numeric>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/Files.h"
#include "src/core/CatalogueFiles.h"
#include "src/struct/CatalogueDocuments.h"
#include "src/struct/GameSessionData.h"

namespace Vellumink::Core {

using Engine::Log;
using Struct::GameSessionData;
using Struct::ItemType;
using Struct::XmlItem;
using ItemList = std::vector<std::shared_ptr<XmlItem>>;

namespace {

// The cached document when it exists and reads, else the shipped one. A cached copy that
// no longer reads (damaged on disk) falls back to the shipped copy instead of leaving the
// catalogue empty.
template <class Doc, class Reader>
Engine::Result<Doc> ReadDocument(const std::filesystem::path& cached, const std::string& resource,
                                 const char* failurePrefix, Reader read) {
    // A failure here is logged and reading goes on below. A failure of the shipped copy is
    // returned instead, for the caller to log with its consequence.
    if (Engine::Files::Exists(cached)) {
        auto text = Engine::Files::ReadText(cached);
        if (text) {
            auto doc = read(text.value, cached.string());
            if (doc)
                return doc;
            Log::Error("{}{}; reading the shipped copy", failurePrefix, doc.error);
        } else {
            Log::Error("{}{}; reading the shipped copy", failurePrefix, text.error);
        }
    }
    auto shipped = CatalogueFiles::Shipped(resource);
    auto text = Engine::Files::ReadText(shipped);
    if (!text)
        return Engine::Result<Doc>::Fail(text.error);
    return read(text.value, shipped.string());
}

// The pointer to member lets one helper serve the loader's three path fields. No loader, or an
// empty path, gives the fallback.
std::filesystem::path PathOr(const Remote::XmlLoader* loader, std::filesystem::path Remote::XmlLoader::*field,
                             std::filesystem::path fallback) {
    if (loader && !(loader->*field).empty())
        return loader->*field;
    return fallback;
}

}  // namespace

// Gives null when there is no controller yet or when the running one is of another class.
GameManager* GameManager::Instance() {
    return dynamic_cast<GameManager*>(GameManagerCore::Instance());
}

void GameManager::OnSingletonAwake() {
    GameManagerCore::OnSingletonAwake();
    // A reference that is already set is kept; otherwise the component is looked up on this
    // object.
    if (!xmlLoader)
        xmlLoader.Reset(GetComponent<Remote::XmlLoader>());
    if (!internetChecker)
        internetChecker.Reset(GetComponent<Remote::SimpleInternetChecker>());
    if (!remoteDataUpdater)
        remoteDataUpdater.Reset(GetComponent<Remote::RemoteDataUpdater>());
    if (xmlLoader) {
        if (!xmlLoader->loadLocalItemsData) {
            // The hook holds a Ref and tests it, so a call that comes after this manager has gone
            // does nothing.
            Engine::Ref<GameManager> self(this);
            xmlLoader->loadLocalItemsData = [self] {
                if (self)
                    self->LoadLocalItemsData();
            };
        }
        if (!xmlLoader->internetChecker)
            xmlLoader->internetChecker = internetChecker;
    }
    if (remoteDataUpdater && !remoteDataUpdater->itemsData) {
        Engine::Ref<GameManager> self(this);
        // Reads itemsData at the time of the call, so after a reload the updater gets the new root
        // and not the one that existed at start.
        remoteDataUpdater->itemsData = [self] {
            return self ? self->itemsData : std::shared_ptr<Struct::Categories>();
        };
    }
    // Comes before the code below that works through config().
    InitConfigs();
    ReviewRequester::SetCurrent(reviewRequester.Get());
    SetGameSettings();
    config().IncrementSessionId();
    // The update dialog comes with the dialogs work; until then this handler does nothing.
    onConfigDeserialized.Add([] {}, this);
}

void GameManager::Start() {
    InitManagers();
    LoadMenuScene();
    if (xmlLoader)
        xmlLoader->LoadXmlData();
    if (uiManager)
        uiManager->ShowTransitionImage();
}

void GameManager::OnApplicationPause(bool paused) {
    if (auto* ads = adsManager())
        ads->OnAppPause(paused);
}

void GameManager::LoadMenuScene() {
    const auto& scenes = config().currentScenesConfig();
    auto& world = GetSceneObject().GetWorld();
    // A first session starts with the tutorial, which ends in the menu.
    if (config().IsFirstSession() && scenes.hasTutorial && world.HasScene(scenes.tutorialScene)) {
        Log::Info("LoadMenuScene: first session, starting with the tutorial");
        world.LoadScene(scenes.tutorialScene, Engine::LoadSceneMode::Additive);
        return;
    }
    const std::string& menu = scenes.menuScene;
    if (!world.HasScene(menu)) {
        Log::Error("LoadMenuScene: no scene named '{}'", menu);
        return;
    }
    world.LoadScene(menu, Engine::LoadSceneMode::Additive);
}

void GameManager::ReloadCatalogue() {
    // Cleared before the new reading starts, so that code polling these flags does not take the
    // old catalogue for the new one.
    GameSessionData::wasTagsDeserialised = false;
    GameSessionData::wasDataDeserialised = false;
    GameSessionData::wasConfigsDeserialised = false;
    if (xmlLoader) {
        xmlLoader->LoadXmlData();
    } else {
        LoadLocalItemsData();
    }
}

// Each call starts a new pass, and its number lets the picture step match its own tags step and
// notice a later reload. The configuration step takes no number because it does not use the root.
void GameManager::LoadLocalItemsData() {
    int pass = ++_pass;
    StartCoroutine(TagsStep(pass));
    StartCoroutine(DataStep(pass));
    StartCoroutine(ConfigsStep());
}

Engine::Task<> GameManager::TagsStep(int pass) {
    // Waits for the download to end, not to succeed: after a failed download, or when none is
    // running, the step goes on with the copy at hand.
    if (!GameSessionData::wasXmlTagsFileDownloaded)
        co_await Engine::WaitUntil{[] { return !GameSessionData::isXmlTagsFileDownloading; }};
    std::string resource = config().UseTestStruct() ? "my_tags_test" : "my_tags";
    auto tags = ReadDocument<Struct::Tags::Tags>(
        PathOr(xmlLoader.Get(), &Remote::XmlLoader::localTagsPath, CatalogueFiles::CachedTags()), resource,
        "Load Tags xml - ", [](const std::string& text, const std::string& origin) {
            return Struct::ReadTagsDocument(text, origin);
        });
    if (!tags)
        Log::Error("Load Tags xml - {}; the catalogue stays empty", tags.error);
    // Also runs after a failed read, so that itemsData is replaced and the picture step is still
    // released.
    itemsData = Struct::Categories::BuildFromTags(std::move(tags.value));
    Struct::Items::SetCurrent(itemsData);
    // Set once the new root is in place, since this number is what the picture step waits for. The
    // flag below is raised after the event, so handlers still see it false.
    _tagsStoredPass = pass;
    onTagsDeserialized.Invoke();
    GameSessionData::wasTagsDeserialised = true;
}

Engine::Task<> GameManager::DataStep(int pass) {
    if (!GameSessionData::wasXmlDataFileDownloaded)
        co_await Engine::WaitUntil{[] { return !GameSessionData::isXmlDataFileDownloading; }};
    // Never before the tags step of the same pass has stored its root.
    if (_tagsStoredPass < pass)
        co_await Engine::WaitUntil{[this, pass] { return _tagsStoredPass >= pass; }};
    // Example: pass 1 is waiting for its tags when a reload starts pass 2. Once the tags of pass 2
    // are stored, 2 >= 1 wakes both picture steps; the older one leaves here, so the new root is
    // filled once.
    if (_pass != pass)
        co_return;  // a later pass has taken over
    std::string resource = config().UseTestStruct() ? "my_data_test" : "my_data";
    auto data = ReadDocument<Struct::Data::Data>(
        PathOr(xmlLoader.Get(), &Remote::XmlLoader::localDataPath, CatalogueFiles::CachedData()), resource,
        "Load Data xml - ", [](const std::string& text, const std::string& origin) {
            return Struct::ReadDataDocument(text, origin);
        });
    if (!data)
        Log::Error("Load Data xml - {}; the catalogue has no pictures", data.error);
    if (itemsData)
        itemsData->FillFromData(std::move(data.value));
    // Saved progress is attached after the pictures and before the event, so handlers find both.
    LoadSavedData();
    onDataDeserialized.Invoke();
    GameSessionData::wasDataDeserialised = true;
}

Engine::Task<> GameManager::ConfigsStep() {
    if (!GameSessionData::wasJsonConfigsFileDownloaded)
        co_await Engine::WaitUntil{[] { return !GameSessionData::isJsonConfigsFileDownloading; }};
    auto path = PathOr(xmlLoader.Get(), &Remote::XmlLoader::localConfigPath, CatalogueFiles::CachedConfigs());
    if (Engine::Files::Exists(path)) {
        auto text = Engine::Files::ReadText(path);
        if (text) {
            config().SetConfigsJson(text.value);
        } else {
            Log::Error("Load Config json - {}", text.error);
        }
    } else {
        // A missing file leaves the configuration document as it was. The event and the flag still
        // follow, so code waiting for them is not held up.
        Log::Warning("JSON Configs not found! Path: {}", path.string());
    }
    onConfigDeserialized.Invoke();
    GameSessionData::wasConfigsDeserialised = true;
}

void GameManager::LoadSavedData() {
    if (!itemsData)
        return;
    itemsData->SetSavedData(Struct::SavedData::Load(itemsData->SavedDataPath()));
}

// If the menu has been loaded the dialog is requested now; otherwise the request is handed to the
// UI manager as its first-scene action.
void GameManager::TryShowConsentDialog() {
    if (GameSessionData::MenuWasLoaded) {
        if (consentManager)
            consentManager->ShowConsentDialogIfNeeded();
        return;
    }
    if (uiManager) {
        Engine::Ref<GameManager> self(this);
        uiManager->SetShowFirstSceneAction([self] {
            if (self && self->consentManager)
                self->consentManager->ShowConsentDialogIfNeeded();
        });
    }
}

// Without a document the market version is 0, so there is no update. With the app at 100, a market
// version of 100 gives false and 101 gives true.
bool GameManager::hasUpdate() const {
    return Configs::GameConfig::GetAppVersion() < config().GetAppVersionOnMarket();
}

// Choices.

float GameManager::Random01() {
    // A source set from outside replaces the generator, which makes the choices below repeatable.
    if (_randomSource)
        return _randomSource();
    return std::uniform_real_distribution<float>(0.0f, 1.0f)(_random);
}

// Draws one number for each matching item and keeps the item with the lowest, which gives all
// matches an equal chance without counting them first. For draws 0.7, 0.2, 0.2 the second item
// wins. Items that do not match use no draw, so changing a condition also shifts the numbers later
// picks receive. No match gives null.
template <class Pred>
std::shared_ptr<XmlItem> GameManager::Pick(const ItemList& from, Pred pred) {
    std::shared_ptr<XmlItem> best;
    // Lies above the 0 to 1 range of the draws, so the first matching item is taken whatever it
    // draws.
    float bestValue = 2.0f;
    for (const auto& item : from) {
        if (!pred(*item))
            continue;
        float v = Random01();
        if (v < bestValue) {  // ties: the earlier candidate stays
            bestValue = v;
            best = item;
        }
    }
    return best;
}

// Despite the name nothing is random here: the result keeps catalogue order and the callers do the
// drawing.
ItemList GameManager::FindRandomNotMatchingItems(std::int32_t collectionId,
                                                 const std::string& itemName) const {
    ItemList out;
    if (!itemsData)
        return out;
    const auto& saved = itemsData->SavedData();
    bool offline = config().useOfflineData;
    for (const auto& item : itemsData->allItems) {
        // Category and name together identify the current picture, so one with the same name in
        // another category stays in.
        if (item->categoryId == collectionId && item->itemName == itemName)
            continue;
        // Pictures the player has already coloured are not offered again.
        if (saved && saved->GetColoredItem(item->categoryId, item->itemName))
            continue;
        // A special picture needs its category in the catalogue.
        if (item->isSpecial && !itemsData->GetCategoryById(item->categoryId))
            continue;
        // Offline data makes every picture count as available.
        if (!(item->enabled || item->wasDownloaded || offline))
            continue;
        out.push_back(item);
    }
    return out;
}

// Offers up to three pictures, none of the Coins type. The first is a paid one if possible, the
// second preferably from the current collection, and the third preferably a paid one from a
// different category than the first. Each choice falls back to a looser condition, and a choice
// that still finds nothing is left out.
std::vector<Struct::ItemToSave> GameManager::GetNextItems(std::int32_t currentCollectionId,
                                                          const std::string& currentItemName) {
    std::vector<Struct::ItemToSave> result;
    ItemList candidates = FindRandomNotMatchingItems(currentCollectionId, currentItemName);
    if (candidates.empty())
        return result;
    auto add = [&](const std::shared_ptr<XmlItem>& item) {
        result.push_back({item->categoryId, item->itemName, item->type()});
    };
    auto notCoins = [](const XmlItem& i) { return i.type() != ItemType::Coins; };
    auto paidNotCoins = [](const XmlItem& i) {
        return i.type() != ItemType::Free && i.type() != ItemType::Coins;
    };

    auto first = Pick(candidates, paidNotCoins);
    if (!first)
        first = Pick(candidates, notCoins);
    // No first pick means that all candidates are of the Coins type, so the later picks could not
    // succeed either.
    if (!first)
        return result;
    add(first);
    if (candidates.size() == 1)
        return result;

    auto second = Pick(candidates, [&](const XmlItem& i) {
        return i.categoryId == currentCollectionId && i.itemName != first->itemName && notCoins(i);
    });
    if (!second)
        second =
            Pick(candidates, [&](const XmlItem& i) { return i.itemName != first->itemName && notCoins(i); });
    if (second)
        add(second);

    // Without a second pick there is nothing to differ from, and the condition holds for every
    // item.
    auto differsFromSecond = [&](const XmlItem& i) { return !second || i.itemName != second->itemName; };
    auto third = Pick(candidates, [&](const XmlItem& i) {
        return i.categoryId != first->categoryId && i.itemName != first->itemName && differsFromSecond(i) &&
               paidNotCoins(i);
    });
    if (!third)
        third = Pick(candidates, [&](const XmlItem& i) {
            // The fallback compares category and name, so a picture that shares the first one's
            // name but lies in another category is allowed here, though the stricter choice above
            // refuses it.
            bool isFirst = i.categoryId == first->categoryId && i.itemName == first->itemName;
            return !isFirst && differsFromSecond(i) && notCoins(i);
        });
    if (third)
        add(third);
    return result;
}

// Rebuilds both member lists on each call: the pool of available pictures, and up to twelve
// recommendations taken from it in three stages and then shuffled. Coins pictures enter the pool,
// but no stage asks for them.
ItemList GameManager::GetRecommendItems() {
    enabledRandomItems.clear();
    recommendItems.clear();
    if (itemsData) {
        for (const auto& item : itemsData->allItems) {
            if (item->enabled || item->wasDownloaded)
                enabledRandomItems.push_back(item);
        }
    }
    auto ofType = [](ItemType t) { return [t](const XmlItem& i) { return i.type() == t; }; };
    auto has = [&](ItemType t) {
        return std::any_of(enabledRandomItems.begin(), enabledRandomItems.end(),
                           [t](const auto& i) { return i->type() == t; });
    };
    // Removing the pick from the pool prevents duplicates. The argument must not refer to an
    // element of the pool itself, because the erase would change it; Pick returns its own pointer,
    // which is fine.
    auto take = [&](const std::shared_ptr<XmlItem>& item) {
        recommendItems.push_back(item);
        std::erase(enabledRandomItems, item);
    };
    // Each stage: up to four picks of the first type (in its order) the pool still has.
    const std::vector<std::vector<ItemType>> stages = {
        {ItemType::Free, ItemType::Ads, ItemType::BySubscription},
        {ItemType::Ads, ItemType::BySubscription},
        {ItemType::BySubscription},
    };
    // With 2 Free, 5 Ads and 1 BySubscription, the first stage takes 2 Free and 2 Ads, the second
    // 3 Ads and the BySubscription one, and the third finds nothing: 8 pictures in all.
    for (const auto& stage : stages) {
        for (int n = 0; n < 4; ++n) {
            // Looked up again for every pick, because the previous one may have taken the last
            // picture of its type.
            auto type = std::find_if(stage.begin(), stage.end(), has);
            if (type == stage.end())
                break;
            take(Pick(enabledRandomItems, ofType(*type)));
        }
    }
    // Shuffle: ascending random keys, ties in pick order.
    std::vector<std::pair<float, std::size_t>> keys;
    // Each key carries the index of its picture: keys 0.9, 0.1, 0.5 put the second pick first,
    // then the third, then the first.
    for (std::size_t i = 0; i < recommendItems.size(); ++i)
        keys.push_back({Random01(), i});
    std::stable_sort(keys.begin(), keys.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    ItemList shuffled;
    for (const auto& k : keys)
        shuffled.push_back(recommendItems[k.second]);
    // The shuffled order is kept in the member too, so it matches the copy that the caller
    // receives.
    recommendItems = shuffled;
    return recommendItems;
}

}  // namespace Vellumink::Core
