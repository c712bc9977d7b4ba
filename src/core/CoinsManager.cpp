/*
 * Keeps the coin balance in memory and in the preference store. Adding and spending both go
 * through StoredCount for the limits and then SaveCoins, which stores the value before it tells
 * listeners.
 */
#include "src/core/CoinsManager.h"

#include "engine/storage/Preferences.h"
#include "src/configs/GameConfig.h"
#include "src/core/GameManagerCore.h"
#include "src/struct/CommonStrings.h"
#include "src/struct/GameSessionData.h"
#include "src/base/StoredCount.h"

namespace Vellumink::Core {

using Struct::CommonStrings;
using Utils::StoredCount;

// Raises no event, so a listener that needs the starting balance must read it.
void CoinsManager::Init() {
    coins = StoredCount::Read(Engine::Preferences::Shared(), CommonStrings::CoinsKey, 0);
}

void CoinsManager::AddCoins(int value) {
    coins = StoredCount::Add(coins, value);
    SaveCoins();
}

void CoinsManager::SubtractCoins(int value) {
    coins = StoredCount::Add(coins, -value);
    SaveCoins();
}

void CoinsManager::SaveCoins() {
    Engine::Preferences::Shared().SetInt(CommonStrings::CoinsKey, coins);
    onCoinsChanged.Invoke(coins);
}

// Reports the outcome through the configuration's events and leaves the balance alone; without an
// active configuration nothing is raised.
void CoinsManager::BuyPictureForCoins() {
    auto* config = Configs::GameConfig::Active();
    if (!config)
        return;
    if (Struct::GameSessionData::isInternetAvailable)
        config->onBuyPictureForCoinsSuccess.Invoke();
    else
        config->onBuyPictureForCoinsFailed.Invoke();
}

CoinsManager* CoinsManager::Current() {
    auto* core = GameManagerCore::Instance();
    return core ? core->coinsManager.Get() : nullptr;
}

}  // namespace Vellumink::Core
