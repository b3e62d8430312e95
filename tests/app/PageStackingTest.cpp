// Every way a user can go from the app bar, clicked through the main
// component as a pointer would: each click lands on whatever is topmost at
// the button's centre. After each step two things must hold: the app bar
// answers at every tab, the settings button and the window tools (unless a
// box that covers the whole window is open and shows its own way out), and
// no more than one EXIT can be hit, the one of whatever was opened last.
// After every click the app bar's lamps tell what shows: PROGRAM or MULTI
// the view last chosen, MIXER exactly while the mixer page can be seen, and
// no other tab lit.
#include "app/AppBar.h"
#include "app/AppSetBarBut.h"
#include "app/PageFixture.h"
#include "arp_editor/Arp_Cont.h"
#include "arp_editor/Edit_Arp.h"
#include "performance/MixButt.h"
#include "performance/Mixer_Channel.h"
#include "performance/NameSlot.h"
#include "pickers/FavoriteCont.h"
#include "pickers/FxcSelClass.h"
#include "pickers/i_Control.h"
#include "program_editor/Pad_Edit.h"
#include "program_editor/ProgComm_CommonCont.h"
#include "program_editor/ProgComm_FXCont.h"
#include "program_editor/ProgramTW7Edit.h"
#include "program_editor/VinfoPclass.h"
#include "program_editor/Prg_Copy.h"
#include "program_editor/WriteSnd.h"
#include "setup_editor/Stp_Copy.h"
#include "support/ScriptedPopupMenu.h"
#include "widgets/Message_Box.h"
#include "widgets/OrbBut.h"
#include "widgets/OrbCont.h"
#include "widgets/TesCont.h"
#include "widgets/WidgetTestSupport.h"
#include "widgets/WinMovCan.h"

#include <functional>
#include <typeinfo>

namespace
{
    using Role = AppBar::TabRole;

    class PageStacking : public PageTest
    {
    protected:
        void SetUp() override
        {
            PageTest::SetUp();
            // No instrument answers: what shows must not wait for a reply.
            model->identityAnswered = false;
            main->setVisible (true);
        }

        // A main component of its own, on an instrument in neither mode yet:
        // no view lamp lit until a view is chosen.
        void startAfresh()
        {
            main.reset();
            settle();
            model->parameterTable.setValue (MainComp::deviceModeRow, 0);
            model->store.deviceMode = 0;
            lastViewTab = AppBar::tabRoleCount;
            SetUp();
        }

        // Visible itself and inside everything that holds it, up to the main component.
        bool isShown (const juce::Component& c) const
        {
            for (auto* p = &c; p != main.get(); p = p->getParentComponent())
                if (p == nullptr || ! p->isVisible())
                    return false;
            return true;
        }

        juce::Point<int> centreOf (juce::Component& c) const
        {
            return main->getLocalArea (&c, c.getLocalBounds()).getCentre();
        }

        static std::string nameOf (const juce::Component* c)
        {
            if (c == nullptr)
                return "nothing";

            if (auto* button = dynamic_cast<const OrbBut*> (c))
                return std::string ("button \"") + button->getText().toStdString() + "\"";

            return typeid (*c).name();
        }

        // Whether a pointer at the point reaches the component (or a part of it).
        bool reaches (juce::Point<int> point, juce::Component& c) const
        {
            auto* hit = main->getComponentAt (point);
            return hit == &c || c.isParentOf (hit);
        }

        // Whether the user sees the mixer page: not only the strip of it
        // above the program list, and not a page lying over it.
        bool mixerPageShows() const
        {
            const auto page = main->getLocalBounds().withTrimmedTop (MainComp::barHeight);
            return reaches (page.getCentre(), *main->mixer);
        }

        void checkLamps (const std::string& where)
        {
            for (int r = 0; r < AppBar::tabRoleCount; ++r)
            {
                const auto role = (Role) r;
                auto& tab = *main->appBar->getTab (role);
                const bool lit = role == AppBar::mixerTab ? mixerPageShows() : role == lastViewTab;
                EXPECT_EQ (tab.ledOn, lit) << where << ": the lamp of " << nameOf (&tab) << " is "
                                           << (tab.ledOn ? "lit" : "dark");
            }
        }

