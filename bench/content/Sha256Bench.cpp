// Hashing speed decides how long checking a cached preview or a downloaded picture takes.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/content/Sha256.h"

static void BM_Sha256(benchmark::State& state) {
    std::string data(static_cast<std::size_t>(state.range(0)), 'x');
    for (auto _ : state)
        benchmark::DoNotOptimize(Engine::Sha256::HexOf(data));
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Sha256)->Arg(64 * 1024)->Arg(4 * 1024 * 1024);
