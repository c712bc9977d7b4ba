#pragma once
// ItemType: how a picture is offered; ColoringMode: the two ways of colouring.

#include <cstdint>
#include <string>
#include <string_view>

namespace Vellumink::Struct {

enum class ItemType : std::int32_t { Free = 0, Ads = 1, BySubscription = 2, Coins = 3 };

enum class ColoringMode : std::int32_t { None = 0, ByNumbers = 1, Free = 2 };

// The value name, exactly with case, or a decimal number taken as the value itself; any
// other text gives Free.
ItemType ParseItemType(std::string_view text);
// "Free", "Ads", "BySubscription", "Coins"; another value as its decimal number.
std::string ItemTypeName(ItemType type);

}  // namespace Vellumink::Struct
