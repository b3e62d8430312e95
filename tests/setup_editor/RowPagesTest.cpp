/*
 * Exercises the setup editor's controller pages (wheel, sliders, pedals, pressure, knobs,
 * switches, pads and keys) through one type-erased PageView. viewOf builds a page, keeps ownership
 * in the view and wraps its rows, controls, event list, scroll bar and zone loading in lambdas, so
 * each test can loop over page kinds without knowing their row types. Tests feed events to a
 * control or to the scroll bar and then call the page's changeListenerCallback directly, so no
 * broadcaster or message loop is involved. They then check row layout, which events are passed up,
 * zone requests, key-velocity requests and scroll snapping.
 */
#include "setup_editor/Setp_CCPedal.h"
#include "setup_editor/Setp_KeyTrig.h"
#include "setup_editor/Setp_Knobs.h"
#include "setup_editor/Setp_Pads.h"
#include "setup_editor/Setp_PedalSW.h"
#include "setup_editor/Setp_Pressure.h"
#include "setup_editor/Setp_Sliders.h"
#include "setup_editor/Setp_Switches.h"
#include "setup_editor/Setp_Wheel.h"

#include "AssignmentRowFixture.h"
#include "widgets/WidgetTestSupport.h"

#include <functional>

namespace
{
    int typeOf (EventCode event)
    {
        // The event type sits in the top 16 bits of the code.
        return (int) (event >> 48);
    }

    EventCode eventOfType (int type, int tag)
    {
        // The tag tells apart events of the same type, so a test can tell which queued event was
        // passed up.
        return makeEventCode (type, 0, tag, 0, 0);
    }

    // What the tests need of any row page, whatever its rows.
    struct PageView
    {
        std::unique_ptr<juce::Component> page;
        std::function<int()> rowCount;
        std::function<juce::Component&(int)> row;
        std::function<juce::String (int)> title;
        std::function<int (int)> number;
        std::function<TesCont&(int, int)> control;
        std::function<std::vector<int> (int)> visible;
        std::function<juce::Array<EventCode>&()> events;
        std::function<std::pair<int, int>()> clicked;
        std::function<LscrollClass*()> scrollBar;
        std::function<int()> scrollOffset;
        std::function<void (int)> showZone;
        juce::ChangeListener* listener = nullptr;
    };

    // Every lambda captures the raw page pointer, so they stay valid only while view.page holds
    // the page it was built with.
    template <typename Page> PageView viewOf (MidiCntrState& model)
    {
        auto owned = std::make_unique<Page> (&model);
        auto* p = owned.get();
        PageView view;
        view.rowCount = [p] { return p->rowCount; };
        view.row = [p] (int r) -> juce::Component& { return *p->rows[r]; };
        // A row's number is the fourth address part of its first control.
        view.number = [p] (int r) { return p->rows[r]->controls[0]->addressD; };
        view.control = [p] (int r, int c) -> TesCont& { return *p->rows[r]->controls[c]; };
        view.visible = [p] (int r)
        {
            std::vector<int> shown;
            for (int i = 0; i < p->rows[r]->controls.size(); ++i)
                if (p->rows[r]->controls[i]->isVisible())
                    shown.push_back (i);
            return shown;
        };
        view.events = [p]() -> juce::Array<EventCode>& { return p->events; };
        view.clicked = [p] { return std::make_pair (p->clickedRowIndex, p->clickedControl); };
        view.scrollBar = [p] { return p->scrollBar.get(); };
        view.scrollOffset = [p] { return p->scrollOffset; };
        // Pages derived from SliderRowPage refresh each row for the zone; the others also store
        // the zone on the page and call loadZone on every row. Both paths index the setup's zones
        // first so the rows read current offsets.
        if constexpr (std::is_base_of_v<SliderRowPage, Page>)
        {
            view.title = [p] (int r) { return p->rows[r]->getTitle(); };
            view.showZone = [p, &model] (int zone)
            {
                model.store.multi->indexZones();
                for (auto* row : p->rows)
                    row->refresh (zone);
            };
        }
        else
        {
            view.title = [p] (int r) { return p->rows[r]->name; };
            view.showZone = [p, &model] (int zone)
            {
                p->zone = zone;
                model.store.multi->indexZones();
                for (auto* row : p->rows)
                    row->loadZone (zone);
            };
        }
        // The page itself is the listener that hears its controls and its scroll bar.
        view.listener = p;
        view.page = std::move (owned);
        return view;
    }

