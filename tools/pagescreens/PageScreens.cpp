// Opens the main window, shows one page after another on the factory banks
// and on small made-up objects (the mixer, the controllers page, the pickers
// and the editors) and saves each window content as a PNG into the folder
// given as the first argument.
#include "ArpEditorScreens.h"
#include "ZoneCopyScreens.h"
#include "OrganAndFxScreens.h"
#include "SetupCommonPagesScreens.h"
#include "PickerPanelScreens.h"
#include "PageChangeScreens.h"
#include "SetupRowPageScreens.h"
#include "app/AboutPanel.h"
#include "app/MainComp.h"
#include "app/ZephynAudioProcessor.h"
#include "model/RawBytes.h"
#include "program_editor/ButtonLayerSm.h"
#include "program_editor/InfoDescClass.h"
#include "program_editor/LayerSumCont.h"
#include "program_editor/LayerSumSm.h"
#include "program_editor/Prg_Copy.h"
#include "program_editor/ProgramEdit.h"
#include "program_editor/WriteSnd.h"
#include "widgets/LcdSheet.h"
#include "widgets/LscrollClass.h"
#include "widgets/OrbBut.h"
#include "widgets/RenameCnt.h"
#include "widgets/WidgetTestSupport.h"
#include "performance/ChMixerComp.h"
#include "performance/kontrols.h"
#include "pickers/ObjectPickers.h"
#include "pickers/OrbGrid_Prg.h"
#include "pickers/PickerPreparation.h"
#include "fixtures/SetupBuilder.h"
#include "setup_editor/SetupEdit.h"
#include "setup_editor/ZonesArray.h"
#include "widgets/progBarSM.h"
#include "pickers/PrgSelClass.h"
#include "pickers/iPrgSelClass.h"
#include "support/RealDisplay.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <cstdlib>
#include <iostream>

namespace
{
    // Runs the message loop for the given time so repaints and asynchronous messages happen before
    // a snapshot.
    void pump (int milliseconds)
    {
        juce::MessageManager::getInstance()->runDispatchLoopUntil (milliseconds);
    }

    // Declared here because save, defined below, calls it before its definition.
    bool saveImage (const juce::Image& image, const juce::File& file);
    // A setup of six zones with their key ranges and programs; zone 2 is muted.
    void loadSixZoneSetup (MidiCntrState& model)
    {
        fixtures::SetupShape shape;
        shape.name = "Split Layers";
        // Six default zones are built first, then bytes in each zone are overwritten.
        shape.zones.assign (6, fixtures::ZoneShape());
        auto& setup = *model.store.multi;
        setup.loadSetup (fixtures::buildSetup (shape).bytes);

        const int ranges[6][2] = { { 0, 59 }, { 60, 127 }, { 36, 72 }, { 48, 60 }, { 21, 108 }, { 72, 96 } };
        for (int zone = 0; zone < 6; ++zone)
        {
            auto& data = setup.zones[zone]->data;
            // The zone at index 1 gets 1 here and the others 2. The range pairs follow: zone 3
            // gets 48 to 60, and bytes 31 and 32 get 13 and 103.
            RawBytes::write8 (data, 2, zone == 1 ? 1 : 2);
            RawBytes::write8 (data, 18, ranges[zone][0]);
            RawBytes::write8 (data, 19, ranges[zone][1]);
            RawBytes::write8 (data, 31, 10 + zone);
            RawBytes::write8 (data, 32, 100 + zone);
            // Alternates 0 and 1 over the zones.
            RawBytes::write8 (data, 34, zone % 2);
        }
    }

    bool save (juce::Component& content, const juce::File& file)
    {
        const auto image = content.createComponentSnapshot (content.getLocalBounds());
        return saveImage (image, file);
    }

