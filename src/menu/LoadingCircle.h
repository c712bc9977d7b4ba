#pragma once
// LoadingCircle: a ring that fills and empties while it turns, shown while content loads.

#include "engine/core/Component.h"

namespace Vellumink::Menu {

class LoadingCircle : public Engine::Component {
public:
    float period = 1.2f;  // seconds for one fill and one empty

    void Update() override;

private:
    float _t = 0;
};

}  // namespace Vellumink::Menu
