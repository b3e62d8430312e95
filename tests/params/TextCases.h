/*
 * Table-driven helpers that run a converter over (value, text) or (kind, value, text) cases and
 * compare each result as a juce::String. Each failure is tagged with its inputs, and one failing
 * case does not stop the rest.
 */
#pragma once

// Tables of (value, expected text) for the value-to-text converters.
#include <gtest/gtest.h>
#include <juce_core/juce_core.h>

#include <initializer_list>

struct TextCase
{
    int value;
    const char* expected;
};

template <typename Converter>
void expectTexts (Converter convert, std::initializer_list<TextCase> cases)
{
    for (const auto& c : cases)
        EXPECT_EQ (convert (c.value), juce::String (c.expected)) << "value " << c.value;
}

struct KindCase
{
    int kind, value;
    const char* expected;
};

template <typename Converter>
void expectKindTexts (Converter convert, std::initializer_list<KindCase> cases)
{
    for (const auto& c : cases)
        EXPECT_EQ (convert (c.kind, c.value), juce::String (c.expected)) << "kind " << c.kind << ", value " << c.value;
}