    bool saveImage (const juce::Image& image, const juce::File& file)
    {
        // Deleted first because juce::FileOutputStream appends to an existing file.
        file.deleteFile();
        juce::FileOutputStream stream (file);
        return stream.openedOk() && juce::PNGImageFormat().writeImageToStream (image, stream);
    }

    // A program info block whose description has two lines.
    juce::MemoryBlock programInfo (const juce::String& description)
    {
        juce::MemoryOutputStream out;
        // A 16-byte header whose last byte is the description's length, followed by the text.
        const juce::uint8 header[] { 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0x80, 0, 0, 0, (juce::uint8) description.length() };
        out.write (header, sizeof (header));
        out << description;
        return out.getMemoryBlock();
    }

    void closeWriteDialog (MainComp& main)
    {
        // The cancelled event is put into the top 16 bits of the event code, queued, and
        // broadcast. The pump lets the dialog react and close.
        main.writeDialog->events.add ((EventCode) WriteSnd::cancelledEvent << 48);
        main.writeDialog->sendChangeMessage();
        pump (100);
    }

    // The write dialog of a program (with its rename box, its description
    // entry and the message of an unconfirmed write), of a setup, and the
    // layer copy dialog after a copy.
    bool saveProgramDialogs (MainComp& main, MidiCntrState& model, const juce::File& folder)
    {
        bool saved = true;
        model.keyboardChannel = 1;
        auto& edit = *model.store.programEdits[0];

        main.openWriteDialog (true, WriteSnd::programKind, 0, 1, WriteSnd::writeMode);
        edit.infoData = programInfo ("A bright grand for ballads@with a soft release");
        // Marking the info part as changed and broadcasting makes the dialog show the new
        // description.
        edit.changedParts.append (ObjProgramEditClass::infoChanged);
        edit.sendChangeMessage();
        pump (200);
        saved = save (main, folder.getChildFile ("write_program.png")) && saved;

        auto& dialog = *main.writeDialog;
        dialog.openRenameBox (dialog.display->getNameLine());
        pump (100);
        saved = save (main, folder.getChildFile ("write_rename.png")) && saved;
        dialog.renameBox = nullptr;

        dialog.infoPanel->mouseDown (WidgetTest::mouseAt (*dialog.infoPanel, 5.0f, 5.0f));
        pump (100);
        saved = save (main, folder.getChildFile ("write_description.png")) && saved;
        dialog.infoPanel->buttonClicked (dialog.infoPanel->cancelButton.get(), InfoDescClass::cancelId);

        // No instrument answers: the fetch-back times out.
        dialog.buttonClicked (dialog.buttons[0], WriteSnd::writeId);
        pump (3800);
        saved = save (main, folder.getChildFile ("write_failure.png")) && saved;
        closeWriteDialog (main);

        // The length is given because the literal holds zero bytes: 10 leading bytes plus 25
        // characters make 35.
        model.store.multi->info = juce::MemoryBlock ("\0\0\0\x08\0\0\0\x01\0\x19Split for the live set@v2", 35);
        main.openWriteDialog (true, WriteSnd::setupKind, 0, 1, WriteSnd::writeMode);
        main.writeDialog->infoPanel->setInfoData (model.store.multi->info);
        pump (200);
        saved = save (main, folder.getChildFile ("write_setup.png")) && saved;
        closeWriteDialog (main);

        main.openLayerCopyDialog (true, 0, 2);
        auto& copy = *main.layerCopyDialog;
        const auto& ids = copy.grid->getIds();
        // The index is capped at size - 1, so a grid with fewer than four ids selects its last
        // one.
        copy.grid->selectByValue (ids[juce::jmin (3, ids.size() - 1)], true);
        pump (100);
        auto* row = copy.layerList->rows[1];
        row->mouseDown (WidgetTest::mouseAt (*row, 5.0f, 5.0f));
        pump (200);
        saved = save (main, folder.getChildFile ("layer_copy.png")) && saved;
        main.openLayerCopyDialog (false, 0, 0);
        return saved;
    }

