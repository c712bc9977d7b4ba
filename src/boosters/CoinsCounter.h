#pragma once
// CoinsCounter: shows a coin balance as a decimal number. When it is enabled it shows the
// balance of the coin manager; it does not follow later changes by itself, so the code that
// changes the balance (a reward, a purchase) calls SetCount when its animation allows.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Text;
}

namespace Vellumink::Boosters {

class CoinsCounter : public Engine::Component {
public:
    Engine::Ref<Engine::Text> counterText;

    void OnEnable() override;
    void SetCount(int volume);
};

}  // namespace Vellumink::Boosters
