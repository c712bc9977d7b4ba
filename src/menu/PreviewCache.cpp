/*
 * Pairs a list in order of use with a map from key to list position, so a lookup or a move to the
 * front needs no walk through the list. List, map and byte total must change together.
 */
#include "src/menu/PreviewCache.h"

#include "engine/render/Texture2D.h"

namespace Vellumink::Menu {

// A 512 x 512 texture at 4 bytes per pixel costs 512 * 512 * 4 * 2 = 2 MiB, so 24 of them fill the
// default budget.
std::size_t PreviewCache::CostOf(const Engine::Texture2D& texture) {
    return static_cast<std::size_t>(texture.Width()) * static_cast<std::size_t>(texture.Height()) *
           static_cast<std::size_t>(texture.BytesPerPixel()) * 2;
}

std::shared_ptr<Engine::Texture2D> PreviewCache::Find(const std::string& key) {
    auto it = _byKey.find(key);
    if (it == _byKey.end())
        return nullptr;
    // Splicing moves the node itself, so the iterator stored in the map stays valid.
    _entries.splice(_entries.begin(), _entries, it->second);
    return it->second->texture;
}

void PreviewCache::Put(const std::string& key, std::shared_ptr<Engine::Texture2D> texture) {
    if (!texture)
        return;
    if (auto it = _byKey.find(key); it != _byKey.end()) {
        _bytes -= it->second->bytes;
        _entries.erase(it->second);
        _byKey.erase(it);
    }
    std::size_t cost = CostOf(*texture);
    if (cost > _budget)
        return;  // larger than the whole budget: shown, never kept
    _entries.push_front(Entry{key, std::move(texture), cost});
    _byKey[key] = _entries.begin();
    _bytes += cost;
    // The newest entry survives, as its cost alone fits the budget. The map entry goes first
    // because its key is read from the node that pop_back destroys.
    while (_bytes > _budget && !_entries.empty()) {
        _bytes -= _entries.back().bytes;
        _byKey.erase(_entries.back().key);
        _entries.pop_back();
    }
}

void PreviewCache::Clear() {
    _entries.clear();
    _byKey.clear();
    _bytes = 0;
}

}  // namespace Vellumink::Menu
