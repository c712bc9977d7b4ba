#pragma once
// Multicast event: listeners are called in the order they were added. Adding or removing
// a listener while the event is being raised is safe; a listener removed during a raise
// is not called afterwards, one added is called from the next raise on.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

using ListenerId = std::uint64_t;

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    // `owner` lets a component remove all of its listeners at once.
    ListenerId Add(Handler handler, const void* owner = nullptr) {
        ListenerId id = ++_nextId;
        _listeners.push_back(std::make_shared<Listener>(Listener{id, owner, std::move(handler), true}));
        return id;
    }

    void Remove(ListenerId id) {
        std::erase_if(_listeners, [&](const auto& l) {
            if (l->id != id)
                return false;
            l->alive = false;
            return true;
        });
    }

    void RemoveOwner(const void* owner) {
        std::erase_if(_listeners, [&](const auto& l) {
            if (l->owner != owner)
                return false;
            l->alive = false;
            return true;
        });
    }

    void Clear() {
        for (auto& l : _listeners)
            l->alive = false;
        _listeners.clear();
    }

    bool Empty() const { return _listeners.empty(); }
    std::size_t Count() const { return _listeners.size(); }

    void Invoke(Args... args) const {
        // Walk a snapshot so listeners may change the list.
        auto snapshot = _listeners;
        for (const auto& l : snapshot) {
            if (l->alive)
                l->handler(args...);
        }
    }

private:
    struct Listener {
        ListenerId id;
        const void* owner;
        Handler handler;
        bool alive;
    };
    std::vector<std::shared_ptr<Listener>> _listeners;
    ListenerId _nextId = 0;
};

}  // namespace Engine
