/*
 * Drives both wheels and the panel's top bar through the main component, with the keyboard panel
 * opened from the app bar. The tests check the MIDI bytes sent and the panel flag left in the
 * model.
 */
#include "app/AppBar.h"
#include "app/ShellFixture.h"
#include "performance/KeyBrd.h"
#include "performance/WheelCnt.h"
#include "support/MessageLoop.h"
#include "widgets/i_Grid.h"
#include "widgets/WidgetTestSupport.h"

using WidgetTest::mouseAt;

namespace
{
    using Bytes = std::vector<juce::uint8>;

    class WheelsThroughMainCompTest : public ShellTest
    {
    protected:
        void SetUp() override
        {
            main = makeMainComp();
            model->identityAnswered = true;
            // Once the identity counts as answered, waits up to 3000 ms for the about panel to go
            // before opening the keyboard.
            ASSERT_TRUE (MessageLoop::pumpUntil ([this] { return main->aboutPanel == nullptr; }, 3000));
            main->handleAppBarCommand (AppBar::keysCommand);
            ASSERT_TRUE (main->keyboard->isVisible());
            settle();
            // Discards everything sent while starting up, so each test sees only its own bytes.
            ports.takeSentBytes();
        }

        void TearDown() override { main.reset(); }

        // Returns the bytes sent by a press, one drag and, if release is true, the release, with
        // each step settled first.
        Bytes dragWheel (WheelCnt& wheel, int fromY, int toY, bool release)
        {
            wheel.mouseDown (mouseAt (wheel, 20, (float) fromY));
            wheel.mouseDrag (mouseAt (wheel, 20, (float) toY));
            settle();
            if (release)
            {
                wheel.mouseUp (mouseAt (wheel, 20, (float) toY));
                settle();
            }
            return ports.takeSentBytes();
        }

        std::unique_ptr<MainComp> main;
    };
}

TEST_F (WheelsThroughMainCompTest, BothWheelsSendOnTheKeyboardChannel)
{
    model->keyboardChannel = 3;
    auto& panel = *main->keyboard;

    // Channel 3 gives control-change status 0xb2 and controller 1, with the value 30 from a
    // 30-pixel drag up.
    EXPECT_EQ (dragWheel (panel.getModWheel(), 100, 70, true), (Bytes { 0xb2, 0x01, 30 }));
    EXPECT_EQ (panel.getModWheel().value, 30.0f);  // the modulation wheel stays

    // 84 x 128 = 10752: lsb 0, msb 84; released, the wheel springs back to the centre 8192.
    EXPECT_EQ (dragWheel (panel.getPitchWheel(), 100, 80, false), (Bytes { 0xe2, 0x00, 84 }));
    panel.getPitchWheel().mouseUp (mouseAt (panel.getPitchWheel(), 20, 80));
    settle();
    EXPECT_EQ (ports.takeSentBytes(), (Bytes { 0xe2, 0x00, 64 }));

    model->keyboardChannel = 16;
    // On channel 16 the status becomes 0xbf, and one wheel step moves 30 to 31.
    WidgetTest::wheel (panel.getModWheel(), 1.0f);
    settle();
    EXPECT_EQ (ports.takeSentBytes(), (Bytes { 0xbf, 0x01, 31 }));
}

TEST_F (WheelsThroughMainCompTest, PanelDraggedLowAndReleasedIsHidden)
{
    auto& panel = *main->keyboard;
    const auto dockedY = main->getHeight() - 460;
    panel.setTopLeftPosition (0, dockedY);
    panel.mouseDown (mouseAt (panel.getTopBar(), 100, 20));
    panel.mouseDrag (mouseAt (panel.getTopBar(), 100, (float) (20 + 460 - dockedY)));  // top at 460
    panel.mouseUp (mouseAt (panel.getTopBar(), 100, 20));
    // Hiding happens after the release, so the check waits on the message loop. The panel is then
    // back at its docked y, and the model's panel flag is 0.
    ASSERT_TRUE (MessageLoop::pumpUntil ([&panel] { return ! panel.isVisible(); }));
    EXPECT_EQ (model->keyboardPanelFlag, 0);
    EXPECT_EQ (panel.getY(), dockedY);
}
