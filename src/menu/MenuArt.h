#pragma once
// MenuArt: the menu's look drawn by code — its colours, the cells' loading and error
// textures, the loading ring — on top of the engine's default skin.

#include <memory>

#include "engine/core/Math.h"

namespace Engine {
class Texture2D;
}

namespace Vellumink::Menu::MenuArt {

inline constexpr Engine::Color Paper{0.976f, 0.957f, 0.929f, 1.0f};
inline constexpr Engine::Color Sheet{1.0f, 0.992f, 0.984f, 1.0f};
inline constexpr Engine::Color Ink{0.165f, 0.133f, 0.227f, 1.0f};
inline constexpr Engine::Color InkSoft{0.451f, 0.416f, 0.510f, 1.0f};
inline constexpr Engine::Color Accent{0.890f, 0.318f, 0.624f, 1.0f};  // the active tab's pink
inline constexpr Engine::Color Shadow{0.290f, 0.220f, 0.400f, 0.12f};
inline constexpr Engine::Color Coin{0.976f, 0.702f, 0.290f, 1.0f};
inline constexpr Engine::Color Mint{0.341f, 0.804f, 0.690f, 1.0f};

// Shown while a preview loads: a soft lavender tile.
std::shared_ptr<Engine::Texture2D> LoadingTexture();
// Shown when a preview cannot be read: a grey tile with a broken-picture mark.
std::shared_ptr<Engine::Texture2D> ErrorTexture();

}  // namespace Vellumink::Menu::MenuArt
