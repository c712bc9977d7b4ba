#pragma once
// Advertising. The app shows no banner and no interstitial; a rewarded video is granted at
// once. Requests are recorded in <data>/ads.jsonl.

#include <functional>
#include <string>

namespace Engine {

class Application;

class Advertising {
public:
    explicit Advertising(Application&) {}
    static Advertising& Current();

    // Calls onReward(true) at once.
    void ShowRewarded(const std::string& place, const std::function<void(bool)>& onReward);
    bool IsRewardedReady() const { return true; }
    int RewardedCount() const { return _rewarded; }

private:
    int _rewarded = 0;
};

}  // namespace Engine
