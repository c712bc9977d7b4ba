// preview in.asset out.png --size N [--colors source|white]: a square preview (tools/assets_pipeline).

#include "tools/assets_pipeline/PreviewVerb.h"
#include "tools/assets/Verbs.h"
#include "tools/assets_pipeline/AssetLoader.h"

namespace Vellumink::Assets {

int PreviewVerb(const Args& args) {
    return RunPreviewVerb(args, LoadAssetFile);
}

}  // namespace Vellumink::Assets
