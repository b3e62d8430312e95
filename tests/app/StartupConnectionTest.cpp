#include "app/AboutPanel.h"
#include "app/AppFoot.h"
#include "app/ShellFixture.h"
#include "support/MessageLoop.h"

namespace
{
    class StartupConnectionTest : public ShellTest
    {
    protected:
        void SetUp() override
        {
            connectInstrument();
        }

        void runAboutPanel (std::unique_ptr<MainComp>& main)
        {
            EXPECT_TRUE (MessageLoop::pumpUntil ([&] { return main->aboutPanel == nullptr; }, 3000));
        }
    };
}

TEST_F (StartupConnectionTest, AnAnswerWithinTheFirstSecondClosesThePanelAtTheTick)
{
    auto main = makeMainComp();

    ASSERT_TRUE (MessageLoop::pumpUntil ([&] { return model->identityAnswered.load(); }, 900));
    ASSERT_NE (main->aboutPanel, nullptr) << "the panel waits for its tick";
    EXPECT_TRUE (main->aboutPanel->isTimerRunning());

    runAboutPanel (main);
    EXPECT_FALSE (model->scanOpen);
    EXPECT_EQ (main->viewMode, 1);

    main->handleAsyncUpdate();
    EXPECT_TRUE (main->footer->getStatusText().endsWith (": ON-LINE")) << main->footer->getStatusText();
}

TEST_F (StartupConnectionTest, SilenceOpensTheScan)
{
    instrument.faults.silent = true;
    auto main = makeMainComp();

    runAboutPanel (main);
    EXPECT_FALSE (model->identityAnswered);
    EXPECT_FALSE (model->scanOpen);
    EXPECT_EQ (main->viewMode, 1);

    main->handleAsyncUpdate();
    EXPECT_EQ (main->footer->getStatusText(), "OFF-LINE");
}
