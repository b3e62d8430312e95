/*
 * Drives a SetupEdit editor built on the fixture's model: each test loads a setup with a chosen
 * zone count, then presses tabs, zone buttons and action buttons, or announces setup changes the
 * way a reply would. The tests then check which zone buttons are shown and lit, which page is
 * built and where it sits, what events the editor posts, and which hex requests reached the fake
 * ports. openEditor clears the sent log after construction, so every request check sees only what
 * the test itself caused. SetupEditReloadTest adds a loop that answers zone requests while the MIX
 * page reloads.
 */
#include "arp_editor/Arp_Cont.h"
#include "setup_editor/SetupEdit.h"

#include "SetupEditorFixture.h"
#include "widgets/LCD_Comp.h"
#include "widgets/Message_Box.h"
#include "widgets/OrbBut.h"
#include "widgets/WidgetTestSupport.h"
#include "widgets/progBarSM.h"

namespace
{
    // Event codes are unpacked by shifts and masks; the type is every bit from 48 up, so
    // makeEventCode (0x12, ...) reads back here as 0x12, as the queue test expects.
    int typeOf (EventCode event)
    {
        return (int) (event >> 48);
    }
    int numberOf (EventCode event)
    {
        // Twelve bits starting at bit 20, so the number ranges from 0 to 4095; the write and
        // import events carry 114 here.
        return (int) ((event >> 20) & 0xfff);
    }
    int channelOf (EventCode event)
    {
        // Four bits at bit 16, so the channel ranges from 0 to 15; the import event carries the
        // current zone here.
        return (int) ((event >> 16) & 0xf);
    }
    int valueOf (EventCode event)
    {
        // The low 16 bits, read as unsigned, so a value never comes back negative.
        return (int) (event & 0xffff);
    }
} // namespace

class SetupEditTest : public SetupEditorTest
{
protected:
    // Builds a fresh editor over a setup with zoneCount zones, at the bounds the assertions assume
    // (1024 wide, top at 64).
    void openEditor (int zoneCount)
    {
        loadSetup (zoneCount);
        editor = std::make_unique<SetupEdit> (&model);
        editor->setBounds (0, 64, 1024, 704);
        // Lets messages queued while the editor is built run before the log is cleared; otherwise
        // their requests would be counted as the test's own.
        MessageLoop::pump (10);
        ports.clearSent();
    }

    // Calls buttonClicked directly with the button's own id, which is how the editor routes a
    // click, without any mouse event.
    void press (OrbBut& button) { editor->buttonClicked (&button, button.getButtonId()); }

    // Looks the tab up by its button id and throws when none matches, so a wrong page number fails
    // the test instead of returning a bad reference.
    OrbBut& tab (int page)
    {
        for (auto* t : editor->tabs)
            if (t->getButtonId() == page)
                return *t;
        throw std::runtime_error ("no tab");
    }

    OrbBut& action (int id)
    {
        for (auto* b : editor->actionButtons)
            if (b->getButtonId() == id)
                return *b;
        throw std::runtime_error ("no action button");
    }

    // Returns the indices of visible zone buttons in ascending order, so the result can be
    // compared directly with upTo (n).
    std::vector<int> shownZoneButtons()
    {
        std::vector<int> shown;
        for (int i = 0; i < editor->zoneButtons.size(); ++i)
            if (editor->zoneButtons[i]->isVisible())
                shown.push_back (i);
        return shown;
    }

    // Reads each button's ledOn flag rather than its visibility, so a lit but hidden button would
    // still count.
    std::vector<int> litZoneButtons()
    {
        std::vector<int> lit;
        for (int i = 0; i < editor->zoneButtons.size(); ++i)
            if (editor->zoneButtons[i]->ledOn)
                lit.push_back (i);
        return lit;
    }

