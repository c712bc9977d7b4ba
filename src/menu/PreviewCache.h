#pragma once
// PreviewCache: the decoded previews the menu shows, kept by key up to a byte budget; the
// least recently used go first. A texture still shown by a cell lives on in that cell, so
// the budget bounds what the cache holds, not what is on screen.

#include <cstddef>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>

namespace Engine {
class Texture2D;
}

namespace Vellumink::Menu {

class PreviewCache {
public:
    static constexpr std::size_t DefaultBudgetBytes = 48u * 1024u * 1024u;

    explicit PreviewCache(std::size_t budgetBytes = DefaultBudgetBytes) : _budget(budgetBytes) {}

    std::shared_ptr<Engine::Texture2D> Find(const std::string& key);
    void Put(const std::string& key, std::shared_ptr<Engine::Texture2D> texture);
    void Clear();

    std::size_t Bytes() const { return _bytes; }
    std::size_t Count() const { return _entries.size(); }
    std::size_t Budget() const { return _budget; }
    // What one texture costs: its pixels on the CPU and on the GPU.
    static std::size_t CostOf(const Engine::Texture2D& texture);

private:
    struct Entry {
        std::string key;
        std::shared_ptr<Engine::Texture2D> texture;
        std::size_t bytes = 0;
    };
    std::list<Entry> _entries;  // most recently used first
    std::unordered_map<std::string, std::list<Entry>::iterator> _byKey;
    std::size_t _budget;
    std::size_t _bytes = 0;
};

}  // namespace Vellumink::Menu
