#pragma once
// BombBoosterButton: the bomb booster's stock and button. No part of the app chooses the bomb
// tool yet, so doBombAction is left to a scene that gives the bomb an effect; DoBomb uses a
// booster only when that action reports it did something.

#include <functional>

#include "engine/core/Math.h"
#include "src/boosters/BoosterButton.h"

namespace Vellumink::Boosters {

class BombBoosterButton : public BoosterButton {
public:
    std::function<void()> onBombComplete;
    std::function<bool(Engine::Vec3 worldPosition)> doBombAction;

    BombBoosterButton() { boosterType = Struct::BoosterType::Bomb; }
    void DoBomb(Engine::Vec3 worldPosition) {
        if (!doBombAction || !doBombAction(worldPosition))
            return;
        if (onBombComplete)
            onBombComplete();
        DecrementCounter();
    }
};

}  // namespace Vellumink::Boosters