    // Returns 0 to n - 1, and an empty vector when n is zero or less.
    static std::vector<int> upTo (int n)
    {
        std::vector<int> v;
        for (int i = 0; i < n; ++i)
            v.push_back (i);
        return v;
    }

    // Returns the first page the editor holds, in this fixed order, or null when none is built, so
    // a test can check placement without naming the page member.
    juce::Component* openPage()
    {
        for (juce::Component* page : std::initializer_list<juce::Component*>{
                 editor->zonePage.get(), editor->commonPage.get(), editor->wheelPage.get(), editor->sliderPage.get(),
                 editor->switchPage.get(), editor->riffPage.get(), editor->multiFxPage.get(), editor->swPedalPage.get(),
                 editor->padsPage.get(), editor->arpPage.get(), editor->keysPage.get(), editor->ccPedalPage.get(),
                 editor->pressurePage.get(), editor->mixPage.get(), editor->knobPage.get(), editor->ribbonPage.get()})
            if (page != nullptr)
                return page;
        return nullptr;
    }

    // Drops the editor first, while the model it was built on still exists.
    void TearDown() override { editor.reset(); }

    std::unique_ptr<SetupEdit> editor;
};

// Checks the strip against the header's zone count: 200 zones still show only 16 buttons,
// Duplicate hides once 16 zones exist, Delete hides only at exactly 4, and even with 0 zones the
// current zone stays 0.
TEST_F (SetupEditTest, TheZoneStripFollowsTheOneZoneCount)
{
    struct Case
    {
        int count;
        int buttons;
        int lit; // -1: none
        bool duplicateShown, deleteShown;
    };
    const Case cases[] = {
        {0, 0, -1, true, true}, {3, 3, 0, true, true},    {4, 4, 0, true, false},
        {5, 5, 0, true, true},  {16, 16, 0, false, true}, {200, 16, 0, false, true},
    };
    for (const auto& c : cases)
    {
        openEditor (c.count);
        editor->selectZone (0);
        EXPECT_EQ (shownZoneButtons(), upTo (c.buttons)) << c.count;
        EXPECT_EQ (litZoneButtons(), c.lit < 0 ? std::vector<int>{} : std::vector<int>{c.lit}) << c.count;
        EXPECT_EQ (action (SetupEdit::duplicateId).isVisible(), c.duplicateShown) << c.count;
        EXPECT_EQ (action (SetupEdit::deleteZoneId).isVisible(), c.deleteShown) << c.count;
        EXPECT_EQ (editor->currentZone, 0) << c.count;
        // Any zone object request must be for zone 0, so choosing zone 0 never asks for a zone the
        // choice did not name.
        for (const auto& request : sentRequests())
            EXPECT_FALSE (request.startsWith ("0B 00 00 00 02") && request != zoneRequest (0)) << request;
    }
}

// With 5 zones, a choice of zone 7 falls to zone 4; the light, the zone page and the requests all
// follow, and they match what choosing 4 directly would ask for.
TEST_F (SetupEditTest, AZoneChoiceBeyondTheCountTakesTheLastZone)
{
    openEditor (5);
    press (*editor->zoneButtons[2]);
    EXPECT_EQ (litZoneButtons(), std::vector<int>{2});

    // Cleared so that only the requests made by selectZone (7) are compared.
    ports.clearSent();
    editor->selectZone (7);
    EXPECT_EQ (editor->currentZone, 4);
    EXPECT_EQ (litZoneButtons(), std::vector<int>{4});
    EXPECT_EQ (editor->zonePage->getZone(), 4);
    EXPECT_EQ (sentRequests(), zoneDataRequests (4));
}