    struct PageKind
    {
        const char* name;
        PageView (*make) (MidiCntrState&);
        bool switchRows;
    };

    // switchRows marks the pages whose rows keep two controls visible while switched off instead
    // of one.
    const PageKind pageKinds[] = {
        {"WHEEL", &viewOf<Setp_Wheel>, false},      {"SLIDER", &viewOf<Setp_Sliders>, false},
        {"CC PEDAL", &viewOf<Setp_CCPedal>, false}, {"PRESSURE", &viewOf<Setp_Pressure>, false},
        {"KNOB", &viewOf<Setp_Knobs>, false},       {"SWITCH", &viewOf<Setp_Switches>, true},
        {"SW PEDAL", &viewOf<Setp_PedalSW>, true},  {"pads", &viewOf<Setp_Pads>, true},
        {"KEYS", &viewOf<Setp_KeyTrig>, true},
    };

    const PageKind& kind (const char* name)
    {
        for (const auto& k : pageKinds)
            if (juce::String (k.name) == name)
                return k;
        // An unknown page name throws, which fails the test at once.
        throw std::runtime_error ("no such page");
    }
} // namespace

class RowPagesTest : public AssignmentRowTest
{
protected:
    // Replaces the view, destroying the previous page, then clears the ports so sends caused by
    // showing the zone are not counted.
    PageView& open (const char* name, int zone = 0)
    {
        view = kind (name).make (model);
        view.showZone (zone);
        ports.clearSent();
        return view;
    }

    // Queues the events on a control and lets the page hear of it.
    void report (int row, int control, std::initializer_list<EventCode> queued)
    {
        auto& c = view.control (row, control);
        c.events.addArray (queued);
        view.listener->changeListenerCallback (&c);
    }

    // Sets the bar's value and event code directly and notifies the page, as if the bar had been
    // dragged or released.
    void moveBar (int value, int eventCode)
    {
        auto& bar = *view.scrollBar();
        bar.value = value;
        bar.eventCode = eventCode;
        view.listener->changeListenerCallback (&bar);
    }

    PageView view;
};

