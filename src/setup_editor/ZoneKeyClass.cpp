/*
 * Draws the key-range strip and turns a horizontal drag into a shift of the whole range. The
 * constructor picks the picture by strip width. keyPosition maps a note to an x on that picture,
 * and paint uses it, scaled, for the darkened margins. A press records where it started and the
 * high key at that moment. Each drag step recomputes the range from those two values rather than
 * from the last step, so truncation does not build up.
 */
#include "setup_editor/ZoneKeyClass.h"

#include "widgets/EmbeddedImages.h"

namespace
{
    constexpr int wideStrip = 505;
    constexpr int narrowStrip = 341;

    // Left edges of the semitones 1 to 11 inside an octave, following the key
    // edges of each keyboard picture.
    constexpr int wideOffsets[12] = {0, 5, 8, 12, 15, 19, 22, 29, 33, 36, 41, 43};
    constexpr int narrowOffsets[12] = {0, 4, 5, 9, 10, 15, 19, 20, 24, 25, 29, 30};

    // Any width other than the two strip widths gets an empty name, so the constructor loads no
    // picture and paint shows only the plain fill.
    juce::String pictureFor (int width)
    {
        if (width == wideStrip)
            return "keyzone_keys_505.png";
        if (width == narrowStrip)
            return "keyzone_keys_341.png";
        return {};
    }
} // namespace

ZoneKeyClass::ZoneKeyClass (int stripWidth, int stripMode)
    : width (stripWidth)
    , mode (stripMode)
{
    setOpaque (true);
    const auto picture = pictureFor (width);
    if (picture.isNotEmpty())
        keyboardImage = getEmbeddedImage (picture);
}

ZoneKeyClass::~ZoneKeyClass() = default;

void ZoneKeyClass::setKeyRange (int low, int high)
{
    keyLow = low;
    keyHigh = high;
}

int ZoneKeyClass::keyPosition (int note) const noexcept
{
    const auto safeNote = juce::jmax (0, note);
    const bool wide = width == wideStrip;
    const int octaveWidth = wide ? 49 : 35;
    const auto& offsets = wide ? wideOffsets : narrowOffsets;
    // Whole octaves times the octave width, plus the semitone's offset. For note 61 on the wide
    // strip this is 5 × 49 + 5 = 250; on the narrow one it is 5 × 35 + 4 = 179. A negative note
    // counts as 0.
    return (safeNote / 12) * octaveWidth + offsets[safeNote % 12];
}

int ZoneKeyClass::paintedHeight() const noexcept
{
    return (int) (scale * (width == wideStrip ? 34.0f : 14.0f));
}

void ZoneKeyClass::mouseDown (const juce::MouseEvent& event)
{
    if (selectOnly)
    {
        sendChangeMessage();
        return;
    }
    pressX = event.x;
    highAtPress = keyHigh;
    dragging = true;
}

void ZoneKeyClass::mouseDrag (const juce::MouseEvent& event)
{
    if (!dragging)
        return;

    // Dragging right makes delta negative and raises the range. On any strip that is not the wide
    // one, a note is 341 / 127 ≈ 2.69 pixels, so 27 pixels right gives −10 and the high key rises
    // by 10.
    const double pixelsPerNote = (width == wideStrip ? 505.0 : 341.0) / maximum;
    const int delta = (int) ((pressX - event.x) / pixelsPerNote);
    const int newHigh = highAtPress - delta;
    if (newHigh == keyHigh)
        return;

    // A range the owner wrote upside down or wider than the keyboard still
    // moves as a range that fits.
    const int span = juce::jlimit (0, maximum, keyHigh - keyLow);
    // For example, low 40 and high 50 (span 10) dragged to 130 stops at 117–127, and dragged to 5
    // stops at 0–10, so the low key never goes below 0.
    keyHigh = juce::jmin (juce::jmax (newHigh, span), maximum);
    keyLow = keyHigh - span;
    repaint();
    sendChangeMessage();
}

void ZoneKeyClass::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff232528));
    if (keyboardImage.isValid())
        g.drawImage (keyboardImage, 0, 0, (int) (scale * (float) keyboardImage.getWidth()),
                     (int) (scale * (float) keyboardImage.getHeight()), 0, 0, keyboardImage.getWidth(),
                     keyboardImage.getHeight());

    const int x0 = (int) (scale * (float) keyPosition (keyLow));
    // The range ends at the left edge of the key after the high one: low 60 and high 71 on the
    // narrow strip at scale 1 leave 175 to 210 undarkened.
    const int rangeWidth = (int) (scale * (float) keyPosition (keyHigh + 1) - (float) x0);
    const int height = paintedHeight();
    g.setColour (juce::Colour (0x66000000));
    g.fillRect (0, 0, x0, height);
    g.fillRect (x0 + rangeWidth, 0, getWidth(), height);
}
