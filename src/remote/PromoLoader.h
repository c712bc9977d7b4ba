#pragma once
// PromoLoader: downloads the other-apps promotion list once per run, and promotion images.
// Images are decoded by the texture decoder the app plugs in (the render module's PNG
// reader), so this component does not depend on rendering.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/render/Texture2D.h"
#include "src/remote/PromoStruct.h"

namespace Vellumink::Remote {

class PromoLoader : public Engine::Component {
public:
    static constexpr const char* ListFileName = "data.json";

    std::string promoDirUrlGoogle;
    std::string promoDirUrlAppGallery;
    std::string promoDirUrlIos;                // another platform's; not used
    std::shared_ptr<PromoStruct> promoStruct;  // none until loaded

    static inline Engine::Event<> onLoadPromoStarted;
    static inline Engine::Event<> onLoadPromoCompleted;
    // Set by the app: bytes of an image to a texture (Texture2D::FromPng).
    static inline std::function<Engine::TextureLoad(std::span<const std::uint8_t>, const std::string&)>
        decodeTexture;

    // promoDirUrlAppGallery for the AppGallery build, else promoDirUrlGoogle.
    const std::string& PromoDirURL() const;

    void StartDownloadPromoStruct(std::function<void(const PromoStruct&)> onLoadAction);
    void StartDownloadingSprite(const std::string& spriteUrl,
                                std::function<void(std::shared_ptr<Engine::Texture2D>)> onLoadSuccessAction);

private:
    Engine::Task<> DownloadPromoStruct(std::function<void(const PromoStruct&)> onLoadAction);
    Engine::Task<> DownloadSprite(
        std::string spriteUrl, std::function<void(std::shared_ptr<Engine::Texture2D>)> onLoadSuccessAction);
};

}  // namespace Vellumink::Remote