TEST_F (RowPagesTest, PagesStackTheirRowsInOrder)
{
    struct Case
    {
        const char* page;
        std::vector<const char*> titles;
        std::vector<int> numbers;
        int rowWidth, rowHeight, barMaximum, wheelStep;
    };
    // Rows stack at rowHeight × index. Pages with a scroll bar have rows 780 wide; pages without
    // one have rows 840 wide and a barMaximum of -1.
    const Case cases[] = {
        {"WHEEL", {"Pitch Up", "Pitch Down", "Mod Wheel"}, {0, 1, 2}, 840, 76, -1, 0},
        {"SLIDER",
         {"Slider 1", "Slider 2", "Slider 3", "Slider 4", "Slider 5", "Slider 6", "Slider 7", "Slider 8", "Slider 9"},
         {4, 5, 6, 7, 14, 15, 16, 17, 18},
         780,
         76,
         420,
         1},
        {"CC PEDAL", {"CC Pedal 1", "CC Pedal 2"}, {8, 9}, 840, 76, -1, 0},
        {"PRESSURE", {"Pressure"}, {3}, 840, 76, -1, 0},
        {"KNOB",
         {"Knob 1", "Knob 2", "Knob 3", "Knob 4", "Knob 5", "Knob 6", "Knob 7", "Knob 8", "Knob 9"},
         {19, 20, 21, 22, 23, 24, 25, 26, 27},
         780,
         76,
         228,
         20},
        {"SWITCH",
         {"CC Sequencer", "Variation Sw.", "Arp Sw.", "Arp Latch", "Switch 1", "Switch 2", "Switch 3", "Switch 4",
          "Switch 5", "Switch 6", "Switch 7", "Switch 8", "Switch 9"},
         {1, 4, 3, 2, 8, 9, 10, 11, 12, 13, 14, 15, 16},
         780,
         110,
         1000,
         40},
        {"SW PEDAL", {"Pedal SW 1a", "Pedal SW 1b", "Pedal SW 2a", "Pedal SW 2b"}, {5, 17, 6, 7}, 840, 110, -1, 0},
        {"pads",
         {"Pad 1", "Pad 2", "Pad 3", "Pad 4", "Pad 5", "Pad 6", "Pad 7", "Pad 8", "Pad 9", "Pad 10", "Pad 11", "Pad 12",
          "Pad 13", "Pad 14", "Pad 15", "Pad 16"},
         range (30, 45),
         780,
         110,
         1400,
         60},
        {"KEYS",
         {"Key 1", "Key 2", "Key 3", "Key 4", "Key 5", "Key 6", "Key 7", "Key 8", "Key 9", "Key 10", "Key 11",
          "Key 12"},
         range (18, 29),
         780,
         110,
         440,
         1},
    };

    loadControllerSetup();
    for (const auto& c : cases)
    {
        auto& v = open (c.page);
        ASSERT_EQ (v.rowCount(), (int) c.titles.size()) << c.page;
        for (int r = 0; r < v.rowCount(); ++r)
        {
            EXPECT_EQ (v.title (r), juce::String (c.titles[(size_t) r])) << c.page;
            EXPECT_EQ (v.number (r), c.numbers[(size_t) r]) << c.page;
            EXPECT_EQ (v.row (r).getBounds(), juce::Rectangle<int> (0, c.rowHeight * r, c.rowWidth, c.rowHeight))
                << c.page << " row " << r;
        }
        EXPECT_EQ (v.page->getBounds(), juce::Rectangle<int> (110, 160, 840, 500)) << c.page;
        EXPECT_TRUE (v.page->isOpaque()) << c.page;

        auto* bar = v.scrollBar();
        // A bar exists exactly when the case gives a maximum of 0 or more.
        ASSERT_EQ (bar != nullptr, c.barMaximum >= 0) << c.page;
        if (bar != nullptr)
        {
            EXPECT_EQ (bar->getBounds(), juce::Rectangle<int> (795, 10, 44, 460)) << c.page;
            EXPECT_EQ (bar->mode, 2) << c.page;
            EXPECT_EQ (bar->maximum, c.barMaximum) << c.page;
            EXPECT_EQ (bar->wheelStep, c.wheelStep) << c.page;
        }
    }
}

TEST_F (RowPagesTest, TheFirstRequestOfAControlGoesUpAndTheRestIsDropped)
{
    struct Case
    {
        const char* what;
        std::vector<int> queued;
        int passedUp; // the index in queued of the event passed up, -1 for none
    };
    // Type 0x11 events are dropped. The first 0x12 or 0x13 event is passed up and the rest are
    // dropped, so in the second case the 0x13 at index 1 wins over the later 0x12.
    const Case cases[] = {
        {"value changes only", {0x11, 0x11}, -1},
        {"value entry after a change", {0x11, 0x13, 0x12}, 1},
        {"page request first", {0x11, 0x12, 0x13}, 1},
    };

    loadControllerSetup();
    for (const auto& k : pageKinds)
    {
        for (const auto& c : cases)
        {
            open (k.name);
            // The last row and its control 3 are used on every page kind.
            const int row = view.rowCount() - 1, control = 3;
            std::vector<EventCode> queued;
            for (size_t i = 0; i < c.queued.size(); ++i)
                queued.push_back (eventOfType (c.queued[i], (int) i + 1));

            auto& target = view.control (row, control);
            target.events.addArray (queued.data(), (int) queued.size());
            view.listener->changeListenerCallback (&target);

            const auto what = juce::String (k.name) + ": " + c.what;
            EXPECT_TRUE (target.events.isEmpty()) << what;
            if (c.passedUp < 0)
            {
                EXPECT_TRUE (view.events().isEmpty()) << what;
                continue;
            }
            ASSERT_EQ (view.events().size(), 1) << what;
            EXPECT_EQ (view.events()[0], queued[(size_t) c.passedUp]) << what;
            const bool valueEntry = typeOf (queued[(size_t) c.passedUp]) == 0x13;
            // Only a value entry (0x13) records the clicked row and control; for other events both
            // stay 0.
            EXPECT_EQ (view.clicked(), valueEntry ? std::make_pair (row, control) : std::make_pair (0, 0)) << what;
        }
    }
}