// Each open page asks only for what it shows: the zone page asks for all four zone requests,
// COMMON asks for the header and the global object, and the ribbon page asks for nothing at zone 2
// but asks for the header at zone 0.
TEST_F (SetupEditTest, AZoneChoiceRefreshesAndAsksForWhatTheOpenPageShows)
{
    struct Case
    {
        int page;
        int zone;
        juce::StringArray requests;
    };
    const Case cases[] = {
        {SetupEdit::zonePageNumber, 2, zoneDataRequests (2)},
        {SetupEdit::commonPageNumber, 2, {setupHeaderRequest, globalObjectRequest}},
        {SetupEdit::ribbonPageNumber, 2, {}},
        {SetupEdit::ribbonPageNumber, 0, {setupHeaderRequest}},
        {SetupEdit::multiFxPageNumber, 3, zoneDataRequests (3)},
        {SetupEdit::knobPageNumber, 1, zoneDataRequests (1)},
        {SetupEdit::mixPageNumber, 1, zoneDataRequests (1)},
        {SetupEdit::arpPageNumber, 1, zoneDataRequests (1)},
    };
    for (const auto& c : cases)
    {
        openEditor (4);
        // Starts on a different zone, using 1 when the target is 0, so the later choice is a real
        // change.
        editor->selectZone (c.zone == 0 ? 1 : 0);
        press (tab (c.page));
        MessageLoop::pump (10);
        ports.clearSent();

        editor->selectZone (c.zone);
        EXPECT_EQ (sentRequests(), c.requests) << "page " << c.page << " zone " << c.zone;
        EXPECT_EQ (litZoneButtons(), std::vector<int>{c.zone}) << "page " << c.page;
    }
}

// For every number from -1 to 19 except 11, buildPage sets currentPage even when no page is built
// (for example 7, 10, 16, 19 and -1). Each built page sits at (110, 160, 840, 500), and Exit stays
// visible. Page 1 asks for zone 0 even though zone 2 is chosen.
TEST_F (SetupEditTest, EachPageNumberBuildsItsPageAndAsksOnce)
{
    struct Case
    {
        int page;
        bool built;
        juce::StringArray requests;
    };
    const Case cases[] = {
        {0, true, zoneDataRequests (2)},
        {1, true, {setupHeaderRequest, zoneRequest (0)}},
        {2, true, {zoneRequest (2)}},
        {3, true, {zoneRequest (2)}},
        {4, true, {zoneRequest (2)}},
        {5, true, {zoneRequest (2)}},
        {6, true, {setupDataRequest}},
        {7, false, {}},
        {8, true, {zoneRequest (2)}},
        {9, true, {zoneRequest (2)}},
        {10, false, {}},
        {12, true, {zoneRequest (2)}},
        {13, true, {zoneRequest (2)}},
        {14, true, {zoneRequest (2)}},
        {15, true, zoneDataRequests (2)},
        {16, false, {}},
        {17, true, {zoneRequest (2)}},
        {18, true, {setupHeaderRequest}},
        {19, false, {}},
        {-1, false, {}},
    };
    for (const auto& c : cases)
    {
        openEditor (4);
        editor->selectZone (2);
        ports.clearSent();

        editor->buildPage (2, c.page);
        EXPECT_EQ (editor->currentPage, c.page);
        auto* page = openPage();
        EXPECT_EQ (page != nullptr, c.built) << c.page;
        if (page != nullptr)
        {
            EXPECT_EQ (page->getBounds(), juce::Rectangle<int> (110, 160, 840, 500)) << c.page;
            EXPECT_TRUE (page->isVisible()) << c.page;
        }
        EXPECT_TRUE (action (SetupEdit::exitId).isVisible()) << c.page;
        EXPECT_EQ (sentRequests(), c.requests) << c.page;
    }
}

