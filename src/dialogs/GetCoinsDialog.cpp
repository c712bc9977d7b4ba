/*
 * Gives the player coins when the dialog is shown and plays their collection when the button is
 * clicked. ShowDialog credits the coins, spawns a coin object and marks the day. OnGetCoinsClick
 * then either closes the dialog at once or, for ForLaunchApp, fades the panel while
 * StartCoinFlight sends the coin to the profile button, and the end of that flight closes the
 * dialog. The tweens outlive the call that starts them, so their callbacks hold Refs and test them
 * before use.
 */
#include "src/dialogs/GetCoinsDialog.h"

#include <fmt/format.h>

#include "engine/core/SceneObject.h"
#include "engine/storage/Preferences.h"
#include "src/core/CoinsManager.h"
#include "src/services/SoundsVibroManager.h"
#include "src/utils/MenuUtils.h"

namespace Vellumink::Dialogs {

using Engine::Vec2;
using Engine::Vec3;
using Utils::DateTime;

namespace {

const char* KeyOf(GetCoinsDialog::DialogType type) {
    return type == GetCoinsDialog::DialogType::ForColoring ? GetCoinsDialog::ForColoringKey
                                                           : GetCoinsDialog::ForLaunchAppKey;
}

// The centre of a rectangle in the coordinates of another's parent (both on one canvas).
Vec2 CentreIn(const Engine::RectTransform& rect, const Engine::RectTransform& space) {
    // The result is an offset from the middle of the given space, which suits the 0.5 values
    // StartCoinFlight passes to Place. A centre of (300, 500) against an origin of (200, 400)
    // gives (100, 100).
    Vec2 centre = rect.CanvasRect().Center();
    Vec2 origin = space.CanvasRect().Center();
    return {centre.x - origin.x, centre.y - origin.y};
}

}  // namespace

bool GetCoinsDialog::IsDue(DialogType type) {
    return Utils::MenuUtils::ShouldShowGetCoinsDialog(KeyOf(type));
}

void GetCoinsDialog::MarkAsShown(DialogType type, const DateTime& today) {
    // Only the day counts, so the time is dropped. The ISO form pads its numbers: month 3 is
    // written as 03.
    DateTime day = today.Date();
    // The coloring scene's own rule reads its key in the ISO form.
    std::string text = type == DialogType::ForColoring
                           ? fmt::format("{:04}-{:02}-{:02} 00:00:00", day.year, day.month, day.day)
                           : day.ToText();
    Engine::Preferences::Shared().SetString(KeyOf(type), text);
}

void GetCoinsDialog::ShowDialogIfNeeded() {
    if (IsDue(dialogType))
        ShowDialog();
}

// The coins are credited here, not at the click, so they are kept however the dialog is closed. A
// direct call doesn't ask IsDue; only ShowDialogIfNeeded does.
void GetCoinsDialog::ShowDialog() {
    // An earlier click may have left the panel transparent and blocked, or still fading; the fade
    // is stopped first so it can't overwrite the restored alpha.
    if (canvasGroup) {
        Engine::Tweens::Kill(*canvasGroup);
        canvasGroup->alpha = 1;
        canvasGroup->interactable = true;
        canvasGroup->blocksRaycasts = true;
    }
    DialogManager::ShowDialog();
    if (auto* coins = Core::CoinsManager::Current())
        coins->AddCoins(coinsCount);
    if (countText)
        countText->text = fmt::format("+{}", coinsCount);
    // A coin left from an earlier showing goes first, so there is one coin and it starts at the
    // spawn point.
    DestroyCoin();
    if (coinTemplate && spawnPoint) {
        auto& object =
            GetSceneObject().GetWorld().Instantiate(coinTemplate, &spawnPoint->GetSceneObject(), "Coin");
        _coin.Reset(object.GetComponent<Engine::RectTransform>());
        _coinImage.Reset(object.GetComponent<Engine::Image>());
        if (auto* text = object.GetComponentInChildren<Engine::Text>())
            text->text = fmt::format("+{}", coinsCount);
    }
    MarkAsShown(dialogType, DateTime::Today());
}

void GetCoinsDialog::OnGetCoinsClick() {
    if (dialogType == DialogType::ForLaunchApp) {
        StartCoinFlight();
        if (canvasGroup) {
            Engine::Ref<Engine::CanvasGroup> group(canvasGroup.Get());
            // The group is set as the tween's target so that the Kill in ShowDialog can find this
            // fade.
            Engine::Tweens::To([group] { return group ? group->alpha : 0.0f; },
                               [group](float a) {
                                   if (group)
                                       group->alpha = a;
                               },
                               0.0f, FadeTime)
                ->SetTarget(*canvasGroup)
                .OnComplete([group] {
                    if (group) {
                        group->interactable = false;
                        group->blocksRaycasts = false;
                    }
                });
        }
    } else {
        CloseDialog();
    }
    PlayClick();
    if (auto* sounds = Core::SoundsVibroManager::Current())
        sounds->PlayAddCoins();
}

void GetCoinsDialog::StartCoinFlight() {
    Engine::Ref<GetCoinsDialog> self(this);
    if (!_coin || !_coinImage) {
        // Nothing to fly: the dialog closes when the flight would have ended.
        Engine::Tweens::DelayedCall(FlightTime, [self] {
            if (self)
                self->CloseDialogInstantly();
        })->SetTarget(*this);
        return;
    }
    Engine::Ref<Engine::RectTransform> coin(_coin.Get());
    Engine::Ref<Engine::Image> image(_coinImage.Get());
    // Both the hop and the later flight move the coin through this pair, which works on the
    // current anchoredPosition, whatever the parent is by then.
    auto get = [coin] { return coin ? Vec3{coin->anchoredPosition.x, coin->anchoredPosition.y, 0} : Vec3{}; };
    auto set = [coin](Vec3 v) {
        if (coin)
            coin->anchoredPosition = {v.x, v.y};
    };
    // The flight is set up only when the hop completes, because its start and curve depend on
    // where the coin is then.
    Engine::Tweens::Jump(get, set, get(), JumpHeight, 1, JumpTime)
        ->SetTarget(*_coin)
        .OnComplete([self, coin, image, get, set] {
            if (!self || !coin || !image)
                return;
            // Under the dialog itself, so the panel's fade leaves it visible.
            auto* root = self->GetComponent<Engine::RectTransform>();
            // Measured while the coin still has its old parent; Place then puts it at the same
            // spot under the new one, so it doesn't jump.
            Vec2 from = CentreIn(*coin, *root);
            coin->GetSceneObject().SetParent(&root->GetSceneObject());
            coin->Place({0.5f, 0.5f}, {0.5f, 0.5f}, from, coin->sizeDelta);
            // Without a profile button the coin flies 600 units straight up.
            Vec2 to = self->profileButtonRect ? CentreIn(*self->profileButtonRect, *root)
                                              : Vec2{from.x, from.y + 600};
            Vec2 d{to.x - from.x, to.y - from.y};
            // The two middle points make the coin rise first and then sweep sideways. From (0, 0)
            // to (100, 200) they are (10, 100) and (50, 180).
            Vec3 p1{from.x + d.x * 0.1f, from.y + d.y * 0.5f, 0};
            Vec3 p2{p1.x + d.x * 0.4f, p1.y + d.y * 0.4f, 0};
            Engine::Tweens::FromTo<float>(
                [coin](float s) {
                    if (coin)
                        coin->localScale = {s, s};
                },
                1.0f, FlightScale, FlightTime)
                ->SetTarget(*coin);
            Engine::Tweens::Path(get, set, {p1, p2, Vec3{to.x, to.y, 0}}, FlightTime)->SetTarget(*coin);
            // The fade fills the last 0.2 of the flight, so it ends as the coin arrives, and its
            // completion is what finishes the whole sequence. FlightTime must not be shorter than
            // 0.2.
            Engine::Tweens::To([image] { return image ? image->color.a : 0.0f; },
                               [image](float a) {
                                   if (image)
                                       image->color.a = a;
                               },
                               0.0f, 0.2f)
                ->SetDelay(FlightTime - 0.2f)
                .SetTarget(*image)
                .OnComplete([self] {
                    if (!self)
                        return;
                    self->DestroyCoin();
                    self->CloseDialogInstantly();
                    if (self->profileButtonParticles)
                        self->profileButtonParticles();
                });
        });
    // Counted from this call, beside the hop and not after it.
    Engine::Tweens::DelayedCall(FlightTime, [self] {
        if (self && self->profileButtonAnimator)
            self->profileButtonAnimator("Shine");
    })->SetTarget(*this);
}

void GetCoinsDialog::DestroyCoin() {
    // The hop, scale and path tweens have the coin as their target, so they are stopped before its
    // object is destroyed. Emptying both Refs makes a repeated call do nothing.
    if (_coin) {
        Engine::Tweens::Kill(*_coin);
        GetSceneObject().GetWorld().Destroy(_coin->GetSceneObject());
    }
    _coin.Reset();
    _coinImage.Reset();
}

}  // namespace Vellumink::Dialogs
