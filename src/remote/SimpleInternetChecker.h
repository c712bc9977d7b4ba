#pragma once
// SimpleInternetChecker: the connectivity probe. Asks the content server for
// "vellumink-data/internet_checker.txt" with a time limit and sets
// GameSessionData::isInternetAvailable: false on a network error, an HTTP error or a
// time-out, true otherwise. The probe uses the content server's own scheme (plain http for a
// local server), not always https.

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Vellumink::Remote {

class SimpleInternetChecker : public Engine::Component {
public:
    static constexpr const char* ProbePath = "vellumink-data/internet_checker.txt";

    std::int32_t timeout = 4;  // seconds
    std::string serverUrl;     // the content server, e.g. "http://127.0.0.1:8000/"
    static inline Engine::Event<> onInternetChecked;

    // Stops a probe under way and starts a new one.
    void CheckInternetAccess();
    // The probe itself; a caller may await it.
    Engine::Task<> CheckInternetAccessCo();

private:
    Engine::CoroutineId _probe = 0;
};

}  // namespace Vellumink::Remote