TEST_F (SetupEditTest, TheArpeggiatorCoversTheEditorUntilItsExit)
{
    openEditor (4);
    editor->selectZone (3);
    press (tab (SetupEdit::arpPageNumber));

    ASSERT_NE (editor->arpPage, nullptr);
    EXPECT_EQ (model.arpSource, 13);
    EXPECT_EQ (model.arpChannel, 3);
    EXPECT_EQ (editor->arpPage->getBounds(), editor->getLocalBounds());
    EXPECT_FALSE (action (SetupEdit::exitId).isVisible());

    // The arpeggiator panel's exit button is handed to the editor's buttonClicked, so the editor,
    // not the panel, tears the page down.
    press (*editor->arpPage->getPanel().getExitButton());
    EXPECT_EQ (editor->arpPage, nullptr);
    EXPECT_NE (editor->zonePage, nullptr);
    EXPECT_EQ (editor->currentPage, 0);
    EXPECT_TRUE (action (SetupEdit::exitId).isVisible());
}

// Each action button posts exactly one event. Exit posts type 13 with zeros. Write posts the
// stored setup number, except that 0 is posted as 1. Import posts the current zone (2) as its
// channel and the stored setup number as its value.
TEST_F (SetupEditTest, ButtonsPostTheirWordsToTheOwner)
{
    struct Case
    {
        int id;
        int storedSetup;
        int type, number, channel, value;
    };
    const Case cases[] = {
        {SetupEdit::exitId, 7, 13, 0, 0, 0},
        {SetupEdit::writeId, 7, 20, 114, 0, 7},
        {SetupEdit::writeId, 0, 20, 114, 0, 1},
        {SetupEdit::importZoneId, 9, 22, 114, 2, 9},
    };
    for (const auto& c : cases)
    {
        openEditor (4);
        editor->selectZone (2);
        // Parameter 2304 holds the stored setup number that Write and Import read back.
        model.parameterTable.setValue (2304, c.storedSetup);
        press (action (c.id));
        ASSERT_EQ (editor->events.size(), 1) << c.id;
        const auto event = editor->events[0];
        EXPECT_EQ (typeOf (event), c.type) << c.id;
        EXPECT_EQ (numberOf (event), c.number) << c.id;
        EXPECT_EQ (channelOf (event), c.channel) << c.id;
        EXPECT_EQ (valueOf (event), c.value) << c.id;
    }
}

// Duplicate and Delete open a full-width message box and post no event. The prompt names the zone
// one-based, so zone 1 reads as "Zone 2". Duplicate's text has two spaces before the question mark
// and is compared exactly. With exactly 4 zones, Delete opens no box.
TEST_F (SetupEditTest, DuplicateAndDeleteAskFirst)
{
    struct Case
    {
        int count, id;
        const char* message; // null: no box
        int context;
    };
    const Case cases[] = {
        {5, SetupEdit::duplicateId, "Duplicate Zone 2  ?", 29},
        {5, SetupEdit::deleteZoneId, "Delete Zone 2 ?", 27},
        {3, SetupEdit::deleteZoneId, "Delete Zone 2 ?", 27},
        {4, SetupEdit::deleteZoneId, nullptr, 0},
    };
    for (const auto& c : cases)
    {
        openEditor (c.count);
        editor->selectZone (1);
        press (action (c.id));
        ASSERT_EQ (editor->messageBox != nullptr, c.message != nullptr) << c.count << " " << c.id;
        if (c.message == nullptr)
            continue;
        EXPECT_EQ (editor->messageBox->message, juce::String (c.message));
        EXPECT_EQ (editor->messageBox->getContext(), c.context);
        EXPECT_EQ (editor->messageBox->getBounds().getWidth(), 1024);
        EXPECT_TRUE (editor->messageBox->isVisible());
        EXPECT_TRUE (editor->events.isEmpty());
    }
}

