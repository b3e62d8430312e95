/*
 * Searches a byte range for the first full copy of a fixed tag in up to three stages that share
 * one position. An AVX2 stage, built only for GCC or Clang on x86-64 and run only when the
 * processor reports AVX2, covers 128 starts a step. An SSE2 stage covers 32 starts a step, and a
 * scalar stage finishes the starts too close to the end for a full step. Each stage keeps only
 * starts whose first and last bytes match, then compares the bytes between them.
 */
#include "model/TagSearch.h"

#include <cstring>

#if defined(__SSE2__)
 #include <emmintrin.h>
#endif

#if (defined(__GNUC__) || defined(__clang__)) && defined(__x86_64__)
 #include <immintrin.h>
 // The AVX2 functions carry their own target attribute, so this path needs only GCC or Clang on
 // x86-64 and no AVX2 build flag for the rest of the file.
 #define V5310_TAG_SEARCH_AVX2 1
#endif

namespace
{
    // The unaligned loads read from any address: the vector pointer type they
    // take names only the width, so the bytes' address reaches it through void
    // and promises no alignment.
    template <typename Vector>
    const Vector* unalignedVectorAt (const unsigned char* p) noexcept
    {
        return static_cast<const Vector*> (static_cast<const void*> (p));
    }

    // Compares only the bytes between the first and last, which every caller has already matched;
    // for a two-byte tag the length is 0 and memcmp reports equal.
    bool matchesAt (const unsigned char* position, const unsigned char* tag, int tagLength) noexcept
    {
        return std::memcmp (position + 1, tag + 1, (size_t) tagLength - 2) == 0;
    }

    // Byte by byte: the tail a vector step cannot cover, and machines without SSE2.
    int64_t findScalar (const unsigned char* data, int64_t from, int64_t lastStart, const unsigned char* tag,
                        int tagLength) noexcept
    {
        const auto last = tag[tagLength - 1];

        for (auto position = from; position <= lastStart;)
        {
            // memchr jumps to the next first-byte hit but searches no further than lastStart, so
            // hit[tagLength - 1] below always stays inside the range; a hit whose last byte
            // differs is dropped before the memcmp.
            const auto* hit = static_cast<const unsigned char*> (
                std::memchr (data + position, tag[0], (size_t) (lastStart - position + 1)));

            if (hit == nullptr)
                return -1;

            position = hit - data;

            if (hit[tagLength - 1] == last && matchesAt (hit, tag, tagLength))
                return position;

            // Restarts one past the rejected hit, so a tag that begins inside a failed candidate
            // is still found.
            ++position;
        }

        return -1;
    }
}

#if V5310_TAG_SEARCH_AVX2
namespace
{
    // Byte i of the result is all ones when p[i] equals the tag's first byte and p[i + tagLength -
    // 1] its last, so one mask covers 32 consecutive starts.
    __attribute__ ((target ("avx2"))) inline __m256i candidatesAvx2 (const unsigned char* p, int tagLength,
                                                                      __m256i firstBytes, __m256i lastBytes) noexcept
    {
        const auto a = _mm256_cmpeq_epi8 (_mm256_loadu_si256 (unalignedVectorAt<__m256i> (p)), firstBytes);
        const auto b = _mm256_cmpeq_epi8 (_mm256_loadu_si256 (unalignedVectorAt<__m256i> (p + tagLength - 1)), lastBytes);
        return _mm256_and_si256 (a, b);
    }

