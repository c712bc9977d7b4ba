#pragma once
// SimpleDownloader: downloads the menu previews of queued pictures, one at a time, in queue
// order, into the content store's cache. A success sets the picture's wasDownloaded and
// raises onItemDownloaded; a failure clears isDownloading so a later pass tries again.

#include <deque>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "src/struct/Item.h"

namespace Vellumink::Remote {

class SimpleDownloader : public Engine::Component {
public:
    std::deque<std::shared_ptr<Struct::XmlItem>> downloadableQueue;
    Engine::Event<const Struct::XmlItem&> onItemDownloaded;

    void Download(std::shared_ptr<Struct::XmlItem> item);
    void ClearQueue() { downloadableQueue.clear(); }

    void Start() override;

private:
    Engine::Task<> DownloadLoop();
    Engine::Task<> DownloadPreview(std::shared_ptr<Struct::XmlItem> item);
};

}  // namespace Vellumink::Remote