// The editor drains the page's queue: value changes (0x11) are not passed up, and only the first
// request of type 0x12 or 0x13 goes to the editor. A 0x13 request also keeps the page's
// value-entry control as pendingControl.
TEST_F (SetupEditTest, PageQueuesPassUpTheFirstRequestOnly)
{
    struct Case
    {
        const char* what;
        juce::Array<EventCode> queued;
        int passedType; // 0: nothing passed
    };
    // The first argument of makeEventCode comes back through typeOf, which is how the cases check
    // what was passed.
    const auto changed = makeEventCode (0x11, 0, 0, 0, 0);
    const auto request18 = makeEventCode (0x12, 0, 5, 0, 0);
    const auto request19 = makeEventCode (0x13, 0, 6, 0, 0);
    const Case cases[] = {
        {"only value changes", {changed, changed}, 0},
        {"18 before 19", {changed, request18, request19}, 0x12},
        {"19 before 18", {request19, request18}, 0x13},
    };
    for (const auto& c : cases)
    {
        openEditor (4);
        auto& page = *editor->zonePage;
        // Picks which of the page's controls a 0x13 request refers to; case three expects
        // controls[13] as pendingControl.
        page.valueEntryControl = 13;
        page.events = c.queued;
        // The change message reaches the editor only through the message loop, so the pump is
        // needed before checking.
        page.sendChangeMessage();
        MessageLoop::pump (20);

        EXPECT_TRUE (page.events.isEmpty()) << c.what;
        EXPECT_EQ (editor->events.size(), c.passedType == 0 ? 0 : 1) << c.what;
        if (c.passedType != 0)
        {
            EXPECT_EQ (typeOf (editor->events[0]), c.passedType) << c.what;
        }
        EXPECT_EQ (editor->pendingControl, c.passedType == 0x13 ? page.controls[13] : nullptr) << c.what;
    }

    // A control that is not there leaves nothing to ask for.
    openEditor (4);
    // Index 99 names no control, so the request is still passed up but nothing is kept as pending.
    editor->zonePage->valueEntryControl = 99;
    editor->zonePage->events.add (request19);
    editor->zonePage->sendChangeMessage();
    MessageLoop::pump (20);
    EXPECT_EQ (editor->events.size(), 1);
    EXPECT_EQ (editor->pendingControl, nullptr);
}

// A zone reply, whether for the current zone or another, asks again for the controller data of the
// current zone. When that zone's zoneFixed flag is set, the zone is first sent back and the flag
// cleared, and the stored copy announces itself once more, which yields a second request. Codes
// 101, 17, 200 and 42 ask for nothing.
TEST_F (SetupEditTest, ChangeCodesRefreshWhatIsOpenAndAskForWhatFollows)
{
    struct Case
    {
        const char* what;
        int count, current;
        int code;
        bool sendBackFlag;
        juce::StringArray requests;
    };
    const Case cases[] = {
        {"data of the current zone", 4, 1, 1, false, {zoneControlsRequest (1)}},
        {"data of another zone", 4, 1, 3, false, {zoneControlsRequest (1)}},
        // Sending it back stores it again, which announces it once more.
        {"a zone changed here goes back", 4, 1, 1, true, {"SEND", zoneControlsRequest (1), zoneControlsRequest (1)}},
        {"controller data", 4, 1, 101, false, {}},
        {"common data", 4, 1, 17, false, {}},
        {"info", 4, 1, 200, false, {}},
        {"unknown code", 4, 1, 42, false, {}},
    };
    for (const auto& c : cases)
    {
        openEditor (c.count);
        editor->selectZone (c.current);
        setup().indexZones();
        if (c.sendBackFlag)
            setup().zoneFixed.set (c.current, 1);
        ports.clearSent();

        announce ({c.code});
        auto sent = sentRequests();
        if (c.sendBackFlag)
        {
            ASSERT_FALSE (sent.isEmpty()) << c.what;
            // The sent-back zone carries its whole data block, so only its prefix is checked
            // before it is replaced with "SEND" for the list comparison.
            EXPECT_TRUE (sent[0].startsWith ("0B 00 00 00 02 01 01")) << c.what << ": " << sent[0].substring (0, 30);
            sent.set (0, "SEND");
            EXPECT_EQ (setup().zoneFixed[c.current], 0) << c.what;
        }
        EXPECT_EQ (sent, c.requests) << c.what;
    }
}

