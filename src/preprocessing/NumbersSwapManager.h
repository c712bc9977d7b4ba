#pragma once
// NumbersSwapManager: moves a palette colour to another place. The two places are the numbers
// the user sees (from 1); the numbers are saved first, the colour information file is
// rewritten with the colour moved, and the view is rebuilt from the files.

#include <string>

#include "engine/core/Component.h"

namespace Engine {
class InputField;
}

namespace Vellumink::Preprocessing {

class PreprocessingManager;

class NumbersSwapManager : public Engine::Component {
public:
    // The texts typed by the user (the scene's input fields write them).
    std::string from;
    std::string to;

    void Set(const std::string& collectionName, const std::string& assetName, PreprocessingManager* manager);
    void OnSwapButtonClick();

private:
    std::string _collectionName;
    std::string _assetName;
    Engine::Ref<PreprocessingManager> _manager;
};

// A decimal integer filling the whole text (spaces around it allowed); false otherwise.
bool ParsePaletteNumber(const std::string& text, int& value);

}  // namespace Vellumink::Preprocessing
