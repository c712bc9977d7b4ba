/*
 * Fetches the promotion list and single images in coroutines and hands the results to callbacks.
 * The list is kept in promoStruct after a successful load, and later requests are answered from
 * it; images are not kept here. On a failure the coroutine logs a warning and ends without running
 * the callback.
 */
#include "src/remote/PromoLoader.h"

#include "engine/core/Log.h"
#include "src/configs/GameConfig.h"
#include "src/remote/RemoteUtils.h"

namespace Vellumink::Remote {

using Engine::Log;

namespace {
// Promotion images are small; a larger answer is not an image of ours.
constexpr std::uint64_t MaxImageBytes = 16ull * 1024 * 1024;
}  // namespace

// Without an active configuration the Google address is used. The result refers to a member, so it
// must not outlive this component.
const std::string& PromoLoader::PromoDirURL() const {
    auto* config = Configs::GameConfig::Active();
    bool appGallery = config && config->GetBuildMarket() == Configs::BuildMarket::AppGallery;
    return appGallery ? promoDirUrlAppGallery : promoDirUrlGoogle;
}

void PromoLoader::StartDownloadPromoStruct(std::function<void(const PromoStruct&)> onLoadAction) {
    // With the list at hand the callback runs before this function returns; otherwise it runs
    // later, from the coroutine. Callers have to cope with both.
    if (promoStruct) {
        if (onLoadAction)
            onLoadAction(*promoStruct);
        return;
    }
    StartCoroutine(DownloadPromoStruct(std::move(onLoadAction)));
}

Engine::Task<> PromoLoader::DownloadPromoStruct(std::function<void(const PromoStruct&)> onLoadAction) {
    onLoadPromoStarted.Invoke();
    AbortOnExit request{Engine::WebRequest::Get(JoinUrl(PromoDirURL(), ListFileName))};
    auto op = co_await request.request;
    const auto& response = op.Result();
    if (!response.Ok()) {
        Log::Warning("Promotion list {} not loaded: {}", response.url, response.error);
        co_return;
    }
    Log::Info("Success promo struct download");
    PromoStruct list;
    // Parsing goes into a local list, so an unreadable answer leaves promoStruct unset and a later
    // call can try again.
    auto status = Engine::Json::FromText(response.Text(), list, response.url);
    if (!status) {
        Log::Warning("Promotion list unreadable: {}", status.error);
        co_return;
    }
    promoStruct = std::make_shared<PromoStruct>(std::move(list));
    if (onLoadAction)
        onLoadAction(*promoStruct);
}

void PromoLoader::StartDownloadingSprite(
    const std::string& spriteUrl,
    std::function<void(std::shared_ptr<Engine::Texture2D>)> onLoadSuccessAction) {
    StartCoroutine(DownloadSprite(spriteUrl, std::move(onLoadSuccessAction)));
}

// The address is taken by value because the coroutine keeps using it after the caller's string may
// be gone.
Engine::Task<> PromoLoader::DownloadSprite(
    std::string spriteUrl, std::function<void(std::shared_ptr<Engine::Texture2D>)> onLoadSuccessAction) {
    // The size limit, 16 * 1024 * 1024 = 16777216 bytes, is given to the request itself.
    AbortOnExit request{Engine::WebRequest::Get(spriteUrl, {.maxBodyBytes = MaxImageBytes})};
    auto op = co_await request.request;
    const auto& response = op.Result();
    if (!response.Ok()) {
        Log::Warning("Promotion image {} not loaded: {}", spriteUrl, response.error);
        co_return;
    }
    if (!decodeTexture) {
        Log::Warning("PromoLoader: no texture decoder for {}", spriteUrl);
        co_return;
    }
    auto texture = decodeTexture(response.Bytes(), spriteUrl);
    if (!texture) {
        Log::Warning("Promotion image {} unreadable: {}", spriteUrl, texture.error);
        co_return;
    }
    Log::Info("Success promo image download");
    if (onLoadSuccessAction)
        onLoadSuccessAction(texture.texture);
    // Raised once per decoded image, after its callback; loading the list does not raise it.
    onLoadPromoCompleted.Invoke();
}

}  // namespace Vellumink::Remote
