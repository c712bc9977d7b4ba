/*
 * Creates one text label per region still to be coloured and keeps them in a list indexed by layer
 * id. Init builds the labels from the numbers data and the colour groups; the other methods reach
 * them through that list to recolour, hide, locate or destroy them. An empty slot means the layer
 * has no label, so lookups have to expect null.
 */
#include "src/coloring/NumbersManager.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/TextLabel.h"
#include "src/coloring/ColoringConsts.h"

namespace Vellumink::Coloring {

void NumbersManager::Init(const NumbersData* nData, const ByNumbersData& data) {
    // Replacing the list does not destroy the label objects, so RemoveAllNumbers has to run before
    // Init is used for another picture. Layer ids from data must lie below activeLayersCount(), as
    // they index this list.
    _tmpNumbers.assign(static_cast<std::size_t>(data.activeLayersCount()), {});
    if (!nData)
        return;
    auto& world = GetSceneObject().GetWorld();
    int count = 0;
    for (int c = 0; c < data.GetUniqueColorsCount(); ++c) {
        for (int layer : data.GetCurrentLayersById(c)) {
            // A layer without an entry in the numbers data gets no label, and its slot stays
            // empty.
            if (layer >= static_cast<int>(nData->data.size())) {
                Engine::Log::Warning("Layers length more than numbers, id = {}", layer);
                continue;
            }
            const auto& entry = nData->data[static_cast<std::size_t>(layer)];
            std::string name = std::to_string(count);
            auto& object = numberTemplate ? world.Instantiate(numberTemplate, &GetSceneObject(), name)
                                          : GetSceneObject().CreateChild(name);
            auto* label = object.GetComponent<Engine::TextLabel>();
            // A label brought by the template keeps its own colour here; only one added by this
            // code gets the default.
            if (!label) {
                label = &object.AddComponent<Engine::TextLabel>();
                label->color = ColoringConsts::NumberDefaultColor32.ToColor();
            }
            object.GetTransform().SetLocalPosition({entry.position.x, entry.position.y, LabelDepth});
            label->SetBoxSize(entry.scale);
            // Colour indices start at 0 but players see numbers from 1, so all layers of colour 0
            // show "1". The object's name is a separate running count.
            label->SetText(std::to_string(c + 1));
            _tmpNumbers[static_cast<std::size_t>(layer)] = label;
            ++count;
        }
    }
}

Engine::TextLabel* NumbersManager::GetNumber(int id) const {
    if (id < 0 || id >= static_cast<int>(_tmpNumbers.size()))
        return nullptr;
    return _tmpNumbers[static_cast<std::size_t>(id)].Get();
}

void NumbersManager::UpdateNumbersVisible(float criteria) {
    for (auto& ref : _tmpNumbers) {
        // The box size is compared with the limit itself: with criteria 8, a label of size 8 stays
        // visible and one of 7.5 is hidden.
        if (auto* label = ref.Get())
            label->visible = label->BoxSize() >= criteria;
    }
}

void NumbersManager::HighlightNumbers(const std::vector<int>* layerIds) {
    const auto normal = ColoringConsts::NumberDefaultColor32.ToColor();
    // All labels return to the normal colour first, which clears the previous selection; a null
    // list therefore just removes the highlight.
    for (auto& ref : _tmpNumbers) {
        if (auto* label = ref.Get())
            label->color = normal;
    }
    if (!layerIds)
        return;
    const auto dark = ColoringConsts::NumberHighlightColor32.ToColor();
    for (int id : *layerIds) {
        auto* label = GetNumber(id);
        if (!label) {
            Engine::Log::Warning("Something went wrong on HighlightNumbers at {}", id);
            continue;
        }
        label->color = dark;
    }
}

void NumbersManager::RemoveNumber(int id) {
    auto* label = GetNumber(id);
    if (!label)
        return;
    // The slot is emptied before the object is destroyed, so GetNumber returns null for this layer
    // from here on. The local pointer still reaches the object for the call below.
    _tmpNumbers[static_cast<std::size_t>(id)].Reset();
    GetSceneObject().GetWorld().Destroy(label->GetSceneObject());
}

Engine::Vec3 NumbersManager::GetNumberPosition(int id) const {
    auto* label = GetNumber(id);
    return label ? label->GetTransform().Position() : Engine::Vec3{0, 0, 0};
}

void NumbersManager::RemoveAllNumbers() {
    for (auto& ref : _tmpNumbers) {
        if (auto* label = ref.Get())
            GetSceneObject().GetWorld().Destroy(label->GetSceneObject());
        // Slots are emptied but the list keeps its length, so a later lookup by layer id gives
        // null.
        ref.Reset();
    }
}

}  // namespace Vellumink::Coloring