        // A press and release where the pointer is, delivered to whatever is on top.
        void clickAt (juce::Point<int> point, const std::string& where)
        {
            auto* hit = main->getComponentAt (point);
            ASSERT_NE (hit, nullptr);
            const auto local = hit->getLocalPoint (main.get(), point).toFloat();
            // A press may delete what it lands on (a panel's EXIT goes with its panel).
            juce::Component::SafePointer<juce::Component> pressed (hit);
            hit->mouseDown (WidgetTest::mouseAt (*hit, local.x, local.y, local));
            if (pressed != nullptr)
                pressed->mouseUp (WidgetTest::mouseAt (*pressed, local.x, local.y, local));
            settle();
            checkLamps (where);
        }

        // A click at the centre of a button the user can see; landing elsewhere is a fault.
        void click (juce::Component& target, const std::string& where)
        {
            const auto point = centreOf (target);
            EXPECT_TRUE (isShown (target)) << where << ": " << nameOf (&target) << " is not showing";
            EXPECT_TRUE (reaches (point, target))
                << where << ": a click on " << nameOf (&target) << " lands on " << nameOf (main->getComponentAt (point));
            clickAt (point, where);
        }

        void clickTab (Role role, const std::string& where)
        {
            click (viewTab (role), where);

            if (role == AppBar::mixerTab)
            {
                EXPECT_TRUE (mixerPageShows()) << where << ": MIXER does not show the mixer page";
            }
        }

        // A tab about to be clicked; PROGRAM and MULTI choose the view that their lamps tell.
        OrbBut& viewTab (Role role)
        {
            if (role == AppBar::programTab || role == AppBar::multiTab)
                lastViewTab = role;

            return *main->appBar->getTab (role);
        }

        // The centres of everything on the bar that must answer.
        std::vector<std::pair<juce::Point<int>, juce::Component*>> barTargets() const
        {
            auto& bar = *main->appBar;
            std::vector<std::pair<juce::Point<int>, juce::Component*>> targets;

            for (auto* tab : bar.tabs)
                targets.emplace_back (centreOf (*tab), tab);

            targets.emplace_back (centreOf (*bar.settingsButton), bar.settingsButton);

            // One point in the middle of each window tool.
            auto& tools = *bar.windowTools;
            for (int code : {WinMovCan::minimiseCode, WinMovCan::fullScreenCode, WinMovCan::closeCode})
            {
                int first = -1, last = -1;
                for (int x = 0; x < tools.getWidth(); ++x)
                    if (tools.areaAt (x) == code)
                        last = first < 0 ? (first = x) : x;

                if (first >= 0)
                    targets.emplace_back (main->getLocalPoint (&tools, juce::Point<int> ((first + last) / 2, tools.getHeight() / 2)),
                                          &tools);
            }

            return targets;
        }

        // The EXIT and CANCEL buttons a pointer can reach now.
        std::vector<OrbBut*> reachableExits() const
        {
            std::vector<OrbBut*> exits;
            std::function<void (juce::Component&)> visit = [&] (juce::Component& c)
            {
                if (auto* button = dynamic_cast<OrbBut*> (&c))
                    if ((button->getText() == "EXIT" || button->getText() == "CANCEL") && isShown (*button)
                        && reaches (centreOf (*button), *button))
                        exits.push_back (button);

                for (auto* child : c.getChildren())
                    visit (*child);
            };
            visit (*main);
            return exits;
        }

        // The two promises, after a step; front is what was opened last, if
        // it brings its own way out, and covers says that it may lie over
        // the whole window, bar included.
        void checkStep (const std::string& where, juce::Component* front, bool covers)
        {
            const auto exits = reachableExits();
            EXPECT_LE (exits.size(), 1u) << where << ": " << exits.size() << " EXIT buttons can be hit, "
                                         << (exits.empty() ? "" : nameOf (exits[0]->getParentComponent())) << " and "
                                         << (exits.size() < 2 ? "" : nameOf (exits[1]->getParentComponent()));

            if (auto* exit = dynamic_cast<OrbBut*> (front))
            {
                EXPECT_TRUE (isShown (*exit) && reaches (centreOf (*exit), *exit))
                    << where << ": its own EXIT cannot be hit; on top there is "
                    << nameOf (main->getComponentAt (centreOf (*exit)));
            }

            for (auto& [point, target] : barTargets())
            {
                if (reaches (point, *target))
                    continue;

                auto* hit = main->getComponentAt (point);
                const bool coveredByFront = covers && front != nullptr && hit != nullptr
                                            && (hit == front || hit->isParentOf (front) || front->isParentOf (hit)
                                                || topPageOf (hit) == topPageOf (front));
                EXPECT_TRUE (coveredByFront) << where << ": the app bar's " << nameOf (target) << " lies under "
                                             << nameOf (hit) << " (" << nameOf (topPageOf (hit)) << ")";
            }
        }