    // 128 positions a step, tested together; leaves position at the first
    // place it did not cover.
    __attribute__ ((target ("avx2"))) int64_t findAvx2 (const unsigned char* data, int64_t& position,
                                                         int64_t lastStart, const unsigned char* tag,
                                                         int tagLength) noexcept
    {
        constexpr int step = 128;
        const auto firstBytes = _mm256_set1_epi8 ((char) tag[0]);
        const auto lastBytes = _mm256_set1_epi8 ((char) tag[tagLength - 1]);

        // Runs only while all 128 starts are valid: with end 300 and tag length 8, lastStart is
        // 292, steps run at 0 and 128, and the loop stops at 256 because 383 > 292, leaving 256
        // for the next stage.
        for (; position + step - 1 <= lastStart; position += step)
        {
            const auto* p = data + position;
            const __m256i blocks[] = { candidatesAvx2 (p, tagLength, firstBytes, lastBytes),
                                       candidatesAvx2 (p + 32, tagLength, firstBytes, lastBytes),
                                       candidatesAvx2 (p + 64, tagLength, firstBytes, lastBytes),
                                       candidatesAvx2 (p + 96, tagLength, firstBytes, lastBytes) };
            const auto any = _mm256_or_si256 (_mm256_or_si256 (blocks[0], blocks[1]),
                                              _mm256_or_si256 (blocks[2], blocks[3]));

            // testz gives 1 when the OR of all four masks is zero, so a step with no candidate
            // skips the bit scan.
            if (_mm256_testz_si256 (any, any))
                continue;

            for (int block = 0; block < 4; ++block)
            {
                // Lowest bit first and blocks in order, so candidates are tested in increasing
                // position and the first match found is the earliest one in the step.
                for (auto candidates = (uint32_t) _mm256_movemask_epi8 (blocks[block]); candidates != 0;
                     candidates &= candidates - 1)
                {
                    // For example, block 2 with lowest set bit 5 is offset 69.
                    const auto offset = 32 * block + __builtin_ctz (candidates);

                    if (matchesAt (p + offset, tag, tagLength))
                        return position + offset;
                }
            }
        }

        return -1;
    }

    // Queried once when the file's static objects are initialised, not on each call.
    const bool hasAvx2 = __builtin_cpu_supports ("avx2");
}
#endif

int64_t findFixedTag (const unsigned char* data, int64_t from, int64_t end, const unsigned char* tag,
                      int tagLength) noexcept
{
    // A tag shorter than 2 would give matchesAt a negative length; a range shorter than the tag,
    // such as from 10 and end 15 with tag length 8, has no valid start.
    if (data == nullptr || tagLength < 2 || from < 0 || end - from < tagLength)
        return -1;

    const auto lastStart = end - tagLength; // a match must lie wholly inside
    // Each stage advances this shared position past the starts it has covered, so the next stage
    // picks up where that one stopped.
    auto position = from;

#if V5310_TAG_SEARCH_AVX2
    // A -1 from the AVX2 stage means only that none of its covered starts matched; the SSE2 and
    // scalar stages go on from the advanced position.
    if (hasAvx2)
        if (const auto found = findAvx2 (data, position, lastStart, tag, tagLength); found >= 0)
            return found;
#endif

#if defined(__SSE2__)
    constexpr int step = 32;
    const auto firstBytes = _mm_set1_epi8 ((char) tag[0]);
    const auto lastBytes = _mm_set1_epi8 ((char) tag[tagLength - 1]);
    const auto candidatesAt = [&] (const unsigned char* p) noexcept
    {
        const auto a = _mm_cmpeq_epi8 (_mm_loadu_si128 (unalignedVectorAt<__m128i> (p)), firstBytes);
        const auto b = _mm_cmpeq_epi8 (_mm_loadu_si128 (unalignedVectorAt<__m128i> (p + tagLength - 1)), lastBytes);
        return (unsigned) _mm_movemask_epi8 (_mm_and_si128 (a, b));
    };

    // Every load stays inside: the last byte read is position + 31 + tagLength - 1 <= end - 1.
    for (; position + step - 1 <= lastStart; position += step)
    {
        const auto* p = data + position;
        // Shifting the second mask by 16 makes bit i stand for start p + i across all 32 starts.
        auto candidates = candidatesAt (p) | (candidatesAt (p + 16) << 16);

        while (candidates != 0)
        {
            const auto bit = __builtin_ctz (candidates);

            if (matchesAt (p + bit, tag, tagLength))
                return position + bit;

            candidates &= candidates - 1;
        }
    }
#endif

    // Covers whatever the vector stages left: after the SSE2 stage fewer than 32 starts, and
    // without SSE2 the whole range from from.
    return findScalar (data, position, lastStart, tag, tagLength);
}
