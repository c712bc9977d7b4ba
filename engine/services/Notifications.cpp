/*
 * Keeps the registered channels and the scheduled notifications in memory and appends each
 * accepted call to a JSON-lines record. A channel must be registered before a notification can be
 * scheduled on it. Nothing here fires a notification, so an entry stays scheduled until it is
 * cancelled.
 */
#include "engine/services/Notifications.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/services/ServicesFolder.h"

namespace Engine {

namespace {
constexpr const char* File = "notifications.jsonl";
}

Notifications& Notifications::Current() {
    return Application::Current().Use<Notifications>();
}

void Notifications::RegisterChannel(const NotificationChannel& c) {
    // Registering an id again replaces the channel.
    _channels[c.id] = c;
    AppendJsonLine(File, {{"action", "channel"},
                          {"id", c.id},
                          {"name", c.name},
                          {"description", c.description},
                          {"importance", c.importance}});
}

bool Notifications::Schedule(const LocalNotification& n) {
    if (!HasChannel(n.channel)) {
        Log::Warning("Notifications: channel '{}' is not registered; notification {} dropped", n.channel,
                     n.id);
        return false;
    }
    // An id already scheduled is replaced, so the count does not grow. The icons are kept here but
    // not written to the record.
    _scheduled[n.id] = n;
    AppendJsonLine(File, {{"action", "schedule"},
                          {"id", n.id},
                          {"channel", n.channel},
                          {"title", n.title},
                          {"text", n.text},
                          {"fireTime", n.fireTime},
                          {"repeatSeconds", n.repeatSeconds}});
    return true;
}

void Notifications::Cancel(int id) {
    // An unknown id changes nothing in the map, yet the request is still recorded.
    _scheduled.erase(id);
    AppendJsonLine(File, {{"action", "cancel"}, {"id", id}});
}

void Notifications::CancelAll() {
    _scheduled.clear();
    AppendJsonLine(File, {{"action", "cancelAll"}});
}

}  // namespace Engine
