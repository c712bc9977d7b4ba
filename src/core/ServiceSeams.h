#pragma once
// The seams of the service managers that later work brings (advertising, consent,
// notifications, music, sounds and vibration, the review prompt). The data controller holds
// each as an optional reference and skips every call while it is empty; the real managers
// derive from these and wrap engine/services and engine/audio.

#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace Vellumink::Core {

class AdsManagerSeam : public Engine::Component {
public:
    virtual void InitializeAds() {}
    virtual void TryShowInterstitial() {}
    virtual void OnAppPause(bool /*paused*/) {}
};

enum class ConsentStatus { Unknown = 0, NoShowNeeded = 1, ShowNeeded = 2 };

class ConsentManagerSeam : public Engine::Component {
public:
    virtual void CheckConsent() {}
    virtual void ShowConsentDialogIfNeeded() {}
    virtual ConsentStatus Status() const { return ConsentStatus::NoShowNeeded; }
};

class NotificationsManagerSeam : public Engine::Component {
public:
    // Asks for permission; calls back with the answer, or never when the platform gives none.
    virtual void RequestPermission(std::function<void(bool)> /*answer*/) {}
};

class MusicManagerSeam : public Engine::Component {
public:
    virtual void PlayMusicClipIfNeeded() {}
};

class SoundsVibroManagerSeam : public Engine::Component {
public:
    virtual void InitSoundConfig() {}
};

class ReviewRequesterSeam : public Engine::Component {};

}  // namespace Vellumink::Core
