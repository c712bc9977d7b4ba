#pragma once
// TimerManager: the time left until midnight as "hh:mm:ss", updated once a second; when
// midnight passes it starts again from now and raises onDayChange.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "src/base/DateTime.h"

namespace Engine {
class Text;
}

namespace Vellumink::Menu {

class TimerManager : public Engine::Component {
public:
    Engine::Ref<Engine::Text> timerText;
    Engine::Event<> onDayChange;

    // "hh:mm:ss" of a span of seconds (hours not limited to two digits).
    static std::string Format(long long seconds);
    const std::string& Shown() const { return _shown; }

    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    void Reset();
    void Show(long long seconds);

    Utils::DateTime _setAt;
    Utils::DateTime _midnight;
    double _counted = 0;
    double _countedAtUpdate = 0;
    std::string _shown;
};

}  // namespace Vellumink::Menu
