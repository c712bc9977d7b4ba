/*
 * Swaps scheduled notifications in and out as the app pauses and resumes. On pause the manager has
 * the current implementation cancel what is stored, then build and schedule new ones; on resume it
 * only cancels. The link between the two is the id that Schedule saves in the preferences under
 * one key per channel, so even a later run can cancel what this one left. The game config's switch
 * is read before sending, and its change callback removes pending notifications when it goes off.
 */
#include "src/services/NotificationsManager.h"

#include "engine/core/Log.h"
#include "engine/services/Localization.h"
#include "engine/storage/Preferences.h"
#include "src/configs/GameConfig.h"
#include "src/utils/MenuUtils.h"

namespace Vellumink::Core {

using Utils::DateTime;

namespace {

Engine::Preferences& Prefs() {
    return Engine::Preferences::Shared();
}

bool NotificationsOn() {
    const auto* config = Configs::GameConfig::Active();
    // With no active config notifications count as on, while the testing mode below counts as off.
    return config ? config->NotificationsOn() : true;
}

bool TestingNotifications() {
    const auto* config = Configs::GameConfig::Active();
    return config && config->isTestingNotifications;
}

DateTime TodayAt(int hour) {
    DateTime t = DateTime::Today();
    t.hour = hour;
    return t;
}

// Ids handed out in this run; an earlier run's ids are only cancelled.
int NextId() {
    // The seed comes from the clock, so runs started at different seconds get different ranges: a
    // remainder of 123 gives 12300 and a first id of 12301. The largest seed, 9999900, fits an
    // int.
    static int next = static_cast<int>(EpochSeconds(DateTime::Now()) % 100000) * 100;
    return ++next;
}

std::string Text(const char* key) {
    return Engine::Localization::Current().Get(key);
}

}  // namespace

std::int64_t EpochSeconds(const DateTime& local) {
    // No time zone offset is applied: local midnight on 2 January 1970 gives 86400 wherever the
    // device is.
    static const std::int64_t Epoch = DateTime{1970, 1, 1, 0, 0, 0}.TotalSeconds();
    return local.TotalSeconds() - Epoch;
}

void Notification::OnNotificationToggleClick(std::function<void()> actionAuthorized,
                                             std::function<void()> actionDeclined) {
    // Only reads the switch and does not change it. When it is off, pending notifications are
    // cancelled before the declined callback runs.
    if (NotificationsOn()) {
        if (actionAuthorized)
            actionAuthorized();
        return;
    }
    RemovePreviousNotifications();
    if (actionDeclined)
        actionDeclined();
}

void NotificationAndroid::Start() {
    auto& service = Engine::Notifications::Current();
    for (const char* id : {Channel1, Channel2})
        service.RegisterChannel({id, id, "Generic notifications", 4});
    RemovePreviousNotifications();
}

void NotificationAndroid::SendNotifications() {
    // Runs before the switch is checked, so nothing stays pending when notifications are off. It
    // must also precede Schedule, which overwrites the stored ids and would leave the old
    // notifications impossible to cancel.
    RemovePreviousNotifications();
    if (!NotificationsOn())
        return;
    Schedule(NotifType::FirstLaunch, Channel1, Channel1IdKey);
    // The daily reminder fires tomorrow and is scheduled at any hour; the second one fires today,
    // so from maxHourToShow on there is no slot left for it.
    if (DateTime::Now().hour >= maxHourToShow)
        return;
    // A callback that has been set takes the place of the MenuUtils check.
    bool coinsOpen = coinsForColoringOpen
                         ? coinsForColoringOpen()
                         : Utils::MenuUtils::ShouldShowGetCoinsDialog("GetCoinsForColoringKey");
    Schedule(coinsOpen ? NotifType::FirstColoring : NotifType::Relax, Channel2, Channel2IdKey);
}

void NotificationAndroid::Schedule(NotifType type, const char* channel, const char* idKey) {
    auto& service = Engine::Notifications::Current();
    if (!service.HasChannel(channel))
        service.RegisterChannel({channel, channel, "Generic notifications", 4});
    Engine::LocalNotification n = ConfigureNotification(type);
    n.id = NextId();
    n.channel = channel;
    // Turns the epoch seconds back into a date for the log line only.
    DateTime fire = DateTime::FromTotalSeconds(n.fireTime + DateTime{1970, 1, 1, 0, 0, 0}.TotalSeconds());
    Engine::Log::Warning("[Notif] Send notification - {}", fire.ToText());
    // The id is stored only when the service accepted the notification, so each stored id stands
    // for something to cancel.
    if (service.Schedule(n))
        Prefs().SetInt(idKey, n.id);
}

Engine::LocalNotification NotificationAndroid::ConfigureNotification(NotifType type) const {
    DateTime now = DateTime::Now();
    // Compares whole hours and needs a later one: at 14:59 hour 15 is still ahead, at 15:00 it no
    // longer is.
    auto ahead = [&](int hour) { return hour - now.hour > 0; };
    Engine::LocalNotification n;
    n.smallIcon = "icon_small";
    n.largeIcon = "icon_large";
    DateTime fire;
    switch (type) {
        case NotifType::FirstLaunch: {
            // The first firing is tomorrow even when today's hour has not come yet, so a user who
            // returns before then never sees it.
            fire = TodayAt(hourToShowFirstLaunch).AddDays(1);
            n.repeatSeconds = 24 * 3600;
            n.title = Text("Notification/FirstLaunch/Title") + " 🪙";
            n.text = Text("Notification/FirstLaunch/MainText");
            break;
        }
        case NotifType::FirstColoring: {
            // With the default hours, leaving at 14 gives 15, at 16 gives 18, and at 18 or 19
            // gives 20. The caller has to rule out maxHourToShow and later, as the last choice
            // would then not lie ahead.
            int hour = ahead(hourToShowFirstColoring) ? hourToShowFirstColoring
                       : ahead(hourToShowRelax)       ? hourToShowRelax
                                                      : maxHourToShow;
            fire = TodayAt(hour);
            n.title = Text("Notification/FirstColoring/Title") + " 🪙";
            n.text = Text("Notification/FirstColoring/MainText");
            break;
        }
        case NotifType::Relax: {
            fire = TodayAt(ahead(hourToShowRelax) ? hourToShowRelax : maxHourToShow);
            n.title = Text("Notification/Relax/Title") + " 🧘";
            n.text = Text("Notification/Relax/MainText") + " 🏞";
            break;
        }
    }
    // Testing replaces the times but keeps the texts: the daily reminder comes after 120 seconds
    // and repeats every 180, the others come once after 60.
    if (TestingNotifications()) {
        bool daily = type == NotifType::FirstLaunch;
        fire = now.AddSeconds(daily ? 120 : 60);
        n.repeatSeconds = daily ? 180 : 0;
    }
    n.fireTime = EpochSeconds(fire);
    return n;
}

void NotificationAndroid::UpdateState(bool on) {
    // Switching on schedules nothing here; the next pause does.
    if (!on)
        RemovePreviousNotifications();
}

void NotificationAndroid::RemovePreviousNotifications() {
    // Schedule never writes OldIdKey, but an id found under it is cancelled as well. Deleting each
    // key after its cancel makes repeated calls harmless.
    for (const char* key : {OldIdKey, Channel1IdKey, Channel2IdKey}) {
        if (!Prefs().HasKey(key))
            continue;
        Engine::Notifications::Current().Cancel(Prefs().GetInt(key));
        Prefs().DeleteKey(key);
    }
}

void NotificationsManager::Awake() {
    // A plain pointer into the object notificationAndroid owns; replacing that object later means
    // setting this again.
    currentNotification = notificationAndroid.get();
    if (auto* config = Configs::GameConfig::Active()) {
        Engine::Ref<NotificationsManager> self(this);
        // The config may keep this callback after the manager is gone; the Ref then turns the call
        // into a no-op.
        config->notificationsStateChanged = [self](bool on) {
            if (self)
                self->UpdateState(on);
        };
    }
}

void NotificationsManager::Start() {
    if (notificationAndroid)
        notificationAndroid->Start();
}

void NotificationsManager::OnApplicationPause(bool paused) {
    if (!currentNotification)
        return;
    if (paused) {
        currentNotification->SendNotifications();
    } else {
        // The notification that brought the app back is not used.
        currentNotification->RemovePreviousNotifications();
    }
}

void NotificationsManager::UpdateState(bool on) {
    if (currentNotification)
        currentNotification->UpdateState(on);
}

void NotificationsManager::OnNotificationsToggleClick(std::function<void()> actionAuthorized,
                                                      std::function<void()> actionDeclined) {
    if (currentNotification)
        currentNotification->OnNotificationToggleClick(std::move(actionAuthorized),
                                                       std::move(actionDeclined));
}

void NotificationsManager::RequestAuthorization(std::function<void(bool)> setState) {
    StartCoroutine(RequestAuthorizationTask(std::move(setState)));
}

Engine::Task<> NotificationsManager::RequestAuthorizationTask(std::function<void(bool)> setState) {
    co_await Engine::NextFrame{};
    // Checked after the frame's wait, so it sees the implementation that is current by then.
    if (currentNotification)
        currentNotification->RequestAuthorization(std::move(setState));
}

}  // namespace Vellumink::Core
