#pragma once

#include <juce_graphics/juce_graphics.h>

#include <atomic>
#include <mutex>

// An embedded picture decoded at its first use rather than when its owner is
// built: the model's image sets are built at start-up, but nothing on the
// first screen draws them. The first use may come from any thread; a use
// meanwhile waits for it.
class LazyImage
{
public:
    explicit LazyImage (const char* embeddedFileName) noexcept;

    const juce::Image& get() const;
    operator const juce::Image&() const   { return get(); }

    bool isDecoded() const noexcept       { return decoded.load(); }

private:
    const char* const fileName;
    mutable juce::Image image;
    mutable std::once_flag once;
    mutable std::atomic<bool> decoded { false };

    JUCE_DECLARE_NON_COPYABLE (LazyImage)
};
