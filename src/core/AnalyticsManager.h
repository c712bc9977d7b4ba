#pragma once
// AnalyticsManager: the door to product analytics. The shell creates it when the start
// scene has none and initialises it; the events themselves come with the analytics work.

#include "engine/core/Component.h"

namespace Vellumink::Core {

class AnalyticsManager : public Engine::Component {
public:
    bool isInitialized = false;

    virtual void InitAnalytics();
    virtual void EnableUninstallTracking() {}
};

}  // namespace Vellumink::Core