TEST_F (RowPagesTest, PassingUpSendsOneChangeMessage)
{
    loadControllerSetup();
    open ("KNOB");
    struct Counter : juce::ChangeListener
    {
        void changeListenerCallback (juce::ChangeBroadcaster*) override { ++count; }
        int count = 0;
    } counter;
    auto& page = dynamic_cast<Setp_Knobs&> (*view.page);
    page.addChangeListener (&counter);

    // One value-entry event on knob row 3 must reach listeners as exactly one change message once
    // the loop has run.
    report (3, Multi_Slider::destinationControl, {eventOfType (0x13, 1)});
    MessageLoop::pump (10);

    EXPECT_EQ (counter.count, 1);
    EXPECT_EQ (view.clicked(), std::make_pair (3, (int) Multi_Slider::destinationControl));
    page.removeChangeListener (&counter);
}

TEST_F (RowPagesTest, AModeChangeReshapesItsRowAndAsksForTheZone)
{
    struct Case
    {
        const char* page;
        int row, newMode;
        std::vector<int> visible;
    };
    const Case cases[] = {
        {"SLIDER", 2, 0, range (0, 6)},
        {"KNOB", 8, 0, range (0, 6)},
        {"SWITCH", 5, 1, joined ({{0, 1}, range (7, 15)})},
        {"pads", 15, 0, range (0, 6)},
        {"KEYS", 4, 1, joined ({range (0, 3), range (9, 17)})},
    };

    for (const auto& c : cases)
    {
        loadControllerSetup();
        // Every entry and record of zone 1 is switched off, so each row starts in the off shape;
        // records are written from 1 upward.
        for (int n = 0; n < entryTotal; ++n)
            setEntry (1, n, 7, -1);
        for (int n = 1; n < recordTotal; ++n)
            setRecord (1, n, 7, -1);
        open (c.page, 1);

        auto& mode = view.control (c.row, 0);
        mode.changeValueAndSend (c.newMode);
        // The mode change's own sends are cleared, so only what the page does on hearing of it is
        // checked.
        ports.clearSent();
        view.listener->changeListenerCallback (&mode);

        EXPECT_EQ (view.visible (c.row), c.visible) << c.page;
        // Row 0 keeps its off shape: only the mode control visible, or mode and one more control
        // on switch-style pages.
        EXPECT_EQ (view.visible (0), (kind (c.page).switchRows ? std::vector<int>{0, 1} : std::vector<int>{0}))
            << c.page << ": other rows keep their shape";
        EXPECT_EQ (sentRequests(), juce::StringArray{zoneRequest (1)}) << c.page;
        EXPECT_TRUE (view.events().isEmpty()) << c.page;
    }
}

