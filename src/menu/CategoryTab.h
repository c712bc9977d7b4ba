#pragma once
// CategoryTab: one tab of the tab strip — its background, title and button; its index is
// the index of its page. An event tab knows its period.

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "src/base/DateTime.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Vellumink::Menu {

class CategoryTab : public Engine::Component {
public:
    Engine::Ref<Engine::Image> back;
    Engine::Ref<Engine::Text> title;
    std::int32_t index = 0;
    Engine::Ref<Engine::Button> button;
    std::string xmlTitle;
    bool isEvent = false;
    Utils::DateTime startDate;
    Utils::DateTime endDate;
    bool isActive = false;

    // Now is at or after the start and at or before the end.
    bool isEventHappening() const;
};

}  // namespace Vellumink::Menu
