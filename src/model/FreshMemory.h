#pragma once

#include <cstddef>

// Ways to spare the page faults of memory just allocated and about to be
// filled whole (a bank read from its file, a decoded picture). Touched a page
// at a time, each first touch of a page is a fault of its own; on virtual
// machines those cost several microseconds each.
namespace FreshMemory
{
    // Asks for huge pages over the part of the block that holds any.
    void adviseHugePages (void* data, size_t size);

    // Maps every whole page of the block in one call. Kernels older than 5.14
    // refuse it; the pages are then mapped as they are first touched.
    void mapPages (void* data, size_t size);
}