        // The child of the main component that holds the component.
        juce::Component* topPageOf (juce::Component* c) const
        {
            while (c != nullptr && c->getParentComponent() != main.get())
                c = c->getParentComponent();
            return c;
        }

        // The MIX page reads the zones again behind a bar that waits for the
        // instrument; with none attached it gives up after a quiet spell.
        void waitForZoneReload()
        {
            auto* editor = main->setupEditor;
            if (editor != nullptr && editor->reloadBar != nullptr)
            {
                EXPECT_TRUE (MessageLoop::pumpUntil ([editor] { return editor->reloadBar == nullptr; },
                                                     SetupEdit::reloadSilenceMs + 2000));
            }
        }

        OrbBut& listPageButton (int index) { return *main->programList->getPageButtons()[index]; }
        ProgramEdit& editor() { return *main->programEditor; }
        OrbBut& editorButton (int position) { return *editor().buttons[position]; }
        OrbBut& setupAction (int id)
        {
            for (auto* b : main->setupEditor->actionButtons)
                if (b->getButtonId() == id)
                    return *b;
            return *main->setupEditor->actionButtons[0];
        }

        ScriptedPopupMenu menu;
        // PROGRAM or MULTI, whichever was clicked last; none at first.
        Role lastViewTab = AppBar::tabRoleCount;
    };

    // One way through the pages: where it starts, the clicks that open what
    // it names, and what then shows in front with the way out of it.
    struct Path
    {
        std::string name;
        Role firstTab;
        std::function<void (const std::string&)> open;
        // The way out of what was opened last: an EXIT button, or for a box
        // that goes with a click outside its panel, the box itself; null
        // when the page opened has no way out of its own.
        std::function<juce::Component*()> wayOut;
        bool coversWindow;
        Role nextTab;
    };
} // namespace

