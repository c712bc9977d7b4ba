// build --catalogue … --pictures … --out …: every shipped picture's files (tools/assets_pipeline).

#include "tools/assets/Verbs.h"
#include "tools/assets_pipeline/PictureBuild.h"

namespace Vellumink::Assets {

namespace {

int BuildVerb(const Args& args) {
    return RunBuildVerb(args);
}

const VerbRegistration Registration{"build", BuildUsage, BuildVerb};

}  // namespace

}  // namespace Vellumink::Assets