    // A mono, portamento program of ten named layers with key ranges side by side.
    juce::MemoryBlock tenLayerProgram()
    {
        constexpr int layers = 10, layerSize = 318, firstLayer = 249;
        // Zero-filled: 249 + 318 * 10 + 64 = 3493 bytes.
        juce::MemoryBlock program ((size_t) (firstLayer + layerSize * layers + 64), true);
        const juce::String name ("Layered Split Pad");

        for (int i = 0; i < name.length(); ++i)
            RawBytes::write8 (program, i, (int) name[i]);

        const std::pair<int, int> bytes[] { { 30, 6 }, { 60, layers }, { 61, 0x03 }, { 62, 2 }, { 78, 12 },
                                            { 63, 40 }, { 80, 0xfa }, { 83, 10 }, { 108, 0x02 }, { 110, 3 },
                                            { 111, 0xb0 }, { 112, 40 }, { 115, 20 }, { 122, 7 } };
        for (const auto& [position, value] : bytes)
            RawBytes::write8 (program, position, value);

        for (int layer = 0; layer < layers; ++layer)
        {
            const auto start = firstLayer + layerSize * layer;
            // Each layer's range starts 12 notes above the last and is 23 wide, capped at 127.
            // Layer 0 covers 0 to 23, and layer 9 covers 108 to 127 (131 capped).
            RawBytes::write8 (program, start + 2, 12 * layer);
            RawBytes::write8 (program, start + 3, juce::jmin (127, 12 * layer + 23));
            // Layers 0, 3, 6 and 9 get 0x20 here.
            RawBytes::write8 (program, start + 7, layer % 3 == 0 ? 0x20 : 0);
            RawBytes::write8 (program, start + 143, 1 + layer);
            RawBytes::write8 (program, start + 139, 20 + layer);
            RawBytes::write8 (program, start + 208, -3 * layer);

            const auto layerName = "Layer part " + juce::String (layer + 1);
            // The name is padded with spaces to 20 bytes; "Layer part 10" uses 13 of them.
            for (int i = 0; i < 20; ++i)
                RawBytes::write8 (program, start + 290 + i, i < layerName.length() ? (int) layerName[i] : ' ');
        }

        return program;
    }

    // Pads playing chords of notes with a velocity each.
    void announcePadSettings (ObjProgramEditClass& edit)
    {
        edit.padData.clearQuick();
        edit.padData.insertMultiple (0, 0, 400);
        edit.padData.set (19, 2);
        edit.padData.set (27, 0);
        edit.padData.set (23, 12);
        edit.padData.set (287, 0xff);

        for (int pad = 0; pad < 16; ++pad)
            for (int k = 0; k < 8; ++k)
            {
                // Pad p gets three notes, 48 + p, 52 + p and 56 + p, with 0xff in its other five
                // slots, and velocities 60, 68 ... 116. Pad 15's notes end at byte 155, just
                // before the velocities at 156, and its velocities end at 283, below byte 287.
                edit.padData.set (28 + 8 * pad + k, (juce::uint8) (k < 3 ? 48 + pad + 4 * k : 0xff));
                edit.padData.set (156 + 8 * pad + k, (juce::uint8) (60 + 8 * k));
            }

        edit.changedParts.append (ObjProgramEditClass::padsChanged);
        edit.sendChangeMessage();
    }

    // A picker as its opener shows it in the main window, the row of id
    // selected and, when asked, a number typed on its pad.
    bool savePicker (MainComp& main, TemplateSelClass& picker, int id, std::initializer_list<int> typed,
                     const juce::File& file)
    {
        // Added hidden; the preparation then sizes and shows the picker at the main window's size.
        main.addChildComponent (picker);
        preparePickerForShow (picker, 0, id, main.getWidth(), main.getHeight());

        // For each digit, the keypad button with that id is found and clicked; the shift-pattern
        // picker gets 1 then 2.
        for (int digit : typed)
            for (int i = 0; i < picker.getKeypadCount(); ++i)
                if (auto* key = picker.getKeypadButton (i); key->getButtonId() == digit)
                    picker.buttonClicked (key, digit);

        pump (100);
        const bool saved = save (main, file);
        // Removed after the save so the next picker is shown alone; the caller's scope owns the
        // picker.
        main.removeChildComponent (&picker);
        return saved;
    }

