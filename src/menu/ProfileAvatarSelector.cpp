/*
 * Builds the avatar choice from the saved pictures, filters it and passes the chosen file to the
 * profile. Open makes fresh cells and shows them all. A click runs the cell's Select, which raises
 * the static OnAvatarSelected event; the enabled selector answers in OnSelected, saves the path
 * and closes. Cells therefore need no link to their selector, and Close discards them.
 */
#include "src/menu/ProfileAvatarSelector.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "src/menu/LocalImageDownloader.h"
#include "src/menu/MenuSounds.h"
#include "src/menu/MenuTweens.h"
#include "src/menu/ProfileManager.h"
#include "src/remote/Pathes.h"
#include "src/struct/Items.h"

namespace Vellumink::Menu {

using namespace Engine;

bool ProfileAvatarCell::Load(const std::string& path) {
    ImageRequest request;
    request.url = "file://" + path;
    request.cornerRadius = 0.5f;
    std::string error;
    // An empty path skips the decoder and fails in the same way as a file that cannot be decoded.
    auto texture = path.empty() ? nullptr : LocalImageDownloader::Decode(request, error);
    if (!texture)
        return false;
    if (raw)
        raw->texture = std::move(texture);
    if (loadCircle)
        GetSceneObject().GetWorld().Destroy(*loadCircle);
    // The path is stored only after a successful decode, so a selected cell hands over a file that
    // could be shown.
    pathToFile = path;
    return true;
}

void ProfileAvatarCell::Select() {
    MenuSounds::Click();
    if (frame)
        frame->SetActive(true);
    // The event comes last: the selector answers it by closing, which destroys this cell, so
    // nothing here may use the cell afterwards.
    ProfileAvatarSelector::OnAvatarSelected.Invoke(*this);
}

void ProfileAvatarCategoryButton::Select() {
    if (selectedLine)
        MenuTweens::FadeAlpha(*selectedLine, 1, ProfileAvatarSelector::LineFadeTime);
}

void ProfileAvatarCategoryButton::Deselect() {
    if (selectedLine)
        MenuTweens::FadeAlpha(*selectedLine, 0, ProfileAvatarSelector::LineFadeTime);
}

void ProfileAvatarSelector::Awake() {
    Ref<ProfileAvatarSelector> self(this);
    auto bind = [&](Ref<ProfileAvatarCategoryButton>& b, Filter f) {
        if (b && b->button)
            b->button->onClick.Add(
                [self, f] {
                    if (self) {
                        MenuSounds::Click();
                        self->ApplyFilter(f);
                    }
                },
                this);
    };
    bind(allButton, Filter::All);
    bind(byNumbersButton, Filter::ByNumbers);
    bind(freeButton, Filter::Free);
}

void ProfileAvatarSelector::OnEnable() {
    Ref<ProfileAvatarSelector> self(this);
    // Registered with this object as owner, which is how OnDisable finds and removes it. The
    // pairing keeps a disabled selector silent and stops a second enable from adding a second
    // handler.
    OnAvatarSelected.Add(
        [self](ProfileAvatarCell& cell) {
            if (self)
                self->OnSelected(cell);
        },
        this);
}

void ProfileAvatarSelector::OnDisable() {
    OnAvatarSelected.RemoveOwner(this);
}

void ProfileAvatarSelector::Open() {
    MenuSounds::Click();
    if (backToMenuButton)
        backToMenuButton->SetActive(false);
    GetSceneObject().SetActive(true);
    if (canvasGroup) {
        // Input is accepted at once, while the alpha is still rising over FadeTime.
        canvasGroup->interactable = true;
        canvasGroup->blocksRaycasts = true;
        MenuTweens::FadeAlpha(*canvasGroup, 1, FadeTime);
    }
    // The selection is dropped before the cells it may point to are destroyed. New cells must
    // exist before ApplyFilter, which only visits the cells already in the list.
    curSelectedCell.Reset();
    DestroyCells();
    CreateCells();
    ApplyFilter(Filter::All);
    _open = true;
}

void ProfileAvatarSelector::Close() {
    MenuSounds::Click();
    if (backToMenuButton)
        backToMenuButton->SetActive(true);
    // The object stays active so that the fade-out can play; switching off these two flags is what
    // stops the closing panel from taking input.
    if (canvasGroup) {
        canvasGroup->interactable = false;
        canvasGroup->blocksRaycasts = false;
        MenuTweens::FadeAlpha(*canvasGroup, 0, FadeTime);
    }
    DestroyCells();
    _open = false;
}

void ProfileAvatarSelector::CreateCells() {
    auto root = Struct::Items::Current();
    if (!root || !root->SavedData() || !rectContent)
        return;
    World& world = GetSceneObject().GetWorld();
    auto add = [&](const std::string& path, bool free) {
        SceneObject& object = world.Instantiate(avatarCell, &rectContent->GetSceneObject(), "AvatarCell");
        auto* cell = object.GetComponent<ProfileAvatarCell>();
        // A picture whose snapshot does not load loses its cell again, so it leaves no blank place
        // in the grid.
        if (!cell || !cell->Load(path)) {
            world.Destroy(object);
            return;
        }
        cell->isFreeModeAvatar = free;
        avatars.emplace_back(cell);
    };
    // One item can give two cells, one for each mode. A picture at 99 by numbers that also has a
    // free mode gives only the free one.
    for (const auto& item : root->SavedData()->coloredItems) {
        if (item.byNumbersProgress == 100)
            add(Remote::Pathes::GetPathToPreviewByNumbers(item.collectionId, item.itemName).string(), false);
        if (item.hasFreeMode)
            add(Remote::Pathes::GetPathToPreviewFreeMode(item.collectionId, item.itemName).string(), true);
    }
    LayoutRebuilder::Rebuild(*rectContent);
}

void ProfileAvatarSelector::DestroyCells() {
    World& world = GetSceneObject().GetWorld();
    for (auto& cell : avatars) {
        if (cell)
            world.Destroy(cell->GetSceneObject());
    }
    avatars.clear();
}

void ProfileAvatarSelector::ApplyFilter(Filter filter) {
    for (auto& cell : avatars) {
        if (!cell)
            continue;
        // For ByNumbers the left comparison is false, so a cell shows when isFreeModeAvatar is
        // false too; for Free both sides must be true.
        bool show = filter == Filter::All || (filter == Filter::Free) == cell->isFreeModeAvatar;
        cell->GetSceneObject().SetActive(show);
    }
    // The order must match the Filter values, because the index is compared with the filter cast
    // to int.
    Ref<ProfileAvatarCategoryButton> buttons[] = {allButton, byNumbersButton, freeButton};
    for (int i = 0; i < 3; ++i) {
        if (!buttons[i])
            continue;
        if (i == static_cast<int>(filter))
            buttons[i]->Select();
        else
            buttons[i]->Deselect();
    }
    if (rectContent)
        LayoutRebuilder::Rebuild(*rectContent);
}

void ProfileAvatarSelector::OnSelected(ProfileAvatarCell& cell) {
    // The old frame is cleared only when another cell is chosen, since Select has already switched
    // on the frame of the clicked one.
    if (curSelectedCell && curSelectedCell.Get() != &cell && curSelectedCell->frame)
        curSelectedCell->frame->SetActive(false);
    curSelectedCell.Reset(&cell);
    if (profileManager)
        profileManager->SetAndSaveAvatar(cell.pathToFile);
    Close();
}

}  // namespace Vellumink::Menu
