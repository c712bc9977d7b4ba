/*
 * Runs the preprocessing scene for one picture: it loads or computes the colours and labels, hands
 * them to the views, and saves what the screen shows. Start calls InitNumbersData, which settles
 * the data, and then Init, which builds the views from it; Refresh clears the views and repeats
 * both steps. Colours are always settled before labels, since label placement depends on them.
 * Scene parts are looked up through Refs at each use, and most may be absent, in which case their
 * step is skipped. Saving reads the labels back from the screen, so edits made there reach the
 * file.
 */
#include "src/preprocessing/PreprocessingManager.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "engine/core/Coroutine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/PictureRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/TextLabel.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "src/coloring/ByNumbersFrontMeshesManager.h"
#include "src/coloring/ColoringConsts.h"
#include "src/coloring/CustomTouchCamera.h"
#include "src/coloring/NumbersManager.h"
#include "src/coloring/SVGLayersColorsModifier.h"
#include "src/coloring/ui/ByNumbersUiManager.h"
#include "src/coloring/ui/GeneralUiManager.h"
#include "src/coloring/ui/NumbersScroll.h"
#include "src/preprocessing/ChangePaletteColorManager.h"
#include "src/preprocessing/NumbersDataJson.h"
#include "src/preprocessing/NumbersPipeline.h"
#include "src/preprocessing/NumbersSorting.h"
#include "src/preprocessing/NumbersSwapManager.h"
#include "src/preprocessing/PreprocessingItemsData.h"
#include "src/preprocessing/PreprocessingPreviewManager.h"
#include "src/preprocessing/PreprocessingSurroundManager.h"

