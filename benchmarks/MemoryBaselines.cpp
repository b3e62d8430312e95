// Baselines that the other benchmarks compare against in the same run: one
// pass of the cheapest possible work over a bank-sized block of bytes.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace
{
    // 7 MiB, that is 7,340,032 bytes; each benchmark below works over one block of this size per
    // iteration.
    constexpr size_t bankSize = 7 * 1024 * 1024;

    std::vector<unsigned char> makeBlock()
    {
        std::vector<unsigned char> block (bankSize);
        for (size_t i = 0; i < block.size(); ++i)
            block[i] = (unsigned char) ((i * 131) % 251); // never 0xFF
        return block;
    }
}

static void BM_MemchrAbsentByte (benchmark::State& state)
{
    const auto block = makeBlock();
    // Since 0xFF never occurs, memchr returns null only after scanning every byte, so each pass
    // reads the whole block.
    for (auto _ : state)
        benchmark::DoNotOptimize (std::memchr (block.data(), 0xFF, block.size()));
    state.SetBytesProcessed ((int64_t) state.iterations() * (int64_t) block.size());
}
BENCHMARK (BM_MemchrAbsentByte);

static void BM_Memcpy (benchmark::State& state)
{
    const auto block = makeBlock();
    std::vector<unsigned char> target (block.size());
    for (auto _ : state)
    {
        std::memcpy (target.data(), block.data(), block.size());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed ((int64_t) state.iterations() * (int64_t) block.size());
}
BENCHMARK (BM_Memcpy);

static void BM_Memmove (benchmark::State& state)
{
    auto block = makeBlock();
    for (auto _ : state)
    {
        // Source and destination overlap in the same block, which memmove allows; the last 64
        // source bytes are left out, hence the byte count of size minus 64.
        std::memmove (block.data() + 64, block.data(), block.size() - 64);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed ((int64_t) state.iterations() * (int64_t) (block.size() - 64));
}
BENCHMARK (BM_Memmove);
