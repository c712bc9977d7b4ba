#include "src/menu/LoadingCircle.h"

#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

namespace Vellumink::Menu {

void LoadingCircle::Update() {
    auto* image = GetComponent<Engine::Image>();
    if (!image)
        return;
    Engine::RequestRedraw();  // it turns all the time it is shown
    _t = std::fmod(_t + Engine::Time::DeltaTime() / period, 2.0f);
    // The arc grows clockwise, then shrinks from its start; the start steps round the ring.
    image->type = Engine::Image::Type::Filled;
    image->fillMethod = Engine::Image::FillMethod::Radial360;
    image->fillClockwise = _t < 1;
    image->fillAmount = _t < 1 ? _t : 2 - _t;
    image->fillOrigin = static_cast<int>(Engine::Time::TimeSinceStart() / period) % 4;
}

}  // namespace Vellumink::Menu
