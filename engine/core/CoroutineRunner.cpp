/*
 * Keeps started coroutines in a list and resumes each one when its wait is over. Start takes over
 * the task's frame, links it to a heap-allocated root and runs it to its first wait; each wait
 * then goes through BeginWait, which records in that root what to resume and when. Step and
 * StepEndOfFrame read those records once per frame and call Resume. Frames must not be freed while
 * a sequence is executing, so stops made then only set a flag, and Purge frees and erases the
 * entries once nothing runs.
 */
#include "engine/core/CoroutineRunner.h"

#include <algorithm>
#include <cassert>
#include <limits>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace Engine {

namespace detail {

// `h` is the innermost suspended frame, so a resume continues deep inside nested tasks without
// passing through the outer ones. The root reaches nested tasks when they are awaited; the
// outermost gets it in Start.
void BeginWait(CoroutineRoot* root, std::coroutine_handle<> h, WaitKind kind, double seconds,
               std::function<bool()> until) {
    assert(root && "A wait was awaited outside a started sequence: start it with StartCoroutine");
    const Time& time = World::Current().GetTime();
    root->resume = h;
    root->wait = kind;
    root->waitFrame = time.frameCount;
    root->resumeAt = time.time + seconds;
    root->until = std::move(until);
}

}  // namespace detail

namespace {
// Frame times accumulate in double and durations often come as floats (0.18f): a wait
// due "now" must not slip a frame on rounding.
constexpr double TimeEpsilon = 1e-6;
}  // namespace

CoroutineRunner::~CoroutineRunner() {
    for (auto& e : _entries)
        Destroy(e);
}

CoroutineId CoroutineRunner::Start(Component& owner, Task<> task) {
    if (!task.Valid())
        return 0;
    // The body has not run yet, because tasks start suspended; returning here destroys the task
    // unexecuted.
    if (!owner.GetSceneObject().ActiveInScene()) {
        Log::Warning("StartCoroutine: '{}' is inactive, the sequence was not started", owner.Name());
        return 0;
    }
    auto handle = task.Release();
    Entry e;
    e.root = std::make_unique<detail::CoroutineRoot>();
    // Ids begin at 1, which leaves 0 free to mean that nothing was started.
    e.root->id = ++_nextId;
    e.root->resume = handle;
    // Must be set before the first resume, since BeginWait takes the root from the promise.
    handle.promise().root = e.root.get();
    e.outer = handle;
    e.owner.Reset(&owner);
    e.ownerKey = &owner;
    CoroutineId id = e.root->id;
    _entries.push_back(std::move(e));
    // A sequence runs at once up to its first wait.
    Resume(_entries.back());
    return id;
}

void CoroutineRunner::Resume(Entry& entry) {
    detail::CoroutineRoot* root = entry.root.get();
    const Component* ownerKey = entry.ownerKey;
    // Copied because the entry may move and the component may be destroyed while the sequence
    // runs; the log below needs to tell which.
    Ref<Component> owner = entry.owner;
    root->wait = detail::WaitKind::None;
    detail::CoroutineRoot* previous = _running;
    _running = root;
    ++_depth;
    // `entry` may move while the sequence runs (it can start others): only `root` is stable.
    root->resume.resume();
    --_depth;
    _running = previous;
    // Only exceptions that no awaiting task caught arrive here, as an inner task's exception is
    // first rethrown in its parent.
    if (root->done && root->error) {
        try {
            std::rethrow_exception(root->error);
        } catch (const std::exception& ex) {
            Log::Error("A sequence of '{}' threw: {}", owner ? owner->Name() : std::string("(destroyed)"),
                       ex.what());
        } catch (...) {
            Log::Error("A sequence of '{}' threw", owner ? owner->Name() : std::string("(destroyed)"));
        }
        root->error = nullptr;
    }
    (void)ownerKey;
}

void CoroutineRunner::Destroy(Entry& e) {
    if (e.outer) {
        // Destroying the outer frame also destroys the Task objects it holds, and with them the
        // nested frames.
        e.outer.destroy();
        e.outer = nullptr;
    }
    e.root->stopRequested = true;
}