// Byte 18 of zone 1's header set to 33 shows as keyZoneLow after the reply. Code 103 counts as
// controller data of zone 3, so the page moves to zone 3 and reads byte 3 of zoneBytes as
// singlePad.
TEST_F (SetupEditTest, RepliesRefreshTheZonePage)
{
    openEditor (4);
    editor->selectZone (1);
    setHeaderByte (1, 18, 33);
    announce ({1});
    EXPECT_EQ (editor->zonePage->controls[Setp_Zone::keyZoneLow]->getValue(), 33);

    // Controller data of another zone shows that zone, as the instrument reports it.
    setup().zoneBytes = juce::MemoryBlock (16, true);
    RawBytes::write8 (setup().zoneBytes, 3, 1);
    announce ({103});
    EXPECT_EQ (editor->zonePage->getZone(), 3);
    EXPECT_EQ (editor->zonePage->controls[Setp_Zone::singlePad]->getValue(), 1);

    // A reply that names no zone the buffer holds reads zeros instead of running past it.
    setup().zoneBytes.reset();
    // Code 115 names zone 15, which the emptied buffer does not hold, so singlePad reads 0.
    announce ({115});
    EXPECT_EQ (editor->zonePage->controls[Setp_Zone::singlePad]->getValue(), 0);
}

// Byte 67 of the common data is set to 3 zones, and code 16 announces it. Zone 6 is no longer
// valid, so the choice falls to zone 2 and the strip shrinks to three buttons.
TEST_F (SetupEditTest, AHeaderThatLowersTheCountMovesToTheLastZone)
{
    openEditor (8);
    editor->selectZone (6);
    RawBytes::write8 (setup().common->data, 67, 3);
    announce ({16});
    EXPECT_EQ (editor->currentZone, 2);
    EXPECT_EQ (litZoneButtons(), std::vector<int>{2});
    EXPECT_EQ (shownZoneButtons(), upTo (3));

    // The binding and the send-back agree with the strip: zone 5 no longer exists.
    setup().zoneFixed.set (2, 1);
    ports.clearSent();
    // Zone 5 is past the new count of 3, so sending it puts nothing on the wire even though a flag
    // is set.
    model.sendSetupZone (setup().zones[5]->data, 5);
    EXPECT_TRUE (sentRequests().isEmpty());
}

TEST_F (SetupEditTest, ShowSetupOpensTheZonePageOfTheFirstZone)
{
    openEditor (6);
    model.screenId = 115;
    editor->selectZone (3);
    press (tab (SetupEdit::mixPageNumber));
    // Ends the reload that the MIX tab started, so showSetup is checked from a settled editor.
    editor->endZoneReload();
    ports.clearSent();

    // Opening the setup remembers screen 115 as previous, switches to 114, goes back to zone 0 and
    // page 0, shows 12 on the LCD and places the editor at the given bounds.
    editor->showSetup (12, 0, 64, 1024, 704);
    EXPECT_EQ (model.previousScreenId, 115);
    EXPECT_EQ (model.screenId, 114);
    EXPECT_EQ (editor->currentZone, 0);
    EXPECT_EQ (editor->currentPage, 0);
    ASSERT_NE (editor->zonePage, nullptr);
    EXPECT_EQ (editor->zonePage->getZone(), 0);
    EXPECT_EQ (editor->lcd->getBounds(), juce::Rectangle<int> (294, 14, 212, 104));
    EXPECT_EQ (editor->lcd->getShownNumber(), "12");
    EXPECT_EQ (editor->getBounds(), juce::Rectangle<int> (0, 64, 1024, 704));
    EXPECT_TRUE (editor->isVisible());
    // Only the last request is pinned: the stored setup request closes whatever showSetup sends.
    EXPECT_EQ (sentRequests()[sentRequests().size() - 1], storedSetupRequest);
}

