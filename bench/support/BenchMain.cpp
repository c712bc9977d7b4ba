// The main of every benchmark: the run gets a temporary folder of its own and is pointed at
// it before any benchmark starts — the data folder, the XDG data home and the system's
// temporary folder all resolve inside it — so no benchmark writes into the user's data or
// leaves files behind. The folder is removed when the run ends.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    std::string pattern = (fs::temp_directory_path() / "vk-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        std::perror("cannot make the benchmark's temporary folder");
        return 1;
    }
    const fs::path root = pattern;
    std::error_code ec;
    fs::create_directories(root / "data", ec);
    fs::create_directories(root / "tmp", ec);
    setenv("VELLUMINK_DATA_DIR", (root / "data").c_str(), 1);
    setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
    setenv("TMPDIR", (root / "tmp").c_str(), 1);

    benchmark::Initialize(&argc, argv);
    int code = 0;
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        code = 1;
    } else {
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
    }
    fs::remove_all(root, ec);
    return code;
}