namespace Vellumink::Preprocessing {

namespace {

// Null when the manager, its number strip or the strip's scroll is missing, so callers need a
// single test.
Engine::ScrollRect* PaletteScroll(Coloring::ByNumbersUiManager* ui) {
    if (!ui || !ui->numbersScroll)
        return nullptr;
    return ui->numbersScroll->scrollRect.Get();
}

// The Ref is taken by value, so the coroutine owns its copy across the wait, and the scroll is
// looked up after the wait because the UI may be gone by then. Without a stored position the
// scroll is set to where it already is.
Engine::Task<> RestoreScrollNextFrame(Engine::Ref<Coloring::ByNumbersUiManager> ui) {
    co_await Engine::NextFrame{};
    if (auto* scroll = PaletteScroll(ui.Get())) {
        const float current = scroll->HorizontalNormalizedPosition();
        scroll->SetHorizontalNormalizedPosition(
            Engine::Preferences::Shared().GetFloat(PreprocessingManager::PaletteScrollKey, current));
    }
}

}  // namespace

// Has to be called before Start, which gives up when there is no picture.
void PreprocessingManager::SetPicture(std::shared_ptr<const Engine::Vector::VectorPicture> picture) {
    _picture = std::move(picture);
}

void PreprocessingManager::Awake() {
    SvgRenderer = GetComponent<Engine::PictureRenderer>();
    colorsModifier = GetComponent<Coloring::SVGLayersColorsModifier>();
    if (auto* c = colorsModifier.Get()) {
        if (auto* renderer = SvgRenderer.Get())
            renderer->AddModifier(*c);
        // Stays off until Init has given it the picture's colours.
        c->SetEnabled(false);
    }
}

void PreprocessingManager::Start() {
    if (!_picture) {
        Engine::Log::Error("Preprocessing - no picture to work on");
        return;
    }
    // Puts the canvas centre on the world origin: a canvas centred at (500, 400) moves the object
    // to (−500, −400). FrameWholePicture counts on this when it places the camera.
    GetTransform().SetPosition({-_picture->canvas.Center().x, -_picture->canvas.Center().y, 0});
    if (auto* renderer = SvgRenderer.Get())
        renderer->SetPicture(_picture);
    // The catalogue component may not have started yet, so its load is forced here; its own Start
    // then finds the items present and does not load twice. Init later reads the picture's offset
    // from it.
    if (auto* items = PreprocessingItemsData::Instance(); items && !items->itemsData)
        items->LoadItems();
    if (auto* surround = surroundManager.Get())
        surround->Init(collectionName, assetName, this);
    InitNumbersData();
    Init();
}

void PreprocessingManager::OnDisable() {
    // Without this guard, disabling an object that never finished Init could write incomplete
    // labels over the stored file.
    if (!_initialised)
        return;
    if (auto saved = SaveNumbers(); !saved)
        Engine::Log::Error("Preprocessing - numbers not saved: {}", saved.error);
}

// A missing, unreadable or malformed file gives the list in memory instead, without a message. The
// list is not checked against the picture here, so a caller that indexes into it has to check its
// length.
ColorsInfo PreprocessingManager::ReadInfoFile() const {
    if (PathToInfo.empty() || !Engine::Files::Exists(PathToInfo))
        return info;
    auto text = Engine::Files::ReadText(PathToInfo);
    if (!text)
        return info;
    auto read = ColorsInfoFromJson(text.value, PathToInfo);
    return read.Ok() ? *read.value : info;
}

Engine::Status PreprocessingManager::WriteInfoFile(const ColorsInfo& colors) {
    if (PathToInfo.empty())
        return Engine::Status::Fail("Preprocessing - no colour information file is set");
    Engine::Files::CreateFolder(std::filesystem::path(PathToInfo).parent_path());
    return Engine::Files::WriteText(PathToInfo, ColorsInfoToJson(colors));
}

// Takes the file's colours when they parse and match the picture, and counts them from the picture
// otherwise. Both kinds of failure end up as text in misfit, and an empty misfit means the list
// can be used.
void PreprocessingManager::InitColorsInfo() {
    std::optional<ColorsInfo> read;
    const bool exists = !PathToInfo.empty() && Engine::Files::Exists(PathToInfo);
    if (exists) {
        auto text = Engine::Files::ReadText(PathToInfo);
        auto parsed =
            text ? ColorsInfoFromJson(text.value, PathToInfo) : ColorsInfoResult{std::nullopt, text.error};
        std::string misfit = parsed.Ok() ? CheckColorsInfo(*_picture, *parsed.value) : parsed.error;
        if (misfit.empty())
            read = *parsed.value;
        else
            Engine::Log::Error("Preprocessing - {}: {}; the colours are counted anew", PathToInfo, misfit);
    }
    if (read) {
        info = *read;
    } else {
        info = MakeColorsInfo(*_picture);
        // A file that exists but does not fit is the author's: it is replaced only by a change.
        if (!exists) {
            if (auto written = WriteInfoFile(info); !written)
                Engine::Log::Error("Preprocessing - {}", written.error);
        }
    }
    numbersData.info = info;
}

// Stored labels are preferred; a missing, unreadable or malformed file leads to a full new
// placement. A file that was read is left untouched here, since the results stay in memory until a
// save.
void PreprocessingManager::InitNumbersData() {
    if (!_picture)
        return;
    InitColorsInfo();
    numbersText.clear();
    bool read = false;
    if (!pathToNumbers.empty() && Engine::Files::Exists(pathToNumbers)) {
        auto text = Engine::Files::ReadText(pathToNumbers);
        if (text) {
            numbersText = text.value;
            auto parsed = Coloring::ParseNumbersData(numbersText, pathToNumbers);
            if (parsed) {
                numbersData = std::move(parsed.value);
                // Sorting gives one entry per colourable layer, in layer order, whatever order or
                // count the file had.
                SortNumbers(*_picture, numbersData);
                read = true;
            } else {
                Engine::Log::Error("Preprocessing - {}; the numbers are placed anew", parsed.error);
            }
        } else {
            Engine::Log::Error("Preprocessing - {}; the numbers are placed anew", text.error);
        }
    }
    if (!read)
        numbersData = MakeNumbersData(*_picture, info);
    // SortNumbers clears the colour information and parsed data may carry its own, so the list
    // settled by InitColorsInfo is put back on every path.
    numbersData.info = info;
}

// Builds the views from data that InitNumbersData has already settled. Data comes first because
// the labels and the palette are built from it, and imageSize is set before the cameras and the
// surround that use it.
void PreprocessingManager::Init() {
    if (!_picture)
        return;
    const auto& layers = _picture->layers;
    Data = std::make_unique<Coloring::ByNumbersData>(layers, numbersData.info, -1, std::nullopt);
    if (auto* c = colorsModifier.Get()) {
        c->InitColors(layers);
        c->SetEnabled(true);
    }
    if (auto* meshes = frontMeshesManager.Get())
        meshes->Init(*_picture, std::nullopt);
    if (auto* numbers = numbersManager.Get())
        numbers->Init(&numbersData, *Data);
    if (auto* ui = uiManager.Get()) {
        ui->Init(*Data, numbersData.info, [this](int id) { OnPaletteButtonCLick(id); });
        ui->ShowUi();
    }
    imageSize = {_picture->canvas.width, _picture->canvas.height};
    if (auto* camera = touchCamera.Get())
        camera->Init(generalUiManager.Get(), imageSize);
    if (auto* preview = previewManager.Get())
        preview->InitCamera(imageSize.x, imageSize.y, GetOffsetForCurrentImage());
    if (auto* surround = surroundManager.Get())
        surround->SetSize(imageSize.x, imageSize.y);
    // Selects the first colour so that the scene opens with a highlight; a picture without colours
    // has nothing to select.
    if (Data->GetUniqueColorsCount() > 0) {
        OnPaletteButtonCLick(0);
        if (auto* ui = uiManager.Get(); ui && ui->numbersScroll)
            ui->numbersScroll->SelectPaletteButton(0);
    }
    if (auto* swap = swapManager.Get())
        swap->Set(collectionName, assetName, this);
    if (auto* change = changeManager.Get())
        change->Set(collectionName, assetName, this);
    if (auto* meshes = frontMeshesManager.Get())
        meshes->GetSceneObject().SetActive(showFront);
    // MakeNumbersData already repairs new placements, but labels read from a file reach this point
    // unrepaired. The pass needs the colour order held by Data.
    const bool repaired =
        FindSmallAreas(*_picture, numbersData, [this](int layer) { return Data->GetIndexByLayerId(layer); });
    if (repaired) {
        // The labels on screen were built from the entries before the repair, so they are
        // replaced, and the highlight is applied again to the new ones.
        if (auto* numbers = numbersManager.Get()) {
            numbers->RemoveAllNumbers();
            numbers->Init(&numbersData, *Data);
        }
        Highlight();
    }
    if (auto* camera = touchCamera.Get()) {
        camera->SetEnabled(false);
        FrameWholePicture();
    }
    // From here on OnDisable may save.
    _initialised = true;
}

// Picks the camera size and height so that the picture fills the free band at the bottom of the
// viewport. With an 800 px viewport and a 200 px panel, band is 0.75; a 900 by 900 picture at
// aspect 1 gives size 1.06 × max(600, 450) = 636 and y = 0.125 × 2 × 636 = 159. The view then
// spans −477 to 795, and its lower three quarters end at 477, so the picture's ±450 fits with a
// margin.
void PreprocessingManager::FrameWholePicture() {
    auto* touch = touchCamera.Get();
    auto* camera = touch ? touch->GetCamera() : nullptr;
    if (!camera)
        return;
    // The whole picture, with a margin, in the band between the tool's panel and the palette.
    // The camera draws above the palette (its viewport); the panel covers the viewport's top.
    const float screenHeight = static_cast<float>(Engine::Screen::Height());
    const auto* ui = generalUiManager.Get();
    // The panel's own height (the frame's top offset is the game's top bar on a tablet).
    float top = ui ? ui->GetTopBoundaryPx() : 0;
    // Converts canvas units to pixels: a panel 120 high on a canvas of 1080 covers 240 px of a
    // 2160 px screen.
    if (ui && ui->topPanel && ui->canvasSize().y > 0)
        top = ui->topPanel->sizeDelta.y * screenHeight / ui->canvasSize().y;
    // The lower limits keep both divisions below finite, even for a viewport of no height or a
    // panel that covers it whole.
    const float viewport = std::max(1.0f, camera->rect.height * screenHeight);
    const float band = std::clamp((viewport - top) / viewport, 0.1f, 1.0f);
    constexpr float Margin = 1.06f;
    const float size = Margin * std::max(imageSize.y / (2 * band), imageSize.x / (2 * camera->Aspect()));
    camera->orthographicSize = size;
    // Raising the camera lowers the picture on screen, out from under the panel. With no panel,
    // band is 1 and y is 0.
    const float y = (0.5f - band / 2) * 2 * size;
    touch->GetTransform().SetPosition({0, y, Coloring::CustomTouchCamera::CameraZ});
}

// Applies the current colour's layers to both the meshes and the labels. It changes no selection,
// so it can be repeated whenever the views were rebuilt or the style was switched.
void PreprocessingManager::Highlight() {
    if (!Data)
        return;
    const auto& current = Data->GetCurrentLayers();
    if (auto* meshes = frontMeshesManager.Get()) {
        if (randomizeHighlight)
            meshes->HighlightLayersRandom(current);
        else
            meshes->HighlightLayersAsGray(current);
    }
    if (auto* numbers = numbersManager.Get())
        numbers->HighlightNumbers(&current);
}

void PreprocessingManager::OnPaletteButtonCLick(int id) {
    if (!Data)
        return;
    // The colour has to change before Highlight, which reads the current layers from Data.
    Data->SetColorById(id);
    Highlight();
    if (auto* ui = uiManager.Get())
        ui->SetProgress(*Data);
}

void PreprocessingManager::ToggleRandomize() {
    randomizeHighlight = !randomizeHighlight;
    Highlight();
}

void PreprocessingManager::ToggleFront() {
    showFront = !showFront;
    if (auto* meshes = frontMeshesManager.Get())
        meshes->GetSceneObject().SetActive(showFront);
}

// Collects the labels as they stand now, including positions and sizes changed on screen. Index i
// means the same label throughout, so a gap is filled from the stored entry, or with an empty one,
// rather than skipped, which would shift the later entries. Without a labels manager the stored
// entries are returned unchanged.
NumbersData PreprocessingManager::NumbersOnScreen() const {
    NumbersData out;
    out.info = info;
    const auto* numbers = numbersManager.Get();
    const std::size_t n = numbers ? numbers->GetNumbers().size() : numbersData.data.size();
    out.data.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const auto* label = numbers ? numbers->GetNumber(static_cast<int>(i)) : nullptr;
        if (label) {
            // Picture units: the labels hang from the picture, whose canvas is centred on the origin.
            const Engine::Vec3 p = label->GetTransform().LocalPosition();
            out.data.push_back({{p.x, p.y}, label->BoxSize()});
        } else if (i < numbersData.data.size()) {
            out.data.push_back(numbersData.data[i]);
        } else {
            out.data.push_back({});
        }
    }
    return out;
}

