#pragma once
// AnalyticsManager: the facade whose operations the features call at fixed moments. Each is
// forwarded as a named event with properties to the product-analytics adapter, which sends
// only once analytics has started with the user's consent: earlier events are dropped, not
// queued. Events go to the services module's analytics (JSON lines in the data folder on a
// desktop). Current() is the one the data controller holds.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/services/Analytics.h"
#include "src/services/ConsentState.h"
#include "src/struct/CommonStrings.h"
#include "src/struct/ItemType.h"
#include "src/utils/MenuUtils.h"

namespace Vellumink::Core {

// Deployment value of the product analytics service.
struct AnalyticsConfig {
    std::string productAnalyticsKey = "vellumink-desktop";
};

// The door to the product analytics service.
class ProductAnalyticsManager {
public:
    AnalyticsConfig config;
    bool active = false;
    // The service's own session id, made when it starts.
    std::int64_t sessionId = 0;

    void Start();
    void Send(const std::string& event, const Engine::AnalyticsParams& params = {});
    void SetUserProperty(const std::string& name, const Engine::AnalyticsValue& value);
};

// The cloud services library: checked and kept, used by nothing else.
class CloudServicesManager {
public:
    bool initialized = false;
    void Start();
};

class AnalyticsManager : public Engine::Component {
public:
    // Both adapters are present in this build; a test may drop one.
    std::unique_ptr<ProductAnalyticsManager> productAnalytics = std::make_unique<ProductAnalyticsManager>();
    std::unique_ptr<CloudServicesManager> cloudServices = std::make_unique<CloudServicesManager>();
    bool analyticsInitializing = false;
    Engine::Ref<ConsentManagerBase> consentManager;

    static AnalyticsManager* Current() { return _current.Get(); }
    static void SetCurrent(AnalyticsManager* manager) { _current.Reset(manager); }

    void Awake() override;
    void OnDestroy() override;

    // Starts analytics unless it is starting already or consent is still open.
    void InitAnalytics();
    bool IsActive() const { return productAnalytics && productAnalytics->active; }
    void EnableUninstallTracking() {}

    void LogXmlDataFailedDownloaded(const std::string& error);
    void LogItemStart(const std::string& collectionName, const std::string& itemName,
                      Struct::ItemType itemType, const std::string& place);
    void LogItemDone(int completedCount, const std::string& collectionName, const std::string& itemName);
    void LogItemUnlock(const std::string& collectionName, const std::string& itemName,
                       Struct::ItemType itemType, const std::string& place);
    void LogOnPreviewClick(const std::string& picName, Struct::ItemType picType, std::int32_t categoryId);
    void LogShared(const std::string& collectionName, const std::string& itemName);
    void LogBoosterUse(const std::string& collectionName, const std::string& itemName, float overallProgress,
                       int colorId, Struct::BoosterType type);
    void LogBoosterShopOpen(const std::string& fromWhere);
    // The text of the long-tap stopwatch and the real elapsed seconds.
    void LogLongtapUse(const std::string& useTime, double useSeconds);
    void LogProfileOpen();
    void LogOnAvatarSelected();
    void LogOnRestartClick();
    void LogClickOnRecommendApp();
    void LogOnStarsClick(int starsCount);
    void LogEventDialogWasShowed(Utils::EventDialogType type);
    void LogOnEventPreviewClick(Utils::EventDialogType type, const std::string& picName);
    void LogOnEventItemDone(Utils::EventDialogType type, const std::string& picName);

private:
    void Send(const std::string& event, const Engine::AnalyticsParams& params = {});
    void SetUserProperties();

    static inline Engine::Ref<AnalyticsManager> _current;
};

}  // namespace Vellumink::Core
