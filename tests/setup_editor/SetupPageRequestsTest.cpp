/*
 * Builds a whole `SetupEdit` on each page in turn and clicks one named control there. The editor
 * is expected to record that very control as `pendingControl` and to hold exactly one list-request
 * event.
 */
#include "setup_editor/SetupEdit.h"

#include "SetupEditorFixture.h"
#include "setup_editor/SetupPageControls.h"

#include <functional>

// The editor opens the value-entry panel for the very control a page names.
class SetupPageRequestsTest : public SetupEditorTest
{
protected:
    std::unique_ptr<SetupEdit> editor;
};

TEST_F (SetupPageRequestsTest, EachPagesRequestNamesTheExactControl)
{
    struct Case
    {
        const char* name;
        int page;
        // The control is picked by a function from the built editor, because the page and its
        // controls exist only after `buildPage`.
        std::function<TesCont&(SetupEdit&)> control;
    };
    const Case cases[] = {
        {"common", SetupEdit::commonPageNumber,
         [] (SetupEdit& e) -> TesCont& { return *e.commonPage->controls[Setp_Common::padsControl]; }},
        {"mix", SetupEdit::mixPageNumber,
         [] (SetupEdit& e) -> TesCont& { return *e.mixPage->panControls[6]; }},
        {"multi fx", SetupEdit::multiFxPageNumber,
         [] (SetupEdit& e) -> TesCont& { return e.multiFxPage->channelControl (Setp_FX::aux1SendRow, 5); }},
        {"ribbon", SetupEdit::ribbonPageNumber,
         [] (SetupEdit& e) -> TesCont& { return *e.ribbonPage->rows[2]->controls[Multi_Ribbon::exitValue]; }},
        {"riff", SetupEdit::riffPageNumber,
         [] (SetupEdit& e) -> TesCont& { return *e.riffPage->controls[Setp_Riff::syncType]; }},
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        loadSetup (8);
        editor = std::make_unique<SetupEdit> (&model);
        editor->setBounds (0, 64, 1024, 704);
        // The editor is sized and the message loop pumped before the page is built, so the page is
        // laid out inside real bounds.
        MessageLoop::pump (10);
        editor->buildPage (0, c.page);
        editor->endZoneReload();
        // Events from building and reloading are cleared, so the count below sees only the click's
        // event.
        editor->events.clear();

        auto& control = c.control (*editor);
        control.postClickEvent();
        MessageLoop::pump (20);

        EXPECT_EQ (editor->pendingControl, &control);
        ASSERT_EQ (editor->events.size(), 1);
        EXPECT_EQ (SetupPageControls::eventType (editor->events[0]), TesCont::listRequestEvent);
        // The editor is dropped before the next case reloads the setup it points at.
        editor.reset();
    }
}