TEST_F (RowPagesTest, PerKeyVelocityAsksForTheControllerData)
{
    struct Case
    {
        const char* page;
        int mode, velocity;
        bool velocitiesShown, requested;
    };
    // A velocity of -1 always requests the zone's controller data, whatever the mode. The per-key
    // velocity controls appear only when the mode is 1 and the velocity -1, and a set velocity
    // such as 64 or 0 requests nothing.
    const Case cases[] = {
        {"SWITCH", 1, -1, true, true},    {"SWITCH", 1, 64, false, false}, {"SWITCH", 0, -1, false, true},
        {"KEYS", 1, -1, true, true},      {"KEYS", 1, 0, false, false},    {"pads", 1, -1, true, true},
        {"SW PEDAL", 0, -1, false, true},
    };

    for (const auto& c : cases)
    {
        loadControllerSetup();
        open (c.page, 2);
        const bool keys = juce::String (c.page) == "KEYS";
        const int row = 1;
        const int velocityIndex = keys ? Multi_Key::velocityControl : Multi_Switch::velocityControl;
        const int firstVelocity = keys ? Multi_Key::firstVelocityControl : Multi_Switch::firstVelocityControl;

        auto& rowComponent = view.row (row);
        auto& switchRow = dynamic_cast<SwitchAssignmentRow&> (rowComponent);
        switchRow.setMode (c.mode, false);
        // Starts the row from a known velocity of 64, so setting -1 is a change; the case that
        // sets 64 again is not one.
        switchRow.applyKeyVelocity (64);
        ports.clearSent();

        auto& velocity = view.control (row, velocityIndex);
        velocity.setValue (c.velocity);
        view.listener->changeListenerCallback (&velocity);

        const auto what =
            juce::String (c.page) + " mode " + juce::String (c.mode) + " velocity " + juce::String (c.velocity);
        EXPECT_EQ (switchRow.getKeyVelocity(), c.velocity) << what;
        for (int i = firstVelocity; i < switchRow.controls.size(); ++i)
            EXPECT_EQ (switchRow.controls[i]->isVisible(), c.velocitiesShown) << what;
        EXPECT_EQ (sentRequests(), c.requested ? juce::StringArray{zoneControlsRequest (2)} : juce::StringArray())
            << what;
    }
}

TEST_F (RowPagesTest, ReleasedBarsSnapToTheNearerRow)
{
    struct Case
    {
        const char* page;
        int value, eventCode, offset;
    };
    // While the bar is changing, the offset follows it unsnapped. On release it snaps to the
    // nearer row edge, with a tie going down: SLIDER rows are 76 px, so 114 (76 + 38) gives 76 and
    // 115 gives 152. KEYS doubles the bar value first, so 100 becomes 200 and snaps to 220 on
    // release. A snap may pass the bar's maximum, as SLIDER 420 gives 456.
    const Case cases[] = {
        {"SLIDER", 100, LscrollClass::changing, 100},     {"SLIDER", 100, LscrollClass::releasedCode, 76},
        {"SLIDER", 114, LscrollClass::releasedCode, 76},  {"SLIDER", 115, LscrollClass::releasedCode, 152},
        {"SLIDER", 38, LscrollClass::releasedCode, 0},    {"SLIDER", 39, LscrollClass::releasedCode, 76},
        {"SLIDER", 420, LscrollClass::releasedCode, 456}, {"SLIDER", 0, LscrollClass::releasedCode, 0},
        {"KNOB", 100, LscrollClass::changing, 100},       {"KNOB", 120, LscrollClass::releasedCode, 152},
        {"KNOB", 60, LscrollClass::releasedCode, 76},     {"KNOB", 20, LscrollClass::releasedCode, 0},
        {"KNOB", 228, LscrollClass::releasedCode, 228},   {"KNOB", 190, LscrollClass::releasedCode, 152},
        {"SWITCH", 170, LscrollClass::releasedCode, 220}, {"SWITCH", 165, LscrollClass::releasedCode, 110},
        {"SWITCH", 166, LscrollClass::releasedCode, 220}, {"SWITCH", 1000, LscrollClass::releasedCode, 990},
        {"SWITCH", 170, LscrollClass::changing, 170},     {"pads", 55, LscrollClass::releasedCode, 0},
        {"pads", 56, LscrollClass::releasedCode, 110},    {"pads", 1400, LscrollClass::releasedCode, 1430},
        {"KEYS", 100, LscrollClass::changing, 200},       {"KEYS", 100, LscrollClass::releasedCode, 220},
        {"KEYS", 80, LscrollClass::releasedCode, 110},    {"KEYS", 27, LscrollClass::releasedCode, 0},
        {"KEYS", 28, LscrollClass::releasedCode, 110},    {"KEYS", 440, LscrollClass::changing, 880},
        {"KEYS", 440, LscrollClass::releasedCode, 880},
    };

    loadControllerSetup();
    for (const auto& c : cases)
    {
        open (c.page);
        moveBar (c.value, c.eventCode);

        const auto what = juce::String (c.page) + " at " + juce::String (c.value);
        EXPECT_EQ (view.scrollOffset(), c.offset) << what;
        // Snapping moves the rows, not the bar.
        EXPECT_EQ (view.scrollBar()->value, c.value) << what << ": the bar stays where it was left";
        const int last = view.rowCount() - 1;
        const auto& lastRow = view.row (last);
        // The last row's y is its unscrolled position less the offset, which checks that the rows
        // themselves moved.
        EXPECT_EQ (lastRow.getY(), last * lastRow.getHeight() - c.offset) << what;
        EXPECT_EQ (lastRow.getWidth(), 780) << what;
    }
}

