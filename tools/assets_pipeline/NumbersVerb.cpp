/*
 * Turns a picture into its numbers data, with the loader passed in by the caller so that this code
 * does not depend on the input format. Arguments are checked first, then the picture is loaded,
 * then the colour information is either read and checked or marked for writing. Files are written
 * only after the data has been computed.
 */
#include "tools/assets_pipeline/NumbersVerb.h"

#include <fmt/format.h>

#include <cstdio>
#include <optional>

#include "engine/storage/Files.h"
#include "src/preprocessing/NumbersDataJson.h"
#include "src/preprocessing/NumbersPipeline.h"

namespace Vellumink::Assets {

namespace fs = std::filesystem;

namespace {

int Fail(const std::string& message) {
    fmt::print(stderr, "vellumink-assets numbers: {}\n", message);
    return 1;
}

int Usage(const std::string& message) {
    fmt::print(stderr, "vellumink-assets numbers: {}\nusage: vellumink-assets {}\n", message, NumbersUsage);
    return 2;
}

}  // namespace

int RunNumbersVerb(const PipelineArgs& args, const PictureLoader& load) {
    std::vector<std::string> positional;
    std::optional<fs::path> infoPath;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--info") {
            if (i + 1 >= args.size())
                return Usage("--info needs a file");
            // The next argument is taken as the path whatever it looks like, even if it starts
            // with two dashes.
            infoPath = args[++i];
        } else if (args[i].starts_with("--")) {
            return Usage(fmt::format("unknown option '{}'", args[i]));
        } else {
            positional.push_back(args[i]);
        }
    }
    if (positional.size() != 2)
        return Usage("needs an input picture and an output file");
    const fs::path in = positional[0], out = positional[1];

    Engine::Vector::VectorPicture picture;
    std::string error;
    if (!load(in, picture, error))
        return Fail(error);
    if (picture.ColorableLayerCount() == 0)
        return Fail(fmt::format("{}: the picture has no colourable layer", in.string()));

    std::optional<Preprocessing::ColorsInfo> info;
    bool writeInfo = false;
    std::error_code ec;
    if (infoPath && fs::exists(*infoPath, ec)) {
        const auto text = Engine::Files::ReadText(*infoPath);
        if (!text)
            return Fail(text.error);
        auto read = Preprocessing::ColorsInfoFromJson(text.value, infoPath->string());
        if (!read.Ok())
            return Fail(read.error);
        // The information must match this picture before it is used; the message names both files,
        // as either may be the wrong one.
        const std::string misfit = Preprocessing::CheckColorsInfo(picture, *read.value);
        if (!misfit.empty())
            return Fail(fmt::format("{}: {} (from {})", infoPath->string(), misfit, in.string()));
        info = *read.value;
    } else if (infoPath) {
        writeInfo = true;
    }

    // An empty info lets the pipeline work out the colour information itself; data.info then holds
    // what is written below.
    const Preprocessing::NumbersData data = Preprocessing::MakeNumbersData(picture, info);
    // The information file goes first: if it cannot be written, the run ends before the output
    // file is touched.
    if (writeInfo) {
        const auto written = Engine::Files::WriteText(*infoPath, Preprocessing::ColorsInfoToJson(data.info));
        if (!written)
            return Fail(written.error);
    }
    const auto written = Engine::Files::WriteText(out, Coloring::NumbersDataToJson(data));
    if (!written)
        return Fail(written.error);
    return 0;
}

}  // namespace Vellumink::Assets