Engine::Status PreprocessingManager::SaveNumbersData(const std::filesystem::path& path) {
    if (path.empty())
        return Engine::Status::Fail("Preprocessing - no numbers file is set");
    if (!Engine::Files::CreateFolder(path.parent_path()))
        return Engine::Status::Fail("Preprocessing - " + path.parent_path().string() +
                                    ": cannot create the folder");
    return Engine::Files::WriteText(path, Coloring::NumbersDataToJson(NumbersOnScreen()));
}

// Attempts every save even after one has failed, and returns the first failure.
Engine::Status PreprocessingManager::SaveAll() {
    Engine::Status result = SaveNumbers();
    auto keep = [&result](Engine::Status status) {
        // Once result holds a failure, later ones are dropped.
        if (result && !status)
            result = std::move(status);
    };
    if (auto* preview = previewManager.Get())
        keep(preview->SavePreviewImage());
    if (auto* surround = surroundManager.Get())
        keep(surround->SaveEntry());
    return result;
}

// Empties the views but leaves the data alone, so that Init can fill them again without doubling
// buttons, labels or meshes.
void PreprocessingManager::RemoveAll() {
    if (auto* ui = uiManager.Get(); ui && ui->numbersScroll) {
        ui->numbersScroll->RemoveAllButtons();
        ui->numbersScroll->RemoveAllProgresses();
    }
    if (auto* camera = touchCamera.Get()) {
        camera->onTap.RemoveOwner(this);
        camera->onLongTap.RemoveOwner(this);
    }
    if (auto* numbers = numbersManager.Get())
        numbers->RemoveAllNumbers();
    if (auto* meshes = frontMeshesManager.Get())
        meshes->RemoveAllMeshes();
}

