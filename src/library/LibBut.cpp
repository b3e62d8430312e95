/*
 * A fixed-size library button drawn from two embedded images with a caption on top. Any mouse-down
 * calls press, which passes this button and its id to every listener. Painting stretches the face
 * and cap images into fixed boxes, centred vertically in the component.
 */
#include "library/LibBut.h"

#include "widgets/EmbeddedImages.h"

LibBut::LibBut (const juce::String& caption, int id)
    : text (caption),
      buttonId (id),
      face (getEmbeddedImage ("libbut_face.png")),
      cap (getEmbeddedImage ("libbut_cap.png"))
{
    // The starting size is narrower than the 100-pixel face, so paint's right-edge cap overlaps
    // the face until the owner resizes the button.
    setSize (60, 40);
}

LibBut::~LibBut() = default;

void LibBut::mouseDown (const juce::MouseEvent&)
{
    press();
}

void LibBut::press()
{
    listeners.call ([this] (LibButListener& listener) { listener.libButtonClicked (this, buttonId); });
}

void LibBut::paint (juce::Graphics& g)
{
    // Centres the 24-pixel face vertically; at height 40, y0 = (40 − 24) / 2 = 8.
    const auto y0 = (getHeight() - faceHeight) / 2;

    // The whole source image is scaled into 100 × 24, whatever its own size.
    g.drawImage (face, 0, y0, faceWidth, faceHeight, 0, 0, face.getWidth(), face.getHeight());
    g.drawImage (cap, getWidth() - capWidth, y0, capWidth, faceHeight, 0, 0, cap.getWidth(), cap.getHeight());

    if (text.isEmpty())
        return;

    g.setColour (juce::Colour (0xfff7f7f7));
    g.setFont (juce::Font ("Arial", fontHeight, juce::Font::plain));
    // The caption is centred on the whole component, and the final true shortens it with an
    // ellipsis when it does not fit.
    g.drawText (text, getLocalBounds(), juce::Justification::centred, true);
}
