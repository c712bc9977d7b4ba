#pragma once
// GameManager: the app data controller. At wake-up it reads the configuration and counts
// the session; at start it makes the managers, loads the menu scene additively, starts the
// catalogue download and shows the transition cover. Once the tags download is over the
// loader hands over to the three reading steps — tags, data (with the saved data),
// configuration — each raising its event and then setting its flag in GameSessionData.
// It also chooses the pictures offered after a finished one and a recommended list.

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "src/common/HorizontalAlign.h"
#include "src/core/GameManagerWithData.h"
#include "src/remote/RemoteDataUpdater.h"
#include "src/remote/SimpleInternetChecker.h"
#include "src/remote/XmlLoader.h"
#include "src/services/RateUsUtils.h"
#include "src/struct/Categories.h"

namespace Vellumink::Core {

class GameManager : public GameManagerWithData<Struct::Categories> {
public:
    Engine::Ref<Remote::XmlLoader> xmlLoader;
    Engine::Ref<Remote::RemoteDataUpdater> remoteDataUpdater;
    Engine::Ref<ReviewRequester> reviewRequester;
    Engine::Ref<Remote::SimpleInternetChecker> internetChecker;
    Engine::Event<> onDataDeserialized;
    Engine::Event<> onTagsDeserialized;
    Engine::Event<> onConfigDeserialized;
    std::vector<std::shared_ptr<Struct::XmlItem>> enabledRandomItems;
    std::vector<std::shared_ptr<Struct::XmlItem>> recommendItems;
    Engine::Ref<Common::HiddingScreen> hiddingScreen;

    // The live controller; null when there is none.
    static GameManager* Instance();

    void Start() override;
    void OnApplicationPause(bool paused) override;

    void LoadMenuScene();
    void LoadLocalItemsData() override;
    void LoadSavedData() override;
    std::vector<Struct::ItemToSave> GetNextItems(std::int32_t currentCollectionId,
                                                 const std::string& currentItemName) override;
    // The candidates of GetNextItems; empty when there are none.
    std::vector<std::shared_ptr<Struct::XmlItem>> FindRandomNotMatchingItems(
        std::int32_t collectionId, const std::string& itemName) const;
    std::vector<std::shared_ptr<Struct::XmlItem>> GetRecommendItems();
    void TryShowConsentDialog();
    bool hasUpdate() const;

    // The menu's restart of the catalogue loading: the three flags go back to false, then the
    // loader runs again (its documents are downloaded once per run, so this rereads the cache).
    void ReloadCatalogue();

    // Random numbers in [0, 1] for the choices; seeded for tests.
    void SetRandomSeed(std::uint32_t seed) { _random.seed(seed); }
    void SetRandomSource(std::function<float()> source) { _randomSource = std::move(source); }

protected:
    void OnSingletonAwake() override;

private:
    Engine::Task<> TagsStep(int pass);
    Engine::Task<> DataStep(int pass);
    Engine::Task<> ConfigsStep();
    float Random01();
    // The candidate with the smallest random number among those that pass; null for none.
    template <class Pred>
    std::shared_ptr<Struct::XmlItem> Pick(const std::vector<std::shared_ptr<Struct::XmlItem>>& from,
                                          Pred pred);

    std::mt19937 _random{std::random_device{}()};
    std::function<float()> _randomSource;
    int _pass = 0;
    int _tagsStoredPass = 0;
};

}  // namespace Vellumink::Core
