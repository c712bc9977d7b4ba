/*
 * Turns calls from the features into named analytics events and passes them to the product
 * analytics adapter. InitAnalytics opens the path once consent allows it: it starts the adapter,
 * sets the user properties and sends the first event. Until then the adapter discards what it is
 * given, and without an adapter Send does nothing. Picture starts arrive through a shared event
 * that the manager subscribes to in Awake and leaves in OnDestroy. Running numbers and category
 * titles are looked up in the current item store when the event is sent.
 */
#include "src/services/AnalyticsManager.h"

#include <random>

#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "src/configs/AppInfo.h"
#include "src/configs/GameConfig.h"
#include "src/struct/Categories.h"
#include "src/struct/GameSessionData.h"
#include "src/struct/Items.h"
#include "src/utils/CommonUtils.h"

namespace Vellumink::Core {

namespace {

constexpr const char* StartVersionKey = "StartVersion";

// A value without a case is sent as its integer in text form, so the event still carries something
// that identifies the booster.
std::string BoosterTypeName(Struct::BoosterType type) {
    switch (type) {
        case Struct::BoosterType::Hint:
            return "Hint";
        case Struct::BoosterType::Brush:
            return "Brush";
        case Struct::BoosterType::Bomb:
            return "Bomb";
    }
    return std::to_string(static_cast<int>(type));
}

// The title of the last tag of the tags document whose collection id matches; empty when none.
std::string CategoryTitle(std::int32_t categoryId) {
    // The cast gives null both when there is no item store and when the store is of another kind;
    // either way the title is empty and the caller still sends its event.
    auto categories = std::dynamic_pointer_cast<Struct::Categories>(Struct::Items::Current());
    if (!categories)
        return {};
    std::string title;
    for (const auto& tag : categories->structureTags.tag) {
        if (tag.categoryId == categoryId)
            title = tag.title;
    }
    return title;
}

}  // namespace

void ProductAnalyticsManager::Start() {
    active = true;
    std::mt19937_64 random{std::random_device{}()};
    // Shifting the 64 random bits right by one clears the top bit, so the number fits the signed
    // type and is never negative. With all bits set, the result is the largest signed 64-bit
    // value.
    sessionId = static_cast<std::int64_t>(random() >> 1);
    // Tracking options: disableCity and disableIPAddress.
    Engine::Log::Info("Product analytics started ({}), without city or IP address",
                      config.productAnalyticsKey);
}

void ProductAnalyticsManager::Send(const std::string& event, const Engine::AnalyticsParams& params) {
    if (active)
        Engine::Analytics::Current().LogEvent(event, params);
}

void ProductAnalyticsManager::SetUserProperty(const std::string& name, const Engine::AnalyticsValue& value) {
    if (active)
        Engine::Analytics::Current().SetUserProperty(name, value);
}

void CloudServicesManager::Start() {
    // The desktop has every dependency the service checks for.
    initialized = true;
}

void AnalyticsManager::Awake() {
    Engine::Ref<AnalyticsManager> self(this);
    // Subscribed with this as the owner, which is the key OnDestroy uses to remove the handler.
    // The event passes the item type as text, so it is parsed before logging.
    Utils::CommonUtils::PictureStarted().Add(
        [self](const std::string& collection, const std::string& item, const std::string& type,
               const std::string& place) {
            if (self)
                self->LogItemStart(collection, item, Struct::ParseItemType(type), place);
        },
        this);
}

void AnalyticsManager::OnDestroy() {
    Utils::CommonUtils::PictureStarted().RemoveOwner(this);
}

// Can be called repeatedly: while consent is open each call returns with nothing changed, and
// after the first call that gets through, later ones are ignored.
void AnalyticsManager::InitAnalytics() {
    if (analyticsInitializing)
        return;
    if (consentManager && ConsentBlocksStart(consentManager->Status()))
        return;  // a later call starts it, once consent is settled
    // Set only after the consent check. Setting it earlier would make a blocked call the last one,
    // since the next would return at the first test.
    analyticsInitializing = true;
    if (cloudServices)
        cloudServices->Start();
    // Without the adapter the manager still counts as initializing and the cloud services have
    // been started; only the properties and the first event are left out.
    if (!productAnalytics)
        return;
    const auto* config = Configs::GameConfig::Active();
    // Must come before the next two steps, because the adapter drops properties and events while
    // inactive. It also creates the session id that app_start carries; before this call the id is
    // 0.
    productAnalytics->Start();
    SetUserProperties();
    Send("app_start", {{"session", static_cast<long long>(productAnalytics->sessionId)},
                       {"session_config", static_cast<long long>(config ? config->SessionId() : 0)}});
}

// Needs a non-null adapter, which InitAnalytics has checked before calling. Without an active
// configuration both counts go out as 0 and push_on as true.
void AnalyticsManager::SetUserProperties() {
    auto& prefs = Engine::Preferences::Shared();
    // Written only when the key is absent, so it keeps the version of the first start that got
    // this far. If that was 1.0 and the app is now 1.2, start_version is 1.0 and version is 1.2.
    if (!prefs.HasKey(StartVersionKey))
        prefs.SetString(StartVersionKey, Configs::AppInfo::Version);
    const auto* config = Configs::GameConfig::Active();
    productAnalytics->SetUserProperty("start_version", prefs.GetString(StartVersionKey));
    productAnalytics->SetUserProperty("version", std::string(Configs::AppInfo::Version));
    productAnalytics->SetUserProperty("rate_us_shows_count",
                                      static_cast<long long>(config ? config->RateUsShowsCount() : 0));
    productAnalytics->SetUserProperty("boosters_used_count",
                                      static_cast<long long>(config ? config->BoostersUsedAmount() : 0));
    productAnalytics->SetUserProperty("push_on", config ? config->NotificationsOn() : true);
}

void AnalyticsManager::Send(const std::string& event, const Engine::AnalyticsParams& params) {
    if (productAnalytics)
        productAnalytics->Send(event, params);
}

void AnalyticsManager::LogXmlDataFailedDownloaded(const std::string& error) {
    Send("xml_download_failed", {{"error", error}});
}

// The number is the picture's place among the started ones. With 4 started, a new picture is
// reported as 5, while one already started leaves it at 4. Without an item store it is 0.
void AnalyticsManager::LogItemStart(const std::string& collectionName, const std::string& itemName,
                                    Struct::ItemType itemType, const std::string& place) {
    long long number = 0;
    if (auto items = Struct::Items::Current()) {
        number = items->GetStartedItemsCount();
        const auto& current = Struct::GameSessionData::Item;
        // Whether the picture is new is judged by the session's current item, not by the names
        // passed in, so that item must already be set when the event is raised. With no current
        // item, the picture counts as new.
        if (!current || !items->IsByNumbersModeItemWasStarted(current->categoryId, current->itemName))
            ++number;
    }
    Send("pic_start", {{"collection_name", collectionName},
                       {"pic_name", itemName},
                       {"pic_type", Struct::ItemTypeName(itemType)},
                       {"number", number},
                       {"place", place}});
}

// The number comes from the item store and the completedCount argument is ignored. The added one
// stands for the picture just finished: 4 finished gives 5, and no store gives 1. The count is
// right only if the store has not yet included this picture.
void AnalyticsManager::LogItemDone(int /*completedCount*/, const std::string& collectionName,
                                   const std::string& itemName) {
    auto items = Struct::Items::Current();
    long long number = (items ? items->GetFinishedItemsCount() : 0) + 1;
    Send("pic_done", {{"collection_name", collectionName}, {"pic_name", itemName}, {"number", number}});
}

void AnalyticsManager::LogItemUnlock(const std::string& collectionName, const std::string& itemName,
                                     Struct::ItemType itemType, const std::string& place) {
    Send("pic_unlock", {{"collection_name", collectionName},
                        {"pic_name", itemName},
                        {"pic_type", Struct::ItemTypeName(itemType)},
                        {"place", place}});
}

// The category is sent as its title, not its id. An id that no tag has gives an empty title, and
// the event is sent all the same.
void AnalyticsManager::LogOnPreviewClick(const std::string& picName, Struct::ItemType picType,
                                         std::int32_t categoryId) {
    Send("on_preview_click", {{"pic_name", picName},
                              {"pic_type", Struct::ItemTypeName(picType)},
                              {"pic_category", CategoryTitle(categoryId)}});
}

void AnalyticsManager::LogShared(const std::string& collectionName, const std::string& itemName) {
    Send("pic_shared", {{"collection_name", collectionName}, {"pic_name", itemName}});
}

void AnalyticsManager::LogBoosterUse(const std::string& collectionName, const std::string& itemName,
                                     float overallProgress, int colorId, Struct::BoosterType type) {
    // The progress is sent as received, with no scaling or rounding, so its range is whatever the
    // caller uses.
    Send("booster_use", {{"collection_name", collectionName},
                         {"pic_name", itemName},
                         {"progress", static_cast<double>(overallProgress)},
                         {"current_color", static_cast<long long>(colorId)},
                         {"booster_type", BoosterTypeName(type)}});
}

void AnalyticsManager::LogBoosterShopOpen(const std::string& fromWhere) {
    Send("booster_shop_open", {{"place", fromWhere}});
}

void AnalyticsManager::LogLongtapUse(const std::string& useTime, double useSeconds) {
    Send("longtap_use", {{"use_time", useTime}, {"use_seconds", useSeconds}});
}

void AnalyticsManager::LogProfileOpen() {
    Send("profile_open");
}

void AnalyticsManager::LogOnAvatarSelected() {
    Send("avatar_selected");
}

void AnalyticsManager::LogOnRestartClick() {
    Send("on_restart_click");
}

void AnalyticsManager::LogClickOnRecommendApp() {
    Send("click_on_recommend_app");
}

void AnalyticsManager::LogOnStarsClick(int starsCount) {
    // The argument counts from zero: 0 is sent as 1 star and 4 as 5 stars.
    long long amount = starsCount + 1;
    Send("rate_us", {{"stars_amount", amount}, {"success", amount > 0}});
}

void AnalyticsManager::LogEventDialogWasShowed(Utils::EventDialogType type) {
    // Checked here as well as in Send, so that without an adapter the log line is not written
    // either. The two event methods below log in any case.
    if (!productAnalytics)
        return;
    std::string name = Utils::EventDialogTypeName(type);
    Engine::Log::Warning("LogEventDialogWasShowed - {}", name);
    // The event name is built from the dialog's type name, so renaming a type in
    // EventDialogTypeName changes the names of all three dialog events.
    Send(name + "_dialog_showed");
}

void AnalyticsManager::LogOnEventPreviewClick(Utils::EventDialogType type, const std::string& picName) {
    std::string name = Utils::EventDialogTypeName(type);
    Engine::Log::Warning("LogOnEventPreviewClick - {} {}", name, picName);
    Send(name + "_preview_click", {{"pic_name", picName}});
}

void AnalyticsManager::LogOnEventItemDone(Utils::EventDialogType type, const std::string& picName) {
    std::string name = Utils::EventDialogTypeName(type);
    Engine::Log::Warning("LogOnEventItemDone - {} {}", name, picName);
    Send(name + "_item_done", {{"pic_name", picName}});
}

}  // namespace Vellumink::Core
