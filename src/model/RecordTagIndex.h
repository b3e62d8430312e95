#pragma once

#include <cstdint>
#include <vector>

// Every opening tag of one kind's records in a bank text, found in a single
// pass: the record tag followed by four decimal digits, wholly inside the
// data. Looking up an id then costs a binary search instead of a search
// through the rest of the text, so a text with few or no tags (a damaged or
// foreign user file) indexes as fast as a whole bank.
class RecordTagIndex
{
public:
    // recordTag is the kind's ten-character record tag; tags before from and
    // ids above capacity (or 0) are not kept.
    RecordTagIndex (const unsigned char* data, int64_t size, const unsigned char* recordTag, int capacity,
                    int64_t from = 0);

    // The first position at or after from where the opening tag of id
    // stands, or -1.
    int64_t find (int id, int64_t from) const;

private:
    std::vector<int64_t> positions; // grouped by id, ascending within each id
    std::vector<int> firstOfId;     // capacity + 2 entries: where each id's group starts
};
