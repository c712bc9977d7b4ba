/*
 * Moves one colour within the palette by rewriting the colour information file and having the
 * manager rebuild its view from the files. A press saves the labels first and checks the two typed
 * places afterwards, so labels are saved even when the places turn out unusable. Without a live
 * manager a press does nothing.
 */
#include "src/preprocessing/NumbersSwapManager.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "src/preprocessing/PreprocessingManager.h"

namespace Vellumink::Preprocessing {

bool ParsePaletteNumber(const std::string& text, int& value) {
    const std::string_view t = Engine::Strings::Trim(text);
    const auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
    // from_chars stops at the first character it cannot use, so "12x" leaves ptr short of the end
    // and fails.
    return !t.empty() && ec == std::errc() && ptr == t.data() + t.size();
}

void NumbersSwapManager::Set(const std::string& collectionName, const std::string& assetName,
                             PreprocessingManager* manager) {
    _collectionName = collectionName;
    _assetName = assetName;
    _manager = manager;
}

void NumbersSwapManager::OnSwapButtonClick() {
    auto* manager = _manager.Get();
    if (!manager)
        return;
    if (auto saved = manager->SaveNumbers(); !saved)
        Engine::Log::Error("Preprocessing - numbers not saved: {}", saved.error);
    int a = -1, b = -1;
    if (!ParsePaletteNumber(from, a) || !ParsePaletteNumber(to, b)) {
        Engine::Log::Warning("Swap numbers - '{}' or '{}' is not a whole number", from, to);
        a = b = -1;
    }
    const int count = manager->PaletteSize();
    if (a < 1 || b < 1 || a > count || b > count)
        return;
    ColorsInfo colors = manager->ReadInfoFile();
    // A list shorter than the palette could put the positions below past its end, so the list in
    // memory is used.
    if (static_cast<int>(colors.colors.size()) < count)
        colors = manager->info;
    const ColorInfo moved = colors.colors[static_cast<std::size_t>(a - 1)];
    // The target place counts after the removal: moving 1 to 3 in A B C D gives B C D, then B C A
    // D.
    colors.colors.erase(colors.colors.begin() + (a - 1));
    colors.colors.insert(colors.colors.begin() + (b - 1), moved);
    if (auto written = manager->WriteInfoFile(colors); !written) {
        Engine::Log::Error("Swap numbers - {}", written.error);
        return;
    }
    manager->Refresh();
    Engine::Log::Info("from {} to {}", a - 1, b - 1);
}

}  // namespace Vellumink::Preprocessing
