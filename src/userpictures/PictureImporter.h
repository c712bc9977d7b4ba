#pragma once
// PictureImporter: imports one SVG file at a time off the frame thread, so frames keep coming
// while it works, then — back on the frame thread — draws its preview, writes the page and
// lists it first in the user's gallery. Files asked for from outside the menu (a drop on the
// window, the --import flag) wait in a queue until the gallery takes them.

#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "src/userpictures/PictureImport.h"

namespace Vellumink::UserPictures {

class PictureImporter : public Engine::Component {
public:
    // Files waiting for an importer, oldest first.
    static void Request(std::filesystem::path file);
    static bool HasRequests();
    // The oldest waiting file (empty when none), taken from the queue.
    static std::filesystem::path TakeRequest();
    static void ResetForTesting();

    // Starts importing; false (and nothing starts) while another import runs.
    bool Import(std::filesystem::path file);
    bool Busy() const { return _job != nullptr; }
    // 0 … 1 while busy.
    float Progress() const;

    Engine::Event<> onStarted;
    // The collection id and the generated name of the new page.
    Engine::Event<std::int32_t, const std::string&> onImported;
    // Why the file cannot become a page, in the user's language.
    Engine::Event<const std::string&> onFailed;

    void Update() override;
    void OnDestroy() override;

    struct Job;

private:
    void Finish();

    std::shared_ptr<Job> _job;
    std::thread _worker;
};

}  // namespace Vellumink::UserPictures
