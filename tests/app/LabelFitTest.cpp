// Every label that a page's parameter controls draw, every button caption and
// every plain label fits the room it has, measured with the application's
// fonts: nothing is cut.
#include "app/PageFixture.h"
#include "arp_editor/Arp_Cont.h"
#include "arp_editor/Edit_Arp.h"
#include "link/ProgBar.h"
#include "params/ParameterTable.h"
#include "performance/ChMixerComp.h"
#include "widgets/TextFit.h"

#include <functional>

namespace
{
    using LabelFit = PageTest;

    // The two bits are ORed into program byte 61 by the mono-and-portamento case.
    constexpr int monophonicBit = 1, portamentoBit = 2;
    // Written to program byte 30 for the mixer case.
    constexpr int guitarAndBassCategory = 11;
    // Shown in FX slots 0, 3 and 6 of channel 0 for the mixer case.
    constexpr int longNamedChain = 15;
    constexpr int programParameter = 11;
}

TEST_F (LabelFit, NoPageCutsTheLabelsOfItsControls)
{
    // Keeps the page a case builds alive while its labels are measured; the next case that builds
    // one replaces it.
    std::unique_ptr<juce::Component> page;
    std::unique_ptr<SetupEdit> setupEditor;

    // Every call builds a new SetupEdit below the 64-px bar and then ends its zone reload before
    // it is measured.
    const auto setupPage = [&] (int number) -> juce::Component&
    {
        setupEditor = std::make_unique<SetupEdit> (model);
        setupEditor->setBounds (0, 64, width(), height() - 64);
        setupEditor->buildPage (0, number);
        setupEditor->endZoneReload();
        return *setupEditor;
    };

    struct Case
    {
        const char* page;
        std::function<juce::Component&()> open;
    };

    const Case cases[] = {
        {"program editor", [&]() -> juce::Component& { return showProgramEditor (0); }},
        {"program editor, mono and portamento on", [&]() -> juce::Component&
         {
             // Grows the program data so that byte 61 exists before the mono and portamento bits
             // are written.
             auto& program = model->store.programEdits[0]->data;
             program.ensureSize (62, true);
             program[61] = (char) (monophonicBit | portamentoBit);
             return showProgramEditor (0);
         }},
        {"arpeggiator, every control shown", [&]() -> juce::Component&
         {
             auto editor = std::make_unique<Edit_Arp> (model);
             auto& panel = editor->getPanel();
             // Shows every slot from 1 up; getControl may give null for a slot, which is skipped.
             for (int i = 1; i < Arp_Cont::controlSlots; ++i)
                 if (auto* control = panel.getControl (i))
                     control->setVisible (true);
             page = std::move (editor);
             return *page;
         }},
        {"arpeggiator of a zone, its Mode refused", [&]() -> juce::Component&
         {
             // The source is set before the editor is built; the Mode control is then passed as
             // the broadcaster, as if it had changed.
             model->arpSource = Arp_Cont::setupZoneTarget;
             auto editor = std::make_unique<Edit_Arp> (model);
             auto& panel = editor->getPanel();
             panel.changeListenerCallback (panel.getControl (Arp_Cont::mode));
             page = std::move (editor);
             return *page;
         }},
        {"transfer panel", [&]() -> juce::Component&
         {
             // The transfer panel is 1024 x 700 and configured in receive mode.
             auto panel = std::make_unique<ProgBar> (model, 1024, 700);
             panel->configure (138, ProgBar::receiveMode, 0);
             page = std::move (panel);
             return *page;
         }},
        {"mixer, long FX-chain names and categories", [&]() -> juce::Component&
         {
             // The mixer belongs to main, not to page, and is returned without being stored.
             main->openMixer (true);
             auto& mixer = *main->mixer;
             auto& program = model->store.programEdits[0]->data;
             program.ensureSize (31, true);
             program[30] = (char) guitarAndBassCategory;
             mixer.showChannelProgram (ParameterTable::channelParameterRow (0, programParameter), 1);

             for (int slot : { 0, 3, 6 })
                 mixer.showChannelValue (ParameterTable::channelParameterRow (0, slot), longNamedChain);
             return mixer;
         }},
        {"program page", [&]() -> juce::Component&
         {
             auto programPage = std::make_unique<PrgSelClass> (processor.get());
             // 152 + 616 = 768, so the page fills the window below the bars.
             programPage->setBounds (0, 152, 1024, 616);
             programPage->showProgram (programPage->channel, 1);
             page = std::move (programPage);
             return *page;
         }},
        {"ZONE", [&]() -> juce::Component& { return setupPage (SetupEdit::zonePageNumber); }},
        {"COMMON", [&]() -> juce::Component& { return setupPage (SetupEdit::commonPageNumber); }},
        {"WHEEL", [&]() -> juce::Component& { return setupPage (SetupEdit::wheelPageNumber); }},
        {"SLIDER", [&]() -> juce::Component& { return setupPage (SetupEdit::sliderPageNumber); }},
        {"SWITCH", [&]() -> juce::Component& { return setupPage (SetupEdit::switchPageNumber); }},
        {"RIFF", [&]() -> juce::Component& { return setupPage (SetupEdit::riffPageNumber); }},
        {"MULTI FX", [&]() -> juce::Component& { return setupPage (SetupEdit::multiFxPageNumber); }},
        {"SW PEDAL", [&]() -> juce::Component& { return setupPage (SetupEdit::swPedalPageNumber); }},
        {"PADS", [&]() -> juce::Component& { return setupPage (SetupEdit::padsPageNumber); }},
        {"KEYS", [&]() -> juce::Component& { return setupPage (SetupEdit::keysPageNumber); }},
        {"CC PEDAL", [&]() -> juce::Component& { return setupPage (SetupEdit::ccPedalPageNumber); }},
        {"PRESSURE", [&]() -> juce::Component& { return setupPage (SetupEdit::pressurePageNumber); }},
        {"MIX", [&]() -> juce::Component& { return setupPage (SetupEdit::mixPageNumber); }},
        {"KNOB", [&]() -> juce::Component& { return setupPage (SetupEdit::knobPageNumber); }},
        {"RIBBON", [&]() -> juce::Component& { return setupPage (SetupEdit::ribbonPageNumber); }},
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.page);
        // Each page is opened just before it is measured; any labels that are cut are listed with
        // the failure.
        const auto cuts = TextFit::cutLabels (c.open());
        EXPECT_TRUE (cuts.isEmpty()) << cuts.joinIntoString (", ");
    }
}
