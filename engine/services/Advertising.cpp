/*
 * Counts and records each rewarded request, then grants the reward before returning.
 */
#include "engine/services/Advertising.h"

#include "engine/core/Application.h"
#include "engine/services/ServicesFolder.h"

namespace Engine {

Advertising& Advertising::Current() {
    return Application::Current().Use<Advertising>();
}

void Advertising::ShowRewarded(const std::string& place, const std::function<void(bool)>& onReward) {
    ++_rewarded;
    AppendJsonLine("ads.jsonl", {{"action", "rewarded"}, {"place", place}});
    // The callback may be empty; the request is still counted and recorded.
    if (onReward)
        onReward(true);
}

}  // namespace Engine
