#pragma once
// ChangePaletteColorManager: switches whether a palette colour shows its number dark (for a
// light colour). The number is the one the user sees (from 1); the numbers are saved first,
// the colour information file is rewritten and the view is rebuilt from the files.

#include <string>

#include "engine/core/Component.h"

namespace Vellumink::Preprocessing {

class PreprocessingManager;

class ChangePaletteColorManager : public Engine::Component {
public:
    std::string idTmp;  // the text typed by the user

    void Set(const std::string& collectionName, const std::string& assetName, PreprocessingManager* manager);
    void OnChangeColorButtonClick();

private:
    std::string _collectionName;
    std::string _assetName;
    Engine::Ref<PreprocessingManager> _manager;
};

}  // namespace Vellumink::Preprocessing
