#pragma once
// CommonStrings: the names of the preference keys shared across the app, and the place
// names passed to analytics and to LoadColoring. BoosterType: the three boosters.

#include <cstdint>
#include <map>

namespace Vellumink::Struct {

enum class BoosterType : std::int32_t { Hint = 0, Brush = 1, Bomb = 2 };

struct CommonStrings {
    static constexpr const char* SoundKey = "SoundKey";
    static constexpr const char* VibroKey = "VibroKey";
    static constexpr const char* MusicKey = "MusicKey";
    static constexpr const char* NotificationsKey = "NotificationsKey";
    static constexpr const char* FirstSessionKey = "FirstSessionKey";
    static constexpr const char* BannerSizeKey = "BannerSizeKey";
    static constexpr const char* TutorialCompletedPic = "TutorialCompletedPic";
    static constexpr const char* NotFirstLaunchApp = "NotFirstLaunchApp";
    static constexpr const char* SessionIdKey = "SessionIdKey";
    static constexpr const char* RewardedWatchedKey = "RewardedWatchedKey";
    static constexpr const char* BoostersUsedKey = "BoostersUsedKey";
    static constexpr const char* PlayerName = "PlayerName";
    static constexpr const char* PathToFileAvatar = "PathToFileAvatar";
    static constexpr const char* DocsTimestampKey = "DocsTimestampKey";
    static constexpr const char* ConsentCompletionStatusKey = "ConsentCompletionStatusKey";
    static constexpr const char* WeeklyPicKey = "WeeklyPicKey";
    static constexpr const char* BoostersKey = "BoostersKey";
    static constexpr const char* CoinsKey = "CoinsKey";
    static constexpr const char* SearchBoosterButton = "SearchBoosterButton";
    static constexpr const char* SwitchModesButton = "SwitchModesButton";
    static constexpr const char* BombBoosterButton = "BombBoosterButton";

    // Place names.
    static constexpr const char* DailyPic = "DailyPic";
    static constexpr const char* PreviewInFinish = "PreviewInFinish";

    // Booster type to the key of its stock.
    static inline const std::map<BoosterType, const char*> BoostersKeys = {
        {BoosterType::Hint, SearchBoosterButton},
        {BoosterType::Brush, SwitchModesButton},
        {BoosterType::Bomb, BombBoosterButton},
    };

    // Defaults where a key is absent.
    static constexpr int SessionIdMax = 2147483645;
    static constexpr int BoosterStockWhenAdded = 5;
};

}  // namespace Vellumink::Struct
