#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <condition_variable>
#include <mutex>
#include <thread>

// The picture sheet behind the large displays: 21 x 5 category cells stored
// at twice the size a display draws them. Decoded whole it takes 37 MB and a
// noticeable time, so it is decoded once, on a worker thread, when the first
// large display paints, and kept at the size it is drawn: the cells at half
// size, plus the one stored area the fixed-picture displays draw at full
// size. A display that paints before then shows its plain glass and is
// repainted as soon as the sheet is ready.
class LcdSheet : private juce::DeletedAtShutdown
{
public:
    static constexpr int cellWidth = 212, cellHeight = 104;

    struct Pictures
    {
        juce::Image cells;          // the whole sheet at half size
        juce::Image fixedPicture;   // the fixed-picture displays' area, full size
    };

    LcdSheet() = default;
    ~LcdSheet() override;

    // Begins decoding unless it has begun; returns at once.
    void startDecoding();

    // The pictures when decoded. Until then both are invalid: decoding is
    // started and the display is repainted once it has finished. A damaged
    // sheet counts as decoded, with invalid pictures. Message thread.
    Pictures getPicturesFor (juce::Component& display);

    bool isDecoded() const;

    // Blocks until the sheet is decoded, starting it when needed; for tools
    // and tests that capture displays. False when the time ran out.
    bool waitUntilDecoded (int timeoutMilliseconds = 20000);

    JUCE_DECLARE_SINGLETON (LcdSheet, false)

private:
    void decode();
    void repaintWaitingDisplays();

    mutable std::mutex lock;
    std::condition_variable decodedSignal;
    Pictures pictures;
    bool started = false, decoded = false;
    std::thread worker;

    // Touched on the message thread only.
    juce::Array<juce::Component::SafePointer<juce::Component>> waitingDisplays;

    JUCE_DECLARE_NON_COPYABLE (LcdSheet)
};
