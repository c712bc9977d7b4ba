#pragma once
// CoroutineRunner: owns every started sequence and steps their waits once per frame.

#include <memory>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"

namespace Engine {

class Component;
class Time;

class CoroutineRunner {
public:
    explicit CoroutineRunner(const Time& time) : _time(time) {}
    ~CoroutineRunner();

    CoroutineId Start(Component& owner, Task<> task);
    void Stop(CoroutineId id);
    void StopAll(const Component& owner);
    bool IsRunning(CoroutineId id) const;
    int Count() const;

    // Seconds until a sequence is next due: 0 when one waits for a frame, the end of a frame
    // or a condition (checked every frame); infinity when none waits.
    double SecondsUntilNextResume() const;

    // Resumes every sequence whose wait (next frame, seconds, until) is over.
    void Step();
    // Resumes every sequence waiting for the end of this frame.
    void StepEndOfFrame();

private:
    struct Entry {
        std::unique_ptr<detail::CoroutineRoot> root;
        std::coroutine_handle<> outer;
        Ref<Component> owner;
        const Component* ownerKey = nullptr;
    };

    void Resume(Entry& e);
    void Purge();
    void Destroy(Entry& e);

    const Time& _time;
    std::vector<Entry> _entries;
    CoroutineId _nextId = 0;
    detail::CoroutineRoot* _running = nullptr;
    int _depth = 0;
};

}  // namespace Engine
