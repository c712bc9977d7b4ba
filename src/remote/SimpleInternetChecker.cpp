#include "src/remote/SimpleInternetChecker.h"

#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"
#include "src/remote/RemoteUtils.h"
#include "src/struct/GameSessionData.h"

namespace Vellumink::Remote {

void SimpleInternetChecker::CheckInternetAccess() {
    if (_probe)
        StopCoroutine(_probe);
    _probe = StartCoroutine(CheckInternetAccessCo());
}

Engine::Task<> SimpleInternetChecker::CheckInternetAccessCo() {
    AbortOnExit request{
        Engine::WebRequest::Get(JoinUrl(serverUrl, ProbePath), {.timeoutSeconds = double(timeout)})};
    auto op = co_await request.request;
    if (!op.Result().Ok()) {
        Struct::GameSessionData::isInternetAvailable = false;
        Engine::Log::Error("No internet access");
    } else {
        Struct::GameSessionData::isInternetAvailable = true;
        Engine::Log::Info("Internet access is available");
    }
    onInternetChecked.Invoke();
}

}  // namespace Vellumink::Remote
