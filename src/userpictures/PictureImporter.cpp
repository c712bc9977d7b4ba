/*
 * Carries a file from request to gallery page in two halves: the conversion runs on a worker
 * thread, while preview, saving and listing run in Finish on the thread that calls Update. Import
 * creates a shared Job and starts the worker; Update polls the job's done flag and hands over to
 * Finish, which joins the thread and raises onImported or onFailed. A non-null _job means busy,
 * from Import until Finish or OnDestroy clears it.
 */
#include "src/userpictures/PictureImporter.h"

#include <atomic>
#include <deque>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "src/userpictures/PreviewImage.h"
#include "src/userpictures/UserPictureStore.h"

namespace Vellumink::UserPictures {

namespace {

std::deque<std::filesystem::path>& Requests() {
    static std::deque<std::filesystem::path> requests;
    return requests;
}

}  // namespace

// Owned jointly by the component and the worker's lambda. Until done is seen true, the component's
// side reads just the two atomics.
struct PictureImporter::Job {
    std::filesystem::path file;
    ImportProgress progress{0};
    std::atomic<bool> done{false};
    ImportedPicture result;  // written by the worker before `done`, read after it
};

void PictureImporter::Request(std::filesystem::path file) {
    Requests().push_back(std::move(file));
    Engine::RequestRedraw();  // a frame for the gallery to take it
}

bool PictureImporter::HasRequests() {
    return !Requests().empty();
}

std::filesystem::path PictureImporter::TakeRequest() {
    if (Requests().empty())
        return {};
    std::filesystem::path next = std::move(Requests().front());
    Requests().pop_front();
    return next;
}

void PictureImporter::ResetForTesting() {
    Requests().clear();
}

bool PictureImporter::Import(std::filesystem::path file) {
    // A null _job also means the previous thread has been joined. Assigning over a joinable
    // std::thread would terminate the program.
    if (_job)
        return false;
    Engine::Log::Info("Import: {}", file.string());
    _job = std::make_shared<Job>();
    _job->file = std::move(file);
    _worker = std::thread([job = _job] {
        job->result = ImportPicture(job->file, &job->progress);
        // The release store pairs with the acquire load in Update, which makes the plain, unlocked
        // result visible there.
        job->done.store(true, std::memory_order_release);
    });
    Engine::RequestRedraw();
    onStarted.Invoke();
    return true;
}

float PictureImporter::Progress() const {
    return _job ? _job->progress.load(std::memory_order_relaxed) : 0.0f;
}

void PictureImporter::Update() {
    if (_job && _job->done.load(std::memory_order_acquire)) {
        Finish();
    } else if (_job) {
        // The work ends without an event of its own: keep frames coming to see it end, and
        // to show its progress.
        Engine::RequestRedraw();
    }
}

void PictureImporter::Finish() {
    _worker.join();
    // Emptying _job before the events are raised lets a listener call Import again at once; the
    // local pointer keeps the result alive until the end.
    std::shared_ptr<Job> job = std::move(_job);
    ImportedPicture& result = job->result;
    if (!result.Ok()) {
        Engine::Log::Warning("Import refused: {}", result.detail);
        onFailed.Invoke(ErrorMessage(result.error));
        return;
    }
    const std::string name = NewPictureName();
    const std::vector<std::uint8_t> preview = RenderPreviewPng(GetSceneObject().GetWorld(), *result.picture);
    // An empty preview becomes a failure here, so SavePicture is not called and nothing is
    // written.
    const Engine::Status saved = preview.empty()
                                     ? Engine::Status::Fail("the preview could not be drawn")
                                     : SavePicture(name, *result.picture, result.numbers, preview);
    if (!saved) {
        Engine::Log::Error("Import of {} not saved: {}", job->file.string(), saved.error);
        onFailed.Invoke(ErrorMessage(ImportError::NotSaved));
        return;
    }
    AddToGallery(name, result.paletteProposed);
    Engine::Log::Info("Imported {} as {}/{}: {} regions, {} colours (from {})", job->file.filename().string(),
                      UserCollectionId, name, result.picture->ColorableLayerCount(), result.colors,
                      result.sourceColors);
    onImported.Invoke(UserCollectionId, name);
}

void PictureImporter::OnDestroy() {
    // The work cannot be stopped midway; it is short, and its result is dropped.
    if (_worker.joinable())
        _worker.join();
    _job.reset();
}

}  // namespace Vellumink::UserPictures
