#pragma once
// ConsentStatus and the consent manager as advertising and analytics see it: whether the
// user still has to accept the privacy documents in this run.

#include <cstdint>

#include "engine/core/Component.h"

namespace Vellumink::Core {

enum class ConsentStatus : std::int32_t {
    NotInitialized = 0,
    NoShowNeeded = 1,
    ShowNeeded = 2,
    ShowNeededWithUpdate = 3,
    InProcess = 4,
};

// True while the status keeps advertising and analytics from starting.
inline bool ConsentBlocksStart(ConsentStatus status) {
    return status == ConsentStatus::NotInitialized || status == ConsentStatus::InProcess ||
           status == ConsentStatus::ShowNeeded || status == ConsentStatus::ShowNeededWithUpdate;
}

class ConsentManagerBase : public Engine::Component {
public:
    virtual ConsentStatus Status() const { return ConsentStatus::NoShowNeeded; }
    virtual void CheckConsent() {}
    virtual void ShowConsentDialogIfNeeded() {}
    virtual bool IsConsentDialogActive() const { return false; }
};

}  // namespace Vellumink::Core
