#pragma once
// Local notifications: while the app is in the background it keeps up to two scheduled — a
// daily reminder at noon and a same-day nudge in the afternoon or evening — and cancels them
// when it comes back. Notification is the platform base; NotificationAndroid schedules on the
// two channels through the services module (a JSON-lines file in the data folder on a
// desktop). NotificationsManager forwards to the current implementation and follows the
// app's pause and resume.

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/services/Notifications.h"
#include "src/base/DateTime.h"

namespace Vellumink::Core {

enum class NotifType : std::int32_t { FirstLaunch = 1, FirstColoring = 2, Relax = 3 };

class Notification {
public:
    std::int32_t hourToShowFirstLaunch = 12;
    std::int32_t hourToShowFirstColoring = 15;
    std::int32_t hourToShowRelax = 18;
    std::int32_t maxHourToShow = 20;

    virtual ~Notification() = default;
    virtual void SendNotifications() {}
    virtual void UpdateState(bool /*on*/) {}
    virtual void RemovePreviousNotifications() {}
    virtual void OnNotificationToggleClick(std::function<void()> actionAuthorized,
                                           std::function<void()> actionDeclined);
    // On this platform no permission is asked: nothing is answered.
    virtual void RequestAuthorization(std::function<void(bool)> /*setState*/) {}
};

class NotificationAndroid : public Notification {
public:
    static constexpr const char* OldIdKey = "NOTIF_IDENTIFIER";
    static constexpr const char* Channel1IdKey = "NOTIF_IDENTIFIER_CHANNEL_1";
    static constexpr const char* Channel2IdKey = "NOTIF_IDENTIFIER_CHANNEL_2";
    static constexpr const char* Channel1 = "channel_1";
    static constexpr const char* Channel2 = "channel_2";

    // Whether the daily coins-for-colouring offer is still open today.
    std::function<bool()> coinsForColoringOpen;

    // Registers the channels, then cancels what an earlier run left scheduled.
    void Start();
    void SendNotifications() override;
    void UpdateState(bool on) override;
    void RemovePreviousNotifications() override;

    // The notification of a type as it would be scheduled now.
    Engine::LocalNotification ConfigureNotification(NotifType type) const;

private:
    void Schedule(NotifType type, const char* channel, const char* idKey);
};

class NotificationsManager : public Engine::Component {
public:
    std::unique_ptr<NotificationAndroid> notificationAndroid = std::make_unique<NotificationAndroid>();
    Notification* currentNotification = nullptr;

    static NotificationsManager* Current() { return _current.Get(); }
    static void SetCurrent(NotificationsManager* manager) { _current.Reset(manager); }

    void Awake() override;
    void Start() override;
    // Background: schedule; foreground: cancel.
    void OnApplicationPause(bool paused) override;

    void UpdateState(bool on);
    void OnNotificationsToggleClick(std::function<void()> actionAuthorized,
                                    std::function<void()> actionDeclined);
    // Finishes after one frame without calling setState on this platform.
    void RequestAuthorization(std::function<void(bool)> setState);

private:
    Engine::Task<> RequestAuthorizationTask(std::function<void(bool)> setState);

    static inline Engine::Ref<NotificationsManager> _current;
};

// Seconds since the Unix epoch of a local date-time, as the notification service takes it.
std::int64_t EpochSeconds(const Utils::DateTime& local);

}  // namespace Vellumink::Core
