#include "register/LogScan.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define TK_LOG_SCAN_AVX2 1
#endif

namespace tk {

namespace {

constexpr std::size_t kBlock = 64;

// Bit i of each mask is set when byte i of the block is LF, CR or "*".
struct BlockMasks {
    std::uint64_t lf = 0;
    std::uint64_t cr = 0;
    std::uint64_t star = 0;
};

struct PortableMasks {
    BlockMasks operator()(const char* bytes, std::size_t count) const {
        BlockMasks m;
        for (std::size_t i = 0; i < count; ++i) {
            const std::uint64_t bit = std::uint64_t{1} << i;
            m.lf |= bytes[i] == '\n' ? bit : 0;
            m.cr |= bytes[i] == '\r' ? bit : 0;
            m.star |= bytes[i] == '*' ? bit : 0;
        }
        return m;
    }
};

// The loop is inlined into each caller, so that the wide compares and the loop around them
// are compiled together.
template <typename Masks>
[[gnu::always_inline]] inline LogScan scanWith(std::string_view log, Masks masksOf,
                                               LogHeaderSink* sink) {
    LogScan scan;
    std::uint64_t unpaired = 0;
    std::uint64_t crBefore = 0;   // the byte before the block was CR
    std::uint64_t lineBefore = 1; // the block begins a line (the log's start does)
    for (std::size_t at = 0; at < log.size(); at += kBlock) {
        const std::size_t count = std::min(kBlock, log.size() - at);
        const BlockMasks m = count == kBlock ? masksOf(log.data() + at, count)
                                             : PortableMasks{}(log.data() + at, count);
        // An LF must stand exactly where the byte before is CR. A CR last in a short block
        // shifts onto a byte past the end, where no LF is: unpaired, as it should be.
        unpaired |= m.lf ^ ((m.cr << 1) | crBefore);
        for (std::uint64_t heads = m.star & ((m.lf << 1) | lineBefore); heads != 0;
             heads &= heads - 1) {
            const std::size_t offset = at + static_cast<std::size_t>(std::countr_zero(heads));
            scan.starLines.push_back(offset);
            if (sink)
                sink->header(offset);
        }
        crBefore = m.cr >> (kBlock - 1);
        lineBefore = m.lf >> (kBlock - 1);
    }
    // A full last block's CR is carried out of the loop; the end itself must be CR LF.
    scan.crLfLines = unpaired == 0 && (log.empty() || log.ends_with("\r\n"));
    return scan;
}

#if TK_LOG_SCAN_AVX2
#define TK_AVX2 __attribute__((target("avx2")))

TK_AVX2 inline std::uint64_t avx2Mask(__m256i lo, __m256i hi, char byte) {
    const __m256i v = _mm256_set1_epi8(byte);
    const auto low = static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(lo, v)));
    const auto high = static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(hi, v)));
    return low | std::uint64_t{high} << 32;
}

struct Avx2Masks {
    TK_AVX2 BlockMasks operator()(const char* bytes, std::size_t) const {
        const __m256i lo = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes));
        const __m256i hi = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes + 32));
        return {avx2Mask(lo, hi, '\n'), avx2Mask(lo, hi, '\r'), avx2Mask(lo, hi, '*')};
    }
};

TK_AVX2 LogScan scanAvx2(std::string_view log, LogHeaderSink* sink) {
    return scanWith(log, Avx2Masks{}, sink);
}
#endif

} // namespace

LogScan scanLog(std::string_view log, LogHeaderSink* sink) {
#if TK_LOG_SCAN_AVX2
    if (__builtin_cpu_supports("avx2"))
        return scanAvx2(log, sink);
#endif
    return scanLogPortably(log, sink);
}

LogScan scanLogPortably(std::string_view log, LogHeaderSink* sink) {
    return scanWith(log, PortableMasks{}, sink);
}

} // namespace tk
