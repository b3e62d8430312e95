/*
 * Tests the octave strip: which note an x position picks at scale 1.2, how a press and drag move
 * the lowest note and octave, that every release broadcasts a change, and that paint shades all
 * but two octaves from the lowest note. The fixture listens to the strip and counts broadcasts, so
 * the release test can pump the message loop and count.
 */
#include "performance/OctaveKeyClass.h"
#include "support/MessageLoop.h"
#include "widgets/EmbeddedImages.h"
#include "widgets/WidgetTestSupport.h"

#include <gtest/gtest.h>

using WidgetTest::mouseAt;

namespace
{
    // Sets the strip up at scale 1.2 with its page bounds and listens to it.
    class OctaveStripTest : public ::testing::Test,
                            public juce::ChangeListener
    {
    protected:
        void SetUp() override
        {
            strip.scale = 1.2f;
            strip.setBounds (360, 22, 322, 21);
            strip.addChangeListener (this);
        }

        void changeListenerCallback (juce::ChangeBroadcaster*) override { ++messages; }

        // The strip picture alone, as the strip draws it before shading.
        juce::Image unshaded() const
        {
            // The 269 × 18 picture stretched to 322 × 21, about the 1.2 scale, as the reference
            // for shading.
            return WidgetTest::paintWith (322, 21, [] (juce::Graphics& g)
            {
                g.drawImage (getEmbeddedImage ("octave_strip.png"), 0, 0, 322, 21, 0, 0, 269, 18);
            });
        }

        OctaveKeyClass strip;
        int messages = 0;
    };
}

TEST_F (OctaveStripTest, NoteFromXChoosesWhiteKeysWithinTheStrip)
{
    // Positions outside 0 to 322 give -1; x = 40 still picks note 0 and x = 41 note 2.
    const std::pair<float, int> cases[] {
        { -0.5f, -1 }, { 0.0f, 0 }, { 40.0f, 0 }, { 41.0f, 2 }, { 90.0f, 21 }, { 150.0f, 45 },
        { 161.0f, 50 }, { 322.0f, 113 }, { 322.5f, -1 },
    };

    for (const auto& [x, note] : cases)
        EXPECT_EQ (strip.noteAtX (x), note) << x;

    strip.scale = 1.0f;
    strip.setSize (400, 18);
    EXPECT_EQ (strip.noteAtX (300.0f), 127);  // 131 before the clamp
}

TEST_F (OctaveStripTest, PressAndDragMoveTheWindowAndEachReleaseAnnounces)
{
    // Note 50 lies in octave 4, as 50 / 12 is 4.
    strip.mouseDown (mouseAt (strip, 161, 10));
    EXPECT_EQ (strip.lowestNote, 50);
    EXPECT_EQ (strip.octave, 4);

    strip.mouseDrag (mouseAt (strip, 41, 10));
    EXPECT_EQ (strip.lowestNote, 2);
    strip.mouseDrag (mouseAt (strip, 400, 10));  // outside: ignored
    EXPECT_EQ (strip.lowestNote, 2);
    EXPECT_EQ (strip.octave, 0);

    strip.mouseUp (mouseAt (strip, 400, 10));
    // Broadcasts are delivered through the message loop, hence the pumps; each release is
    // announced, even one that moves nothing.
    MessageLoop::pump (5);
    strip.mouseUp (mouseAt (strip, 400, 10));
    MessageLoop::pump (5);
    EXPECT_EQ (messages, 2);
}

TEST_F (OctaveStripTest, ShadingLeavesTwoOctavesFromTheLowestNoteUnshaded)
{
    const auto plain = unshaded();
    const auto darker = [&plain] (const juce::Image& image, int x)
    {
        // Row 18 is compared; darker means brightness down by more than 0.05.
        return image.getPixelAt (x, 18).getBrightness() < plain.getPixelAt (x, 18).getBrightness() - 0.05f;
    };
    const auto same = [&plain] (const juce::Image& image, int x)
    {
        return WidgetTest::near (image.getPixelAt (x, 18), plain.getPixelAt (x, 18), 0);
    };

    // With lowest note 36 the unshaded window lies from x = 90 to 149.
    strip.lowestNote = 36;
    auto image = WidgetTest::paint (strip);
    for (const auto x : { 0, 45, 89, 150, 200, 321 })
        EXPECT_TRUE (darker (image, x)) << x;
    for (const auto x : { 90, 120, 149 })
        EXPECT_TRUE (same (image, x)) << x;

    strip.lowestNote = 0;  // the window starts at the left edge: nothing is shaded there
    image = WidgetTest::paint (strip);
    EXPECT_TRUE (same (image, 0));
    EXPECT_TRUE (same (image, 59));
    EXPECT_TRUE (darker (image, 60));

    strip.lowestNote = 113;  // the right shading starts beyond the strip
    image = WidgetTest::paint (strip);
    EXPECT_TRUE (darker (image, 10));
    EXPECT_TRUE (same (image, 321));
}