// Rebuilds the scene from the files. Labels are read again from disk, so changes on screen that
// were not saved beforehand are lost. The scroll position is stored first, because RemoveAll takes
// away the buttons it refers to.
void PreprocessingManager::Refresh() {
    if (auto* scroll = PaletteScroll(uiManager.Get()))
        Engine::Preferences::Shared().SetFloat(PaletteScrollKey, scroll->HorizontalNormalizedPosition());
    RemoveAll();
    InitNumbersData();
    // The strip does not move itself back to its start: it goes back to where it was.
    auto* strip = uiManager ? uiManager->numbersScroll.Get() : nullptr;
    // The strip's own setting is remembered and put back after Init, so switching it off lasts
    // only for this rebuild.
    const bool placed = strip && strip->refreshPosition;
    if (strip)
        strip->refreshPosition = false;
    Init();
    if (strip)
        strip->refreshPosition = placed;
    StartCoroutine(RestoreScrollNextFrame(uiManager));
}

// Leaves plain white layers with no front art or highlight for the preview picture. showFront is
// not touched, so RestoreHighlight can bring the front back to the state the user chose.
void PreprocessingManager::PrepareForPreview() {
    if (auto* meshes = frontMeshesManager.Get()) {
        meshes->RemoveCurrentHighlight();
        meshes->GetSceneObject().SetActive(false);
    }
    if (auto* c = colorsModifier.Get(); c && _picture)
        c->SetCustomColors(
            std::vector<Engine::Color32>(_picture->layers.size(), Coloring::ColoringConsts::WhiteColor32));
}

void PreprocessingManager::RestoreHighlight() {
    if (auto* meshes = frontMeshesManager.Get())
        meshes->GetSceneObject().SetActive(showFront);
    Highlight();
}

// Reads the number in front of the first space: "12 Animals" and "12" give 12, while "Animals",
// "12a" and an empty name give 0. Without a space, find returns npos and substr takes the whole
// text.
int PreprocessingManager::CollectionId() const {
    const std::string_view text = collectionName;
    const auto space = text.find(' ');
    const std::string_view word = text.substr(0, space);
    int id = 0;
    const auto [ptr, ec] = std::from_chars(word.data(), word.data() + word.size(), id);
    // The number must fill the whole word, otherwise "12a" would pass as 12.
    return ec == std::errc() && ptr == word.data() + word.size() ? id : 0;
}

// Falls back to 0 when there is no catalogue component; for a picture not in the catalogue, the
// offset is that of a bare entry.
float PreprocessingManager::GetOffsetForCurrentImage() const {
    auto* items = PreprocessingItemsData::Instance();
    if (!items)
        return 0;
    auto item = items->FindItem(CollectionId(), assetName);
    return item ? item->offset : 0;
}

}  // namespace Vellumink::Preprocessing
