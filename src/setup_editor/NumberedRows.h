#pragma once

#include <juce_core/juce_core.h>

#include <vector>

// Rows titled with a prefix and 1, 2, 3 ..., for consecutive controller numbers.
template <typename RowSpec>
std::vector<RowSpec> numberedRowSpecs (const juce::String& prefix, int count, int firstNumber)
{
    std::vector<RowSpec> rows;
    for (int i = 0; i < count; ++i)
        rows.push_back ({prefix + juce::String (i + 1), firstNumber + i});
    return rows;
}
