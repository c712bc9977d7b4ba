#include "src/remote/SimpleInternetChecker.h"

#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"
#include "src/remote/RemoteUtils.h"
#include "src/struct/GameSessionData.h"

namespace Vellumink::Remote {

void SimpleInternetChecker::CheckInternetAccess() {
    // A probe being replaced must not write its older answer over the new one's.
    if (_probe)
        StopCoroutine(_probe);
    _probe = StartCoroutine(CheckInternetAccessCo());
}

Engine::Task<> SimpleInternetChecker::CheckInternetAccessCo() {
    AbortOnExit request{
        Engine::WebRequest::Get(JoinUrl(serverUrl, ProbePath), {.timeoutSeconds = double(timeout)})};
    auto op = co_await request.request;
    const auto& r = op.Result();
    if (!r.Ok()) {
        Struct::GameSessionData::isInternetAvailable = false;
        // No answer at all is being offline, an ordinary state; a server that answers the
        // probe with an error status is a fault of the server or of its address.
        if (r.status == 0)
            Engine::Log::Warning("No internet access ({}); the app uses what it has stored", r.error);
        else
            Engine::Log::Error("No internet access: the content server's probe {} failed: {}", r.url,
                               r.error);
    } else {
        Struct::GameSessionData::isInternetAvailable = true;
        Engine::Log::Info("Internet access is available");
    }
    onInternetChecked.Invoke();
}

}  // namespace Vellumink::Remote
