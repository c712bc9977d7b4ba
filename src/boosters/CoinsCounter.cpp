/*
 * Both ways of showing a balance end in SetCount; without a coin manager or a bound text the
 * display stays as it was.
 */
#include "src/boosters/CoinsCounter.h"

#include <string>

#include "engine/ui/Text.h"
#include "src/core/CoinsManager.h"

namespace Vellumink::Boosters {

void CoinsCounter::OnEnable() {
    if (auto* coins = Core::CoinsManager::Current())
        SetCount(coins->GetCoins());
}

void CoinsCounter::SetCount(int volume) {
    if (auto* text = counterText.Get())
        text->text = std::to_string(volume);
}

}  // namespace Vellumink::Boosters
