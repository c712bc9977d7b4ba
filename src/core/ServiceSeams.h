#pragma once
// The seams of the service managers that later work brings (notifications, the review
// prompt). The data controller holds each as an optional reference and skips every call
// while it is empty.

#include <functional>

#include "engine/core/Component.h"

namespace Vellumink::Core {

class NotificationsManagerSeam : public Engine::Component {
public:
    // Asks for permission; calls back with the answer, or never when the platform gives none.
    virtual void RequestPermission(std::function<void(bool)> /*answer*/) {}
};

class ReviewRequesterSeam : public Engine::Component {};

}  // namespace Vellumink::Core
