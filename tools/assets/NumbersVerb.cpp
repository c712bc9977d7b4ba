// numbers in.asset out.txt [--info info.json]: the numbers data of a picture (tools/assets_pipeline).

#include "tools/assets/Verbs.h"
#include "tools/assets_pipeline/AssetLoader.h"

namespace Vellumink::Assets {

int NumbersVerb(const Args& args) {
    return RunNumbersVerb(args, LoadAssetFile);
}

}  // namespace Vellumink::Assets
