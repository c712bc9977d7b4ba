#pragma once
// RemoteImageBehaviour: loads a cell's preview into its raw image — the user's own snapshot
// when the picture was coloured on this device, else the store's preview — showing the
// loading texture meanwhile and the error texture when neither can be read. A newer load
// on the same view (a recycled cell) drops the answer of an older one.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/content/ContentHandle.h"
#include "engine/content/ContentStore.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "src/menu/CategoryModel.h"

namespace Engine {
class RawImage;
class Texture2D;
}  // namespace Engine

namespace Vellumink::Menu {

class RemoteImageBehaviour : public Engine::Component {
public:
    using LoadCompleteDelegate = std::function<void(bool fromCache, bool success)>;

    Engine::Ref<Engine::RawImage> rawImage;
    std::shared_ptr<Engine::Texture2D> loadingTexture;
    std::shared_ptr<Engine::Texture2D> errorTexture;
    float cornerRadius = 0;  // rounded corners of the shown preview, a fraction of its width

    void Load(const ImageCellModel& model, LoadCompleteDelegate onCompleted,
              std::function<void()> onCanceled = {});

    const std::string& CurrentLocalRequestedUrl() const { return _currentLocalRequestedURL; }
    bool IsShowingError() const;
    bool IsShowingLoading() const;

    void OnDestroy() override;

private:
    void Show(std::shared_ptr<Engine::Texture2D> texture);
    void LoadFromStore(const ImageCellModel& model, std::uint64_t serial, LoadCompleteDelegate onCompleted);

    std::shared_ptr<Engine::Texture2D> _shown;
    bool _destroyPending = false;
    std::string _currentLocalRequestedURL;
    std::uint64_t _serial = 0;  // of the latest Load
    Engine::ContentHandle<Engine::ContentBytes> _storeLoad;
};

}  // namespace Vellumink::Menu