// A wheel notch over the bar or anywhere over the rows moves them by the
// wheel step without snapping, and the bar's thumb shows where they lie.
TEST_F (RowPagesTest, AWheelNotchMovesTheRowsByTheWheelStepWithoutSnapping)
{
    // Pixels moved per notch: the wheel step, except on KEYS, where a step of 1 moves 2 pixels.
    const std::pair<const char*, int> cases[] = {
        {"SLIDER", 1}, {"KNOB", 20}, {"SWITCH", 40}, {"pads", 60}, {"KEYS", 2}};

    loadControllerSetup();
    for (const auto& [page, pixels] : cases)
        for (const bool overTheRows : {false, true})
        {
            SCOPED_TRACE (juce::String (page) + (overTheRows ? ", over the rows" : ", over the bar"));
            open (page);
            auto& bar = *view.scrollBar();
            EXPECT_TRUE (bar.thumbShown);
            EXPECT_EQ (bar.getThumbSpan().getStart(), 0);

            // The bar's stored code is set to released, so the check shows that the wheel path
            // does not snap even then.
            bar.eventCode = LscrollClass::releasedCode;
            WidgetTest::wheel (overTheRows ? view.row (0) : static_cast<juce::Component&> (bar), 1.0f);
            MessageLoop::pump (10);

            EXPECT_EQ (view.scrollOffset(), pixels);
            EXPECT_EQ (view.row (1).getY(), view.row (1).getHeight() - pixels);

            moveBar (bar.maximum, LscrollClass::changing);
            // With the bar at its maximum, the thumb reaches the bar's bottom edge.
            EXPECT_EQ (bar.getThumbSpan().getEnd(), bar.getHeight());
        }
}

TEST_F (RowPagesTest, KeysRefreshLoadsEveryRowForTheZone)
{
    // Six zones are loaded so that zone 5 exists.
    loadControllerSetup (6);
    for (int n = 18; n <= 29; ++n)
        if (n != 25) // short: writing its mode would lengthen it
            setRecord (5, n, 7, 1);

    Setp_KeyTrig page (&model);
    page.refresh (5);

    EXPECT_EQ (page.zone, 5);
    for (auto* row : page.rows)
    {
        const auto what = row->name;
        // Record 25 keeps its mode of -1 because it was not written.
        EXPECT_EQ (row->getMode(), row->controllerNumber == 25 ? -1 : 1) << what << " (25 is a short record)";
        EXPECT_EQ (row->controls[0]->addressB, 5) << what;
    }
}
