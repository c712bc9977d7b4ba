// preview in.asset out.png --size N [--colors source|white]: a square preview (tools/assets_pipeline).

#include "tools/assets_pipeline/PreviewVerb.h"
#include "tools/assets/Verbs.h"
#include "tools/assets_pipeline/AssetLoader.h"

namespace Vellumink::Assets {

namespace {

int PreviewVerb(const Args& args) {
    return RunPreviewVerb(args, LoadAssetFile);
}

const VerbRegistration Registration{"preview", PreviewUsage, PreviewVerb};

}  // namespace

}  // namespace Vellumink::Assets
