#pragma once
// Local notifications with channels. On a desktop every call is a JSON line in
// <data>/notifications.jsonl ({"action": "schedule", "id": …}).

#include <cstdint>
#include <map>
#include <string>

namespace Engine {

class Application;

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 3;
};

struct LocalNotification {
    int id = 0;
    std::string channel;
    std::string title;
    std::string text;
    std::int64_t fireTime = 0;       // seconds since the Unix epoch, local clock
    std::int64_t repeatSeconds = 0;  // 0: fires once
    std::string smallIcon;
    std::string largeIcon;
};

class Notifications {
public:
    explicit Notifications(Application&) {}
    static Notifications& Current();

    void RegisterChannel(const NotificationChannel& channel);
    bool HasChannel(const std::string& id) const { return _channels.count(id) != 0; }
    // A notification on an unknown channel is refused with a warning.
    bool Schedule(const LocalNotification& n);
    void Cancel(int id);
    void CancelAll();
    int ScheduledCount() const { return static_cast<int>(_scheduled.size()); }
    const std::map<int, LocalNotification>& Scheduled() const { return _scheduled; }

private:
    std::map<std::string, NotificationChannel> _channels;
    std::map<int, LocalNotification> _scheduled;
};

}  // namespace Engine
