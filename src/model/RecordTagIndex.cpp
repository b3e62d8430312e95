/*
 * Builds a per-id index of record tag positions in the manner of a counting sort. One scan
 * collects (id, position) pairs, and a stable sort groups them by id. A running sum over firstOfId
 * then turns per-id counts into group boundaries. find binary-searches within one id's slice of
 * positions.
 */
#include "model/RecordTagIndex.h"

#include "model/TagSearch.h"

#include <algorithm>

namespace
{
    constexpr int recordTagLength = 10;
    constexpr int openingTagLength = 14;

    // The id written in the four digits after the record tag, or -1.
    int readIdDigits (const unsigned char* digits)
    {
        int id = 0;

        for (int i = 0; i < 4; ++i)
        {
            // Any non-digit makes the tag unusable; "0042" gives 42.
            if (digits[i] < '0' || digits[i] > '9')
                return -1;

            id = id * 10 + (digits[i] - '0');
        }

        return id;
    }
}

RecordTagIndex::RecordTagIndex (const unsigned char* data, int64_t size, const unsigned char* recordTag,
                                int capacity, int64_t from)
{
    std::vector<std::pair<int, int64_t>> found;

    for (;;)
    {
        const auto position = findFixedTag (data, from, size, recordTag, recordTagLength);

        // A tag with fewer than four bytes after it ends the scan, since no later tag could fit
        // either.
        if (position < 0 || position + openingTagLength > size)
            break;

        const auto id = readIdDigits (data + position + recordTagLength);

        if (id >= 1 && id <= capacity)
            found.emplace_back (id, position);

        // The scan moves on by one byte, so tags overlapping this one are still found.
        from = position + 1;
    }

    // Found in position order, so a stable sort by id keeps each id's
    // positions ascending.
    std::stable_sort (found.begin(), found.end(),
                      [] (const auto& a, const auto& b) { return a.first < b.first; });

    firstOfId.assign ((size_t) std::max (capacity, 0) + 2, 0);
    positions.reserve (found.size());

    for (auto& [id, position] : found)
    {
        // Each count goes at id + 1, so after the running sum firstOfId[id] starts id's group and
        // firstOfId[id + 1] ends it. With capacity 3 and ids 1, 1, 3, the counts [0,0,2,0,1] sum
        // to [0,0,2,2,3]: id 1 covers positions 0-1, id 2 is empty and id 3 covers position 2.
        ++firstOfId[(size_t) id + 1];
        positions.push_back (position);
    }

    for (size_t i = 1; i < firstOfId.size(); ++i)
        firstOfId[i] += firstOfId[i - 1];
}

int64_t RecordTagIndex::find (int id, int64_t from) const
{
    // The array holds capacity + 2 entries, so any id above capacity gives -1.
    if (id < 1 || (size_t) id + 1 >= firstOfId.size())
        return -1;

    const auto begin = positions.begin() + firstOfId[(size_t) id];
    const auto end = positions.begin() + firstOfId[(size_t) id + 1];
    // Positions within one id are ascending, so lower_bound finds the first one at or after from.
    const auto hit = std::lower_bound (begin, end, from);
    return hit == end ? -1 : *hit;
}
