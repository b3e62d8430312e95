#pragma once

#include <juce_core/juce_core.h>

class ParameterTable;

// One column of the parameter table. Anyone may read it by row; a row outside
// the column reads as the element's default (0, or the empty string) without
// asserting, so callers never have to check an index first. Only the table
// itself can add entries, and a write outside the column is ignored rather
// than growing it: the table keeps exactly the rows it was built with.
template <typename Container, typename Element>
class ParameterColumn
{
public:
    Element operator[] (int row) const          { return items[row]; }
    int size() const noexcept                    { return items.size(); }
    bool contains (int row) const noexcept       { return juce::isPositiveAndBelow (row, items.size()); }

    // The whole column, for callers that want the framework's array.
    const Container& getAll() const noexcept     { return items; }

private:
    friend class ParameterTable;

    void append (const Element& element)         { items.add (element); }
    void clear()                                 { items.clear(); }

    void set (int row, const Element& element)
    {
        if (contains (row))
            items.set (row, element);
    }

    Container items;
};

using IntParameterColumn = ParameterColumn<juce::Array<int>, int>;
using TextParameterColumn = ParameterColumn<juce::StringArray, juce::String>;