    // The touch-style program list's grid as its window sets it up, scrolled
    // a little with one program selected.
    juce::Image paintProgramGrid (ObjBankData& programs)
    {
        // The grid has no parent; the snapshot paints it alone at 330 x 522 (nine 58-pixel rows).
        OrbGrid_Prg grid (&programs);
        grid.applyProgramListLook();
        grid.setBounds (0, 0, 330, 58 * 9);
        grid.setContent (4, 0);
        grid.selectIndex (12);
        return grid.createComponentSnapshot (grid.getLocalBounds());
    }

    // The first program with a tone-wheel organ record, else 1.
    int firstOrganProgram (const ObjBankData& programs)
    {
        // Ids 1 to 8191 are searched; if no record matches, 1 is returned so a page still opens.
        for (int id = 1; id < 8192; ++id)
            if (programs.readRecordByte (id, 157, 50) == 'x')
                return id;
        return 1;
    }

    // The program list window where its opener shows it, with a program
    // selected and typed digits; then its favourites over it.
    bool saveProgramList (MainComp& main, MidiCntrState& model, const juce::File& folder)
    {
        iPrgSelClass list (&model);
        main.addChildComponent (list);
        // The fields an opener would set are set by hand before the list is shown below a
        // 152-pixel band.
        list.channel = 0;
        list.getGrid().gridId = iPrgSelClass::eventNumber;
        list.contentKind = 4;
        list.getGrid().setContent (4, 0);
        list.shown = true;
        list.setBounds (0, 152, main.getWidth(), main.getHeight() - 152);
        list.setVisible (true);
        list.getGrid().selectByValue (5, false);
        list.updateChannelProgram (0, 5);
        list.getCategoryButtons()[0]->setLed (true);
        pump (200);
        bool saved = save (main, folder.getChildFile ("program-list.png"));

        model.loadFavorites();
        // Every third byte from offset 2 gets a program: slot 0 puts 1 at index 2, and slot 5 puts
        // 36 at index 17. The favourites are saved before the list opens them.
        for (int slot = 0; slot < 6; ++slot)
            model.favorites[(size_t) (slot * 3 + 2)] = (char) (slot * 7 + 1);
        model.favorites[3 * 4] = 1;
        model.saveFavorites();
        list.openFavorites();
        list.getFavorites()->getSlot (1).lit = true;
        pump (200);
        saved = save (main, folder.getChildFile ("program-favorites.png")) && saved;
        main.removeChildComponent (&list);
        return saved;
    }

    bool saveProgramPages (MainComp& main, MidiCntrState& model, const juce::File& folder)
    {
        main.openProgramPage (true, 0, 5);
        pump (200);
        bool saved = save (main, folder.getChildFile ("program-page.png"));

        main.openProgramPage (true, 0, firstOrganProgram (model.store.programBank->bank));
        pump (200);
        saved = save (main, folder.getChildFile ("program-page-organ.png")) && saved;

        auto& page = *main.programPage;
        // The panel is opened and placed at the page's size, and the display is brought to the
        // front as the page's own handler would.
        page.panelOpen = true;
        page.getPanel().showAt (page.getWidth(), page.getHeight());
        page.getDisplay().toFront (false);
        pump (200);
        saved = save (main, folder.getChildFile ("program-panel.png")) && saved;
        // The exit button closes the panel as a click would, then the page is closed.
        page.buttonClicked (&page.getPanel().getExitButton(), 0);
        main.openProgramPage (false, 0, 1);
        return saved;
    }
}

