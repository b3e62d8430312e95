// The program list inside the program page: where its keys are, which ones
// can never be seen, and that every key and the grid report to the page.
#include "PickerTestSupport.h"

#include "pickers/ProgPanel.h"

using namespace WidgetTest;

namespace
{
    struct PressLog : orbbutListener
    {
        void buttonClicked (OrbBut*, int buttonId) override { ids.push_back (buttonId); }
        std::vector<int> ids;
    };

    class ProgramPanel : public ModelTest
    {
    protected:
        // The panel starts off screen at (-2000, -100) and 50 x 50, so the bounds check after
        // showAt proves that showAt both moves and resizes it to cover the page from (0, 0).
        ProgramPanel() { panel.setBounds (-2000, -100, 50, 50); }

        ProgPanel panel { model.get() };
    };
}

TEST_F (ProgramPanel, ShowingPlacesTheGridAndKeysOverThePage)
{
    // Setting screen 7 first lets the test see showAt record it as the previous screen while it
    // switches the model to screen 122.
    model->screenId = 7;
    panel.showAt (1024, 616);

    EXPECT_TRUE (panel.shown);
    EXPECT_TRUE (panel.isVisible());
    EXPECT_EQ (panel.getBounds(), juce::Rectangle<int> (0, 0, 1024, 616));
    EXPECT_EQ (panel.getGrid().getBounds(), juce::Rectangle<int> (30, 26, 274, 544));
    EXPECT_EQ (model->screenId, 122);
    EXPECT_EQ (model->previousScreenId, 7);

    const auto& keys = panel.getKeypadButtons();
    const auto& banks = panel.getBankButtons();
    const auto& categories = panel.getCategoryButtons();
    // Each case pairs a button with the bounds and visibility it must have after showAt; category
    // 14 at x -490 lies left of the panel yet still counts as visible, while category 0 at x -1000
    // is hidden.
    struct Case { const OrbBut* button; juce::Rectangle<int> bounds; bool visible; };
    const Case cases[] = {
        { keys[0], { 779, 17, 44, 34 }, true },
        { keys[11], { 891, 125, 44, 34 }, true },      // Enter
        { keys[13], { 653, 125, 44, 34 }, true },      // -
        { banks[2], { 380, 220, 74, 34 }, true },      // ALL
        { categories[1], { 490, 218, 86, 34 }, true },
        { categories[12], { 796, 314, 86, 34 }, true },
        { categories[13], { 592, 362, 86, 34 }, true },
        { categories[14], { -490, 362, 86, 34 }, true },   // FM: left of the panel
        { categories[0], { -1000, 208, 86, 34 }, false },
        { &panel.getExitButton(), { 838, 518, 60, 36 }, true },
    };

    for (const auto& c : cases)
    {
        // Tags any failure with the button id, so a wrong case can be told apart in the loop.
        SCOPED_TRACE (c.button->getButtonId());
        EXPECT_EQ (c.button->getBounds(), c.bounds);
        EXPECT_EQ (c.button->isVisible(), c.visible);
    }
}

TEST_F (ProgramPanel, KeysReportToTheirListenerAndTheGridListsPrograms)
{
    PressLog log;
    // One log listens to every keypad, bank and category key and to exit, so a single vector shows
    // which ids were reported and in what order.
    for (auto* group : { &panel.getKeypadButtons(), &panel.getBankButtons(), &panel.getCategoryButtons() })
        for (auto* button : *group)
            button->addListener (&log);
    panel.getExitButton().addListener (&log);

    panel.showAt (1024, 616);
    // Presses keypad key 9, bank 1, category 4 and exit in that order; the expected list shows
    // keypad key 9 reporting clearId, bank 1 reporting 1 and category 4 reporting 104.
    for (auto* button : { panel.getKeypadButtons()[9], panel.getBankButtons()[1], panel.getCategoryButtons()[4],
                          &panel.getExitButton() })
        button->mouseDown (mouseAt (*button, 5, 5));

    EXPECT_EQ (log.ids, (std::vector<int> { ProgPanel::clearId, 1, 104, ProgPanel::exitButtonId }));
    EXPECT_EQ (panel.getGrid().rowHeight, 34);
    EXPECT_EQ (panel.getGrid().columnCount, 2);
}