TEST_F (PageStacking, EveryPathKeepsTheBarReachableAndOneWayOut)
{
    using Open = std::function<void (const std::string&)>;
    using WayOut = std::function<juce::Component*()>;

    const auto tab = [this] (Role role) -> Open { return [this, role] (const std::string& at) { clickTab (role, at); }; };
    const auto then = [this] (Open first, std::function<juce::Component&()> target) -> Open
    {
        return [this, first, target] (const std::string& at)
        {
            first (at);
            click (target(), at);
        };
    };
    const Open editorPage = then (tab (AppBar::programTab), [this]() -> juce::Component& { return listPageButton (0); });
    const Open setupEditor = then (tab (AppBar::multiTab),
                                   [this]() -> juce::Component& { return main->setupList->getEditButton(); });
    const auto editorCommand = [&, this] (int position)
    { return then (editorPage, [this, position]() -> juce::Component& { return editorButton (position); }); };
    const auto setupCommand = [&, this] (int id)
    { return then (setupEditor, [this, id]() -> juce::Component& { return setupAction (id); }); };
    const auto setupTab = [&, this] (int index)
    { return then (setupEditor, [this, index]() -> juce::Component& { return *main->setupEditor->tabs[index]; }); };
    const auto mixerSlot = [&, this] (Role modeTab, bool program)
    {
        return then (then (tab (modeTab), [this]() -> juce::Component& { return *main->appBar->getTab (AppBar::mixerTab); }),
                     [this, program]() -> juce::Component&
                     {
                         if (program)
                             return *main->mixer->getHeader()->slots[2];
                         return *main->mixer->getStrip (2)->controls[0];
                     });
    };

    const WayOut none;
    const WayOut editorExit = [this] { return main->programEditor ? &editorButton (ProgramEdit::exitPosition) : nullptr; };
    const WayOut setupExit = [this] { return main->setupEditor ? &setupAction (SetupEdit::exitId) : nullptr; };
    const WayOut confirmationCancel = [this]
    { return main->setupEditor && main->setupEditor->messageBox ? &main->setupEditor->messageBox->getCancelButton() : nullptr; };
    const WayOut parameterTableExit = [this]
    { return main->parameterTablePage ? (juce::Component*) main->parameterTablePage->buttons[2] : nullptr; };
    const WayOut writeCancel = [this] { return main->writeDialog ? main->writeDialog->buttons[1] : nullptr; };

    const Open fxBox = then (
        editorPage, [this]() -> juce::Component& { return *editor().fxSection->control (ProgComm_FXCont::insertChain); });
    const Open programPage = then (tab (AppBar::programTab), [this]() -> juce::Component& { return listPageButton (3); });

    const Open layerImport = [this, editorPage] (const std::string& at)
    {
        editorPage (at);
        menu.chooseText ("Copy to Layer 1");
        click (editorButton (ProgramEdit::importLayerPosition), at);
    };

    std::vector<Path> paths = {
        {"PROGRAM", AppBar::programTab, tab (AppBar::programTab), none, false, AppBar::multiTab},
        {"MULTI", AppBar::multiTab, tab (AppBar::multiTab), none, false, AppBar::mixerTab},
        {"MIXER", AppBar::mixerTab, tab (AppBar::mixerTab), none, false, AppBar::controlsTab},
        {"CONTROLS", AppBar::controlsTab, tab (AppBar::controlsTab), none, false, AppBar::midiTab},
        {"KEYS", AppBar::keysTab, tab (AppBar::keysTab), none, false, AppBar::programTab},
        {"MIDI", AppBar::midiTab, tab (AppBar::midiTab), none, false, AppBar::keysTab},
        {"ABOUT", AppBar::aboutTab, tab (AppBar::aboutTab), [this] { return (juce::Component*) main->aboutPanel; }, true,
         AppBar::programTab},

        {"PROGRAM > EDIT", AppBar::programTab, editorPage, editorExit, false, AppBar::multiTab},
        {"PROGRAM > EDIT > INFO", AppBar::programTab, editorCommand (ProgramEdit::infoPosition), parameterTableExit, false,
         AppBar::multiTab},
        {"PROGRAM > EDIT > WRITE", AppBar::programTab, editorCommand (ProgramEdit::writePosition), writeCancel, true,
         AppBar::multiTab},
        {"PROGRAM > EDIT > ARP", AppBar::programTab, editorCommand (ProgramEdit::arpPosition),
         [this] { return main->programEditor && editor().arpEditor ? (juce::Component*) editor().arpEditor->getPanel().getExitButton() : nullptr; }, false, AppBar::mixerTab},
        {"PROGRAM > EDIT > PADS", AppBar::programTab, editorCommand (ProgramEdit::padsPosition),
         [this] { return main->programEditor && editor().padPanel ? (juce::Component*) editor().padPanel->exitButton : nullptr; }, false, AppBar::mixerTab},
        {"PROGRAM > EDIT > IMPORT LAYER > Copy to Layer 1", AppBar::programTab, layerImport,
         [this] { return main->layerCopyDialog ? (juce::Component*) main->layerCopyDialog->buttons[0] : nullptr; }, true, AppBar::multiTab},
        {"PROGRAM > EDIT > FX box", AppBar::programTab, fxBox,
         [this] { return main->fxChainList ? (juce::Component*) &main->fxChainList->getExitButton() : nullptr; }, false, AppBar::multiTab},
        // The chain list goes back to the editor as it closes; the editor must not stay over the next page.
        {"PROGRAM > EDIT > FX box, then MIXER", AppBar::programTab, fxBox, none, false, AppBar::mixerTab},
        {"PROGRAM > EDIT > value entry", AppBar::programTab,
         then (editorPage,
               [this]() -> juce::Component& { return *editor().commonSection->control (ProgComm_CommonCont::pitchBendUp); }),
         [this] { return (juce::Component*) main->valueEntryPanel; }, true, AppBar::multiTab},
        {"PROGRAM > PARAMETERS", AppBar::programTab, programPage, none, false, AppBar::multiTab},
        // Closing the program page shows the mixer again under whatever opens next.
        {"PROGRAM > PARAMETERS, then CONTROLS", AppBar::programTab, programPage, none, false, AppBar::controlsTab},
        {"PROGRAM > PARAMETERS > PROGRAM > INFO", AppBar::programTab,
         then (then (programPage, [this]() -> juce::Component& { return viewTab (AppBar::programTab); }),
               [this]() -> juce::Component& { return listPageButton (1); }),
         parameterTableExit, false, AppBar::mixerTab},
        {"PROGRAM > FAVORITES", AppBar::programTab,
         then (tab (AppBar::programTab), [this]() -> juce::Component& { return listPageButton (2); }),
         [this] { return main->programList && main->programList->getFavorites() ? (juce::Component*) &main->programList->getFavorites()->getExitButton() : nullptr; }, false,
         AppBar::mixerTab},

        {"MULTI > EDIT", AppBar::multiTab, setupEditor, setupExit, false, AppBar::mixerTab},
        {"MULTI > EDIT > IMPORT ZONE", AppBar::multiTab, setupCommand (SetupEdit::importZoneId),
         [this] { return main->zoneCopyDialog ? (juce::Component*) main->zoneCopyDialog->actionButtons[0] : nullptr; }, true, AppBar::mixerTab},
        {"MULTI > EDIT > DUPLICATE", AppBar::multiTab, setupCommand (SetupEdit::duplicateId), confirmationCancel, false,
         AppBar::mixerTab},
        {"MULTI > EDIT > DELETE ZONE", AppBar::multiTab, setupCommand (SetupEdit::deleteZoneId), confirmationCancel,
         false, AppBar::mixerTab},
        {"MULTI > EDIT > WRITE", AppBar::multiTab, setupCommand (SetupEdit::writeId), writeCancel, true, AppBar::mixerTab},
        {"MULTI > EDIT > ARP", AppBar::multiTab, setupTab (13),
         [this] { return main->setupEditor && main->setupEditor->arpPage ? (juce::Component*) main->setupEditor->arpPage->getPanel().getExitButton() : nullptr; }, false,
         AppBar::mixerTab},

        {"PROGRAM > MIXER > program slot", AppBar::programTab, mixerSlot (AppBar::programTab, true), none, false,
         AppBar::multiTab},
        {"MULTI > MIXER > program slot", AppBar::multiTab, mixerSlot (AppBar::multiTab, true), none, false,
         AppBar::programTab},
        {"PROGRAM > MIXER > FX slot", AppBar::programTab, mixerSlot (AppBar::programTab, false), none, false,
         AppBar::multiTab},
        {"MULTI > MIXER > FX slot", AppBar::multiTab, mixerSlot (AppBar::multiTab, false), none, false,
         AppBar::programTab},
    };

    // The setup editor's tabs but ARP, which has its row above.
    const char* setupTabNames[] = {"ZONE",     "MIX",    "COMMON", "MULTI FX", "WHEEL", "SW PEDAL", "CC PEDAL",
                                   "PRESSURE", "SWITCH", "SLIDER", "KNOB",     "KEYS",  "RIBBON"};
    for (int i = 0; i < (int) std::size (setupTabNames); ++i)
        paths.push_back ({std::string ("MULTI > EDIT > ") + setupTabNames[i], AppBar::multiTab, setupTab (i), setupExit,
                          false, AppBar::programTab});

    for (const auto& path : paths)
    {
        const auto& name = path.name;
        SCOPED_TRACE (name);

        // Closed by its own way out, then the next tab.
        // Each path starts from a main component of its own.
        startAfresh();
        path.open (name + ", opening");
        waitForZoneReload();
        auto* wayOut = path.wayOut ? path.wayOut() : nullptr;

        if (path.wayOut && wayOut == nullptr)
        {
            ADD_FAILURE() << name << ": nothing with a way out of its own opened";
            continue;
        }

        checkStep (name + ", opened", wayOut, path.coversWindow);

        if (wayOut != nullptr)
        {
            // The value-entry panel goes with a click on the dimmed part.
            if (wayOut == main->valueEntryPanel)
                clickAt ({10, main->getHeight() / 2}, name + ", its way out");
            else
                click (*wayOut, name + ", its way out");

            checkStep (name + ", closed by its way out", nullptr, false);
        }

        clickTab (path.nextTab, name + ", next tab after its way out");
        checkStep (name + ", next tab after its way out", nullptr, false);

        // Left open when the next tab can be reached, and then come back.
        if (path.coversWindow)
            continue;

        path.open (name + ", opening again");
        waitForZoneReload();
        clickTab (path.nextTab, name + ", next tab over it");
        checkStep (name + ", next tab over it", nullptr, false);
        clickTab (path.firstTab, name + ", back");
        checkStep (name + ", back", nullptr, false);
    }
}

// Leaving the setup editor withdraws a DUPLICATE or DELETE ZONE question
// still waiting for its answer; one answered goes on with its work.
TEST_F (PageStacking, LeavingTheSetupEditorWithdrawsOnlyAnUnansweredQuestion)
{
    for (const bool answered : {false, true})
    {
        SCOPED_TRACE (answered ? "answered" : "unanswered");
        startAfresh();
        clickTab (AppBar::multiTab, "MULTI");
        click (main->setupList->getEditButton(), "EDIT");
        click (setupAction (SetupEdit::duplicateId), "DUPLICATE");
        auto* box = main->setupEditor->messageBox;
        ASSERT_NE (box, nullptr);

        if (answered)
            main->setupEditor->okClicked (box, box->getContext());

        clickTab (AppBar::mixerTab, "MIXER");
        EXPECT_EQ (main->setupEditor->messageBox != nullptr, answered);
    }
}


