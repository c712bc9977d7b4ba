// numbers in.asset out.txt [--info info.json]: the numbers data of a picture (tools/assets_pipeline).

#include "tools/assets_pipeline/NumbersVerb.h"
#include "tools/assets/Verbs.h"
#include "tools/assets_pipeline/AssetLoader.h"

namespace Vellumink::Assets {

namespace {

int NumbersVerb(const Args& args) {
    return RunNumbersVerb(args, LoadAssetFile);
}

const VerbRegistration Registration{"numbers", NumbersUsage, NumbersVerb};

}  // namespace

}  // namespace Vellumink::Assets