//==============================================================================
class SetupEditReloadTest : public SetupEditTest
{
protected:
    // Opens MIX at the given zone and answers each zone request as the
    // instrument would, until the editor stops asking.
    juce::StringArray replyToReload (int maximumReplies)
    {
        juce::StringArray asked;
        // Stops after maximumReplies answers or as soon as the editor leaves reload mode,
        // whichever comes first.
        for (int reply = 0; reply < maximumReplies && editor->reloadingZones; ++reply)
        {
            const auto sent = sentRequests();
            ports.clearSent();
            // currentZone stays at the starting zone during a reload, so reply 0 looks for the
            // start zone, reply 1 for the next, and so on; a missing request ends the loop.
            const auto next = sent.indexOf (zoneRequest (editor->currentZone + reply));
            if (next < 0)
                break;
            asked.add (sent[next]);
            // A bare zone number announced as a code acts as that zone's reply, which lets the
            // editor move on to the next zone.
            announce ({editor->currentZone + reply});
        }
        return asked;
    }
};

// MIX opened at zone 3 of 8 reads zones 3 to 7, so five segments, one request per reply, and a bar
// covering the whole editor. Once the last reply arrives, a pump removes the bar.
TEST_F (SetupEditReloadTest, MixReadsTheZonesFromTheCurrentOneToTheLast)
{
    openEditor (8);
    editor->selectZone (3);
    ports.clearSent();
    press (tab (SetupEdit::mixPageNumber));

    ASSERT_TRUE (editor->reloadingZones);
    ASSERT_NE (editor->reloadBar, nullptr);
    EXPECT_EQ (editor->reloadSegments, 5);
    EXPECT_EQ (editor->reloadBar->getBounds(), editor->getLocalBounds());

    const auto asked = replyToReload (10);
    const juce::StringArray expected{zoneRequest (3), zoneRequest (4), zoneRequest (5), zoneRequest (6),
                                     zoneRequest (7)};
    EXPECT_EQ (asked, expected);
    MessageLoop::pump (20);
    EXPECT_FALSE (editor->reloadingZones);
    EXPECT_EQ (editor->reloadBar, nullptr);

    // Late replies still refresh, and ask for controller data as usual.
    ports.clearSent();
    // After the reload, a reply for zone 3 is handled as an ordinary zone reply, asking only for
    // its controller data.
    announce ({3});
    EXPECT_EQ (sentRequests(), juce::StringArray{zoneControlsRequest (3)});
}

// A press anywhere on the bar ends the reload at once. On a second opening, nothing answers, and
// the reload ends by itself within reloadSilenceMs plus a second of slack.
TEST_F (SetupEditReloadTest, APressOnTheBarOrSilenceEndsIt)
{
    openEditor (6);
    press (tab (SetupEdit::mixPageNumber));
    ASSERT_NE (editor->reloadBar, nullptr);
    editor->reloadBar->mouseDown (WidgetTest::mouseAt (*editor->reloadBar, 500.0f, 300.0f));
    MessageLoop::pump (20);
    EXPECT_FALSE (editor->reloadingZones);
    EXPECT_EQ (editor->reloadBar, nullptr);

    press (tab (SetupEdit::mixPageNumber));
    ASSERT_TRUE (editor->reloadingZones);
    EXPECT_TRUE (
        MessageLoop::pumpUntil ([this] { return !editor->reloadingZones; }, SetupEdit::reloadSilenceMs + 1000));
    EXPECT_EQ (editor->reloadBar, nullptr);
}

// With 0 zones, MIX starts no reload and sends the plain zone 0 data requests.
TEST_F (SetupEditReloadTest, NoZoneToReadMeansNoReload)
{
    openEditor (0);
    press (tab (SetupEdit::mixPageNumber));
    EXPECT_FALSE (editor->reloadingZones);
    EXPECT_EQ (editor->reloadBar, nullptr);
    EXPECT_EQ (sentRequests(), zoneDataRequests (0));
}
