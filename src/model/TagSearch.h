#pragma once

#include <cstddef>
#include <cstdint>

// Finds the first place at or after from where all tagLength bytes of tag
// stand wholly inside [0, end) of data; -1 when there is none. Bank texts
// are megabytes of binary data with a tag every few kilobytes, so candidates
// are filtered on the tag's first and last byte many positions at a time.
int64_t findFixedTag (const unsigned char* data, int64_t from, int64_t end, const unsigned char* tag,
                      int tagLength) noexcept;