void CoroutineRunner::Stop(CoroutineId id) {
    for (auto& e : _entries) {
        if (e.root->id != id)
            continue;
        if (_depth > 0) {
            // It may be on the running chain: destroy its frames once the chain unwinds.
            e.root->stopRequested = true;
        } else {
            Destroy(e);
        }
        return;
    }
}

void CoroutineRunner::StopAll(const Component& owner) {
    for (auto& e : _entries) {
        // Compares the raw address, which still matches when the Ref already reads empty.
        if (e.ownerKey == &owner && !e.root->stopRequested) {
            if (_depth > 0) {
                e.root->stopRequested = true;
            } else {
                Destroy(e);
            }
        }
    }
}

bool CoroutineRunner::IsRunning(CoroutineId id) const {
    for (const auto& e : _entries) {
        if (e.root->id == id)
            return !e.root->done && !e.root->stopRequested;
    }
    return false;
}

int CoroutineRunner::Count() const {
    int n = 0;
    for (const auto& e : _entries)
        n += (!e.root->done && !e.root->stopRequested) ? 1 : 0;
    return n;
}

double CoroutineRunner::SecondsUntilNextResume() const {
    double due = std::numeric_limits<double>::infinity();
    for (const auto& e : _entries) {
        const detail::CoroutineRoot& root = *e.root;
        if (root.done || root.stopRequested)
            continue;
        switch (root.wait) {
            case detail::WaitKind::Seconds:
                // Uses the same tolerance as Step: with resumeAt 2.5 and time 2.0 the result is
                // 0.499999.
                due = std::min(due, std::max(0.0, root.resumeAt - TimeEpsilon - _time.time));
                break;
            case detail::WaitKind::None:
                break;
            default:
                return 0;
        }
    }
    return due;
}

void CoroutineRunner::Step() {
    const std::uint64_t frame = _time.frameCount;
    const double now = _time.time;
    // Resumed sequences may append entries; those wait for the next pass. Only Purge erases, so
    // indexes below n stay valid.
    const std::size_t n = _entries.size();
    for (std::size_t i = 0; i < n; ++i) {
        detail::CoroutineRoot* root = _entries[i].root.get();
        if (root->done || root->stopRequested)
            continue;
        if (!_entries[i].owner) {
            root->stopRequested = true;
            continue;
        }
        bool ready = false;
        switch (root->wait) {
            case detail::WaitKind::NextFrame:
                ready = frame > root->waitFrame;
                break;
            case detail::WaitKind::Seconds:
                // The frame test makes even a wait of 0 seconds last until the next frame.
                ready = frame > root->waitFrame && now >= root->resumeAt - TimeEpsilon;
                break;
            case detail::WaitKind::Until:
                if (frame > root->waitFrame) {
                    try {
                        ready = root->until();
                    } catch (const std::exception& ex) {
                        Log::Error("A wait condition of '{}' threw: {}", _entries[i].owner->Name(),
                                   ex.what());
                        // A condition that threw ends its sequence, so it is not evaluated again
                        // each frame.
                        root->stopRequested = true;
                    }
                }
                break;
            case detail::WaitKind::EndOfFrame:
            case detail::WaitKind::None:
                break;
        }
        if (ready)
            Resume(_entries[i]);
    }
    Purge();
}

void CoroutineRunner::StepEndOfFrame() {
    const std::uint64_t frame = _time.frameCount;
    const std::size_t n = _entries.size();
    for (std::size_t i = 0; i < n; ++i) {
        detail::CoroutineRoot* root = _entries[i].root.get();
        if (root->done || root->stopRequested || root->wait != detail::WaitKind::EndOfFrame)
            continue;
        // Unlike in Step, a wait begun in this very frame qualifies.
        if (root->waitFrame > frame)
            continue;
        if (!_entries[i].owner) {
            root->stopRequested = true;
            continue;
        }
        Resume(_entries[i]);
    }
    Purge();
}

void CoroutineRunner::Purge() {
    if (_depth > 0)
        return;
    for (auto& e : _entries) {
        if (e.root->done || e.root->stopRequested)
            Destroy(e);
    }
    // An empty outer handle marks a freed entry, including those that Stop destroyed between
    // steps.
    std::erase_if(_entries, [](const Entry& e) { return !e.outer; });
}

}  // namespace Engine
