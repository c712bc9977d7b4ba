#pragma once
// The typed loaders of the content store that the app reads through it: vector pictures
// (".asset") and images (".png", as textures). Registering is idempotent, so every part that
// loads such content can make sure of them before its first load.

namespace Engine {
class ContentStore;
}

namespace Vellumink::Remote {

void RegisterContentLoaders(Engine::ContentStore& store);

}  // namespace Vellumink::Remote