int main (int argc, char** argv)
{
    const auto folder = juce::File::getCurrentWorkingDirectory().getChildFile (argc > 1 ? argv[1] : ".");
    folder.createDirectory();

    // The main component writes the user's files when it goes: into a
    // temporary HOME, never the real one.
    const auto home = juce::File::createTempFile ("v5310-page-screens-home");
    home.createDirectory();
    setenv ("HOME", home.getFullPathName().toRawUTF8(), 1);

    if (! prepareRealDisplay())
    {
        std::cerr << "no display: run it through tools/save-pictures.sh" << std::endl;
        return 1;
    }

    bool saved = true;

    {
        // The framework is declared first so it outlives the processor, window and main component
        // declared after it.
        juce::ScopedJuceInitialiser_GUI framework;
        ZephynAudioProcessor processor;
        auto& model = processor.model;
        model.identityAnswered = true;

        juce::DocumentWindow window ("V5310-61 Controller", juce::Colours::black, 0, true);
        window.setUsingNativeTitleBar (false);
        window.setTitleBarHeight (0);
        // The window owns main and deletes it.
        auto* main = new MainComp (&processor);
        window.setContentOwned (main, true);
        window.setBounds (0, 0, 1024, 768);
        window.setVisible (true);
        pump (300);

        // No instrument answers here: close the start-up panel at once.
        if (main->aboutPanel != nullptr)
            main->changeListenerCallback (main->aboutPanel);

        pump (300);

        // The displays' pictures are decoded behind the first screens; the pictures need them all.
        LcdSheet::getInstance()->waitUntilDecoded();
        main->openMixer (true);
        model.keyboardChannel = 3;
        model.postStateEvent (0x90, 2, 60, 110);
        model.postStateEvent (0x90, 5, 64, 70);
        // The pump, repaint and second pump let the posted note events reach the mixer before its
        // picture.
        pump (70);
        main->mixer->repaint();
        pump (50);
        saved = save (*main, folder.getChildFile ("mixer.png")) && saved;

        main->openMixer (false);
        main->openControllers (true);
        for (int k = 0; k < 27; ++k)
            processor.setParameterValue (model.controlParameterRows[k], (k * 37) % 128);
        for (int c = 1; c < 16; ++c)
            processor.setParameterValue (model.controlParameterRows[c % 9] + 128 * c, 127 - 8 * c);
        main->controls->showPitchBend (0, 110);
        main->controls->showModWheel (0, 90);
        pump (200);
        saved = save (*main, folder.getChildFile ("controllers.png")) && saved;
        main->openControllers (false);

        {
            // The pickers live in this block and are destroyed after their pictures.
            SngSelClass songs (&model);
            AlgSelClass algorithms (&model);
            PatInSelClass intonation (&model);
            PatShSelClass shiftPatterns (&model);
            KmpSelClass keyMaps (&model);
            PatVlSelClass velocityPatterns (&model);
            saved = savePicker (*main, songs, 1, {}, folder.getChildFile ("picker-songs.png")) && saved;
            saved = savePicker (*main, algorithms, 1, {}, folder.getChildFile ("picker-algorithms.png")) && saved;
            saved = savePicker (*main, intonation, 3, {}, folder.getChildFile ("picker-intonation.png")) && saved;
            saved = savePicker (*main, shiftPatterns, 20, { 1, 2 }, folder.getChildFile ("picker-shift-patterns.png")) && saved;
            saved = savePicker (*main, keyMaps, 2, {}, folder.getChildFile ("picker-key-maps.png")) && saved;
            saved = savePicker (*main, velocityPatterns, 5, {}, folder.getChildFile ("picker-velocity-patterns.png")) && saved;
        }

        saved = saveProgramList (*main, model, folder) && saved;
        saved = saveProgramPages (*main, model, folder) && saved;
        saved = saveImage (paintProgramGrid (model.store.programBank->bank), folder.getChildFile ("program-grid.png")) && saved;

        auto& edit = *model.store.programEdits[0];
        edit.setData (tenLayerProgram());
        auto editor = std::make_unique<ProgramEdit> (&processor);
        main->addChildComponent (editor.get());
        editor->showForChannel (0, { 0, 64, main->getWidth(), main->getHeight() - 64 });
        auto& bar = *editor->layerList->getScrollBar();
        // The scroll bar's value and release code are set, then the list's listener is called
        // directly, as the scroll bar would.
        bar.value = 140;
        bar.eventCode = LscrollClass::releasedCode;
        editor->layerList->changeListenerCallback (&bar);
        pump (200);
        saved = save (*main, folder.getChildFile ("program_editor.png")) && saved;

        auto* pads = editor->buttons[ProgramEdit::padsPosition];
        pads->mouseDown (WidgetTest::mouseAt (*pads, 5.0f, 5.0f));
        announcePadSettings (edit);
        pump (200);
        saved = save (*main, folder.getChildFile ("program_pads.png")) && saved;
        // Destroying the editor takes it off main before the arp pictures.
        editor = nullptr;
        // The helpers get this file's save and pump.
        saved = saveArpEditorPictures (*main, model, folder, save, pump) && saved;
        saved = saveOrganAndFxPictures (*main, model, folder, save, pump) && saved;
        saved = savePickerPanelPictures (*main, processor, folder, save, pump) && saved;
        saved = saveSetupRowPagePictures (*main, model, folder, save, pump) && saved;

        // The six-zone setup is loaded into the shared setup before the setup editor opens on it.
        loadSixZoneSetup (model);
        {
            SetupEdit setupEditor (&model);
            main->addAndMakeVisible (setupEditor);
            setupEditor.showSetup (12, 0, 64, 1024, 704);
            pump (200);
            // The editor alone is saved, not main.
            saved = save (setupEditor, folder.getChildFile ("setup_zone_active.png")) && saved;

            setupEditor.selectZone (1);
            pump (200);
            saved = save (setupEditor, folder.getChildFile ("setup_zone_muted.png")) && saved;

            setupEditor.selectZone (3);
            setupEditor.buildPage (setupEditor.currentZone, SetupEdit::mixPageNumber);
            // When the reload bar exists it is set to 1 for the picture, then the reload is ended
            // before removal.
            if (setupEditor.reloadBar != nullptr)
                setupEditor.reloadBar->filled = 1;
            pump (200);
            saved = save (setupEditor, folder.getChildFile ("setup_mix_reload.png")) && saved;
            setupEditor.endZoneReload();
            main->removeChildComponent (&setupEditor);
        }
        saved = saveSetupCommonPagesPictures (*main, model, folder, save, pump) && saved;
        // Loaded again so the zone table starts from the six-zone setup.
        loadSixZoneSetup (model);
        {
            // The table has no parent; the snapshot paints it alone at 600 x 470.
            ZonesArray table (&model, true);
            table.setBounds (0, 0, 600, 470);
            table.showAllRows();
            table.loadSetup (*model.store.multi);
            table.selectedRow = 3;
            pump (100);
            saved = save (table, folder.getChildFile ("zone_table_selection.png")) && saved;
        }
        saved = saveZoneCopyPictures (*main, model, folder, save, pump) && saved;

        saved = saveProgramDialogs (*main, model, folder) && saved;
        saved = savePageChangePictures (*main, folder, save, pump) && saved;

        // Clearing the content deletes main, which the window owns, while the framework is still
        // up.
        window.setVisible (false);
        window.clearContentComponent();
    }

    // The temporary home is removed after the framework has shut down.
    home.deleteRecursively();
    // Returns 1 if any picture failed to save.
    return saved ? 0 : 1;
}
