/*
 * Presents the page on which an edited program or setup is written to a user slot of the
 * instrument. It shows a bank grid for picking the destination, a small LCD with number,
 * categories and name, and an info panel with the description. WRITE, CANCEL and RENAME serve both
 * kinds; programs also get two category buttons. show lays the page out and preselects the first
 * empty slot. write sends the name (and a setup's description); after a delay, a timer asks for
 * the object back and opens a hidden progress dialog. The transfer FIFO's counters then decide the
 * outcome: a stored record posts a written word to the owner, and anything else opens a failure
 * box. Changes to the watched edit buffer or multi refresh the info panel through a change cursor.
 */
#include "program_editor/WriteSnd.h"

#include "link/FIFO_Class.h"
#include "link/ObjectMessages.h"
#include "link/ProgBar.h"
#include "link/RequestBuilders.h"
#include "model/MidiCntrState.h"
#include "model/ProgramCategoryNames.h"
#include "pickers/OrbGrid.h"
#include "program_editor/DescriptionBlocks.h"
#include "program_editor/InfoDescClass.h"
#include "widgets/TextEntryKeys.h"
#include "widgets/LCD_Comp.h"
#include "widgets/Message_Box.h"
#include "widgets/OrbBut.h"
#include "widgets/PopupMenuLook.h"
#include "widgets/RenameCnt.h"

namespace
{
    // Object message types, 2 for programs and 11 for setups, used for names, the info panel,
    // requests and the progress dialog.
    constexpr int programMessageType = 2, setupMessageType = 11;
    constexpr int displayTop = 120;
    constexpr int gridWidth = 274, gridHeight = 612;
    constexpr int programBankTypeCode = 138;
    // A user record shorter than this counts as empty when a free destination is sought.
    constexpr int shortestStoredRecord = 21;
    constexpr int categorySpan = 50, categoryLineLength = 24;
    constexpr int failureContext = 26;

    struct ButtonSpec
    {
        const char* text;
        int id;
    };

    // The first three serve setups too, because createButtons takes only a prefix of this list for
    // them; programs take all five, in this order.
    const ButtonSpec buttonSpecs[] { { "WRITE", WriteSnd::writeId },
                                     { "CANCEL", WriteSnd::cancelId },
                                     { "RENAME", WriteSnd::renameId },
                                     { "Main  Category", WriteSnd::mainCategoryId },
                                     { "Sub  Category", WriteSnd::subCategoryId } };

    // The categories the catalogue names, PIANO (1) to FM (14): a number
    // without a name is no category to choose.
    constexpr int firstMenuCategory = 1, lastMenuCategory = 14;

    // Blank-padded or cut to the instrument's name length.
    juce::String fixedLengthName (const juce::String& name, int length)
    {
        // With a length of 16, "Bright" gets ten blanks, and a 20-character name loses its last
        // four.
        return name.substring (0, length).paddedRight (' ', length);
    }
}

WriteSnd::WriteSnd (MidiCntrState* modelToUse, int kindToUse, int channelToUse, int value, int modeToUse)
    : model (modelToUse), mode (modeToUse), kind (kindToUse), channel (channelToUse)
{
    display = std::make_unique<LCD_Comp> (LCD_Comp::smallKind, LCD_Comp::displayWidth, LCD_Comp::displayHeight);
    display->setBounds (0, 0, LCD_Comp::smallWidth, LCD_Comp::smallHeight);
    addAndMakeVisible (*display);
    display->addChangeListener (this);

    // The grid comes first: createButtons reads gridHome, which createGrid sets.
    createGrid();
    createButtons();

    if (auto* fifo = model->store.transfer)
        fifo->addChangeListener (this);

    infoPanel = std::make_unique<InfoDescClass> (isProgram() ? programMessageType : setupMessageType, false, true, model);
    infoPanel->backgroundColour = 0xff222222;
    addAndMakeVisible (*infoPanel);
    infoPanel->addInfoListener (this);

    if (auto* watched = watchedObject())
    {
        watched->addChangeListener (this);

        // The cursor starts at the present changes, so readWatchedObject takes only those made
        // afterwards.
        if (isProgram())
            watchedCursor = model->store.programEdits[model->keyboardChannel - 1]->changedParts.makeCursor();
        else
            watchedCursor = model->store.multi->changedParts.makeCursor();
    }

    // A program shows the record number it was opened with; a setup always shows the current
    // setup.
    showOpeningRecord (isProgram() ? value : model->store.currentSetup);
}

WriteSnd::~WriteSnd()
{
    // Stopped first, so a pending fetch-back cannot fire while the page is torn down.
    stopTimer();

    if (auto* fifo = model->store.transfer)
        fifo->removeChangeListener (this);

    if (auto* watched = watchedObject())
        watched->removeChangeListener (this);

    // Routing is switched off even if a transfer dialog is still open.
    model->transferRouting = false;
    transferDialog = nullptr;
    failureBox = nullptr;
    renameBox = nullptr;
}

juce::ChangeBroadcaster* WriteSnd::watchedObject() const
{
    // The keyboard channel is held to 1-16 here, so 0 reads buffer 0 and 17 reads buffer 15.
    if (isProgram())
        return model->store.programEdits[juce::jlimit (1, 16, model->keyboardChannel) - 1];

    return model->store.multi;
}

void WriteSnd::createButtons()
{
    // A setup gets only WRITE, CANCEL and RENAME.
    const auto count = isProgram() ? (int) std::size (buttonSpecs) : 3;
    const auto gridBottom = gridHome.getBottom();
    const auto displayBottom = display->getBottom();

    for (int i = 0; i < count; ++i)
    {
        auto* b = buttons.add (new OrbBut (buttonSpecs[i].text, buttonSpecs[i].id, OrbBut::flatAliasStyle, true, 20, 12.0f));
        b->textColour = juce::Colour (0xffffffff);
        b->hasLed = false;
        addAndMakeVisible (b);
        b->addListener (this);
        // The buttons stack upward from 354 pixels above the grid's bottom, 50 apart, at x 474:
        // WRITE is lowest and Sub Category highest.
        homeAreas.add ({ gridWidth + 200, gridBottom - 354 - 50 * i, 80, 36 });
    }

    // RENAME moves beside the display instead, at x -136 before layOut's offset; the two category
    // buttons go at x -26, one below the other, 40 apart.
    homeAreas.set (2, { gridWidth - 410, displayBottom + 70, 76, 36 });

    if (isProgram())
    {
        homeAreas.set (3, { gridWidth - 300, displayBottom + 70, 106, 36 });
        homeAreas.set (4, { gridWidth - 300, displayBottom + 110, 106, 36 });
    }
}

void WriteSnd::createGrid()
{
    // With no bank, the grid gets null and showOpeningRecord leaves the display as it is.
    auto* holder = isProgram() ? (ObjBankHolder*) model->store.programBank : (ObjBankHolder*) model->store.setupBank;
    grid = std::make_unique<OrbGrid> (holder != nullptr ? &holder->bank : nullptr);
    grid->applyListLook();
    // The grid starts 48 pixels below the display's height.
    gridHome = { 0, display->getHeight() + 48, gridWidth, gridHeight };
    grid->designRect = gridHome;
    grid->setBounds (gridHome);
    grid->channel = channel;
    grid->gridId = kind;
    grid->setContent (1, 100);
    addAndMakeVisible (*grid);
    grid->addChangeListener (this);
}

void WriteSnd::showOpeningRecord (int id)
{
    const auto* bank = grid->getBank();

    if (bank == nullptr)
        return;

    const auto main = bank->readRecordByte (id, bank->categoryOffset, categorySpan);
    const auto sub = bank->readRecordByte (id, bank->subCategoryOffset, categorySpan);
    // A category name line appears only for records of a program bank (type 138) that are at least
    // 24 long; otherwise the line is empty.
    const auto categoryLine = bank->typeCode == programBankTypeCode && bank->getRecordLength (id) >= categoryLineLength
                                  ? getProgramCategoryName (main)
                                  : juce::String();
    display->setContent (id, main, sub, bank->getRecordName (id), categoryLine, {}, {});
}

int WriteSnd::findFreeDestination() const
{
    // Finds the first user slot whose record is under 21 bytes. When every slot is fuller, the
    // first user slot is offered and would be overwritten.
    if (const auto* bank = grid->getBank())
        for (int id = firstUserId; id <= lastUserId; ++id)
            if (bank->getRecordLength (id) < shortestStoredRecord)
                return id;

    return firstUserId;
}

void WriteSnd::show (int width, int height, int newMode)
{
    layOut (width, height);
    mode = newMode;

    const auto destination = findFreeDestination();
    grid->selectByValue (destination, true);
    display->setNumber (destination);

    // Asks the instrument for the keyboard channel's edit data, or for stored setup 0.
    model->sendSysEx (isProgram() ? makeProgramEditDataRequest (model->keyboardChannel - 1) : makeStoredSetupRequest (0));

    setVisible (true);
    // Toggling the flag brings the page in front of other always-on-top siblings, since setting it
    // to its present value does nothing.
    setAlwaysOnTop (false);
    setAlwaysOnTop (true);
    toFront (false);
}

// Always from the home positions, so that showing again moves nothing.
void WriteSnd::layOut (int width, int height)
{
    setBounds (0, 0, width, height);
    // Centres the grid, the button column and a 100-pixel gap: at width 1280 the offset is (1280 -
    // 274 - 80 - 100) / 2 = 413. WRITE's x then becomes 474 + 413 = 887, the display's 263 and the
    // grid's 573.
    const auto offset = (width - gridWidth - homeAreas[0].getWidth() - 100) / 2;

    for (int i = 0; i < buttons.size(); ++i)
    {
        const auto area = homeAreas[i].translated (offset, 110);
        buttons[i]->setArea (area.getX(), area.getY(), area.getWidth(), area.getHeight());
    }

    display->setBounds (offset - 150, displayTop, display->getWidth(), display->getHeight());
    grid->setBounds (offset + gridHome.getX() + 160, gridHome.getY() - 8, gridWidth, gridHeight);
    infoPanel->setBounds (display->getX() - 52, display->getY() + 200, 320, 100);
}

//==============================================================================
void WriteSnd::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source == watchedObject())
        readWatchedObject();
    else if (source == grid.get())
        takeGridEvents();
    else if (source == display.get())
        takeDisplayTouch();
    else if (source == model->store.transfer && fetchingBack && model->store.transfer->stopCount != stopCountAtRequest)
        finishFetchBack();
}

void WriteSnd::readWatchedObject()
{
    if (isProgram())
    {
        auto* buffer = model->store.programEdits[model->keyboardChannel - 1];
        // Moves the cursor past the reported changes so that each is taken once; the info panel is
        // then refilled from the whole buffer.
        buffer->changedParts.takeSince (watchedCursor);
        infoPanel->setProgramInfoData (buffer->infoData);
    }
    else
    {
        model->store.multi->changedParts.takeSince (watchedCursor);
        infoPanel->setInfoData (model->store.multi->info);
    }
}

void WriteSnd::takeGridEvents()
{
    const auto words = grid->events;
    grid->events.clearQuick();

    for (auto word : words)
    {
        // The top 16 bits hold the event type; the low 16 bits, read as signed, hold the record
        // number.
        const auto type = (int) (word >> 48);

        if (type == OrbGridCore::highlightedEvent || type == OrbGridCore::chosenEvent)
            display->setNumber ((int) (juce::int16) (word & 0xffff));
    }
}

void WriteSnd::takeDisplayTouch()
{
    // The display's upper right opens the category menu, for programs only; its lower part opens
    // rename with the shown name.
    if (display->touchCode == LCD_Comp::upperRightTouched && isProgram())
        showCategoryMenu();
    else if (display->touchCode == LCD_Comp::lowerPartTouched)
        openRenameBox (display->getNameLine());
}

void WriteSnd::buttonClicked (OrbBut* button, int buttonId)
{
    // The dialog's and the rename box's buttons are recognised by pointer before any id is looked
    // at.
    if (transferDialog != nullptr && button == transferDialog->cancelButton.get())
    {
        // The progress dialog gave up: a refusal or the instrument's silence.
        finishFetchBack();
        return;
    }

    if (renameBox != nullptr && renameParts != nullptr
        && (button == renameParts->okButton || button == renameParts->cancelButton))
    {
        closeRenameBox (button == renameParts->okButton);
        return;
    }

    switch (buttonId)
    {
        case renameId:       openRenameBox (display->getNameLine()); break;
        case mainCategoryId: showCategoryMenu(); break;
        case subCategoryId:  showSubCategoryMenu(); break;
        // A cancelled word carries nothing but its type.
        case cancelId:       post ((EventCode) cancelledEvent << 48); break;
        case writeId:        write(); break;
        default: break;
    }
}

void WriteSnd::infoMessage (InfoDescClass* panel, const juce::String& message)
{
    // Text entry in the panel is given the whole page's size.
    if (message == "ShowInfoInput" && panel != nullptr)
        panel->beginTextEntry (getWidth(), getHeight());
}

void WriteSnd::post (EventCode word)
{
    events.add (word);
    sendChangeMessage();
}

//==============================================================================
void WriteSnd::write()
{
    // Outside writeMode the WRITE button does nothing.
    if (mode != writeMode)
        return;

    const auto id = display->getNumber();
    const auto name = display->getNameLine();

    if (isProgram())
        model->sendObjectName (programMessageType, id, channel, name);
    else
    {
        model->sendObjectName (setupMessageType, id, 0, name);
        const auto text = infoPanel->editor->getText();

        // A setup's description is sent only when the panel holds text.
        if (text.isNotEmpty())
        {
            juce::MemoryBlock message;
            buildObjectMessage (id, setupMessageType, 0x20, 0x33, 0, DescriptionBlocks::setupInfoWithDescription (text), 1,
                                message);
            model->sendSysEx (message);
        }
    }

    // The fetch-back starts fetchDelayMs later from timerCallback, not at once.
    startTimer (fetchDelayMs);
}

void WriteSnd::timerCallback()
{
    // One shot: each write is fetched back once.
    stopTimer();

    if (auto* fifo = model->store.transfer)
    {
        // Snapshots of the FIFO's counters, which finishFetchBack compares against.
        storedCountAtRequest = fifo->storedCount;
        stopCountAtRequest = fifo->stopCount;
        fetchingBack = true;
    }

    model->requestObject (isProgram() ? programMessageType : setupMessageType, display->getNumber());
    openTransferDialog();
}

void WriteSnd::openTransferDialog()
{
    if (transferDialog == nullptr)
    {
        // It follows the single fetch unseen: with its id fields and buttons
        // hidden it would only be an empty box over the dialog.
        transferDialog = std::make_unique<ProgBar> (model, 300, 50);
        addChildComponent (*transferDialog);
    }

    model->transferRouting = true;
    transferDialog->cancelButton->addListener (this);
    transferDialog->configure (isProgram() ? programMessageType : setupMessageType, ProgBar::receiveMode, 1);
    // The progress bar starts 1 pixel wide.
    transferDialog->bar->setBounds (transferDialog->barX, transferDialog->barY, 1, 24);
}

// The fetch-back stopped: the object came back, or the write stays unconfirmed.
void WriteSnd::finishFetchBack()
{
    // Both a stop of the FIFO and the dialog's cancel lead here; the flag lets only the first of
    // them act.
    if (! fetchingBack)
        return;

    fetchingBack = false;
    // A stored count that has moved since the request means the object came back and was stored.
    const auto stored = model->store.transfer != nullptr && model->store.transfer->storedCount != storedCountAtRequest;
    closeTransferDialog();

    if (stored)
    {
        // With kind 2 and record 129, the word is the written type in the top 16 bits plus
        // 0x200000 plus 0x81.
        post (((EventCode) writtenEvent << 48) + ((EventCode) kind << 20) + (EventCode) display->getNumber());
        return;
    }

    // Any other ending, such as a cancel, a stop with nothing stored or no FIFO at all, shows the
    // not-confirmed box.
    failureBox = std::make_unique<Message_Box> (notConfirmedText, failureContext, getWidth(), getHeight());
    failureBox->addListener (this);
    // Over the description panel too, which text entry leaves on top.
    failureBox->setAlwaysOnTop (true);
    addAndMakeVisible (*failureBox);
}

void WriteSnd::closeTransferDialog()
{
    model->transferRouting = false;
    transferDialog = nullptr;
}

// Either button of the failure box only closes it.
void WriteSnd::okClicked (Message_Box*, int) { closeFailureBox(); }
void WriteSnd::cancelClicked (Message_Box*, int) { closeFailureBox(); }

void WriteSnd::closeFailureBox()
{
    failureBox = nullptr;
}

//==============================================================================
void WriteSnd::openRenameBox (const juce::String& currentName)
{
    // The editor starts with the shown name cut to nameLength.
    newName = currentName.substring (0, nameLength);
    renameBox = std::make_unique<RenameCnt>();
    renameParts = std::make_unique<RenameBoxParts> (buildRenameBox (*renameBox, newName, this));
    renameBox->setTopLeftPosition (display->getX(), display->getY() + 10);
    renameBox->setAlwaysOnTop (true);
    addAndMakeVisible (*renameBox);
    renameOpen = true;
    // The keyboard goes to the editor, so typing lands in the name.
    TextEntryKeys::takeKeyboard (*renameParts->editor);
}

void WriteSnd::closeRenameBox (bool takeName)
{
    if (takeName)
    {
        // Only OK takes the text, fixed to nameLength; the categories and the second line stay as
        // shown.
        newName = fixedLengthName (renameParts->editor->getText(), nameLength);
        setDisplayContent (display->getMainCategory(), display->getSubCategory(), newName, display->getSecondLine());
    }

    // The parts are released before the box they were built into.
    renameParts = nullptr;
    renameBox = nullptr;
    renameOpen = false;
}

void WriteSnd::setDisplayContent (int mainCategory, int subCategory, const juce::String& name, const juce::String& second)
{
    display->setContent (display->getNumber(), mainCategory, subCategory, name, second, {}, {});
}

juce::StringArray WriteSnd::subCategoryNames (int mainCategory)
{
    switch (mainCategory)
    {
        // Only main categories 1-4, 11 and 12 have sub categories; any other gives an empty list,
        // and showSubCategoryMenu then opens no menu.
        case 1:  return { "German", "Japanese", "Triple" };
        case 2:  return { "77 Rhodes", "73 Rhodes", "Wurly" };
        case 3:  return { "Clavier", "Harpsichord", "Celeste" };
        case 4:  return { "B3", "Farsifa", "Vox", "Pipe" };
        case 11: return { "Acoustic", "Electric" };
        case 12: return { "Drum", "Perc" };
        default: return {};
    }
}

void WriteSnd::showCategoryMenu()
{
    if (! isProgram())
        return;

    juce::PopupMenu menu;

    // Item ids are category + 1 (2 to 15), so a dismissed menu's 0, or any other number, falls
    // outside the range and is ignored.
    for (int category = firstMenuCategory; category <= lastMenuCategory; ++category)
        menu.addItem (category + 1, getProgramCategoryName (category));

    const auto result = showPopupMenu (menu, *this);

    if (result < firstMenuCategory + 1 || result > lastMenuCategory + 1)
        return;

    const auto category = result - 1;
    // The second display line takes the new category's name; the sub category stays.
    setDisplayContent (category, display->getSubCategory(), display->getNameLine(), getProgramCategoryName (category));
    // The category goes to the instrument as parameter 0 of the channel; sub categories use
    // parameter 1.
    model->sendParameterCc (channel, 0, category);
}

void WriteSnd::showSubCategoryMenu()
{
    const auto names = subCategoryNames (display->getMainCategory());

    if (! isProgram() || names.isEmpty())
        return;

    juce::PopupMenu menu;

    for (int k = 0; k < names.size(); ++k)
        menu.addItem (k + 2, names[k]);

    const auto result = showPopupMenu (menu, *this);

    if (result < 2 || result > names.size() + 1)
        return;

    // Item k + 2 gives sub category k + 1: under main category 1, "German" is 1 and "Triple" is 3.
    const auto sub = result - 1;
    setDisplayContent (display->getMainCategory(), sub, display->getNameLine(), display->getSecondLine());
    model->sendParameterCc (channel, 1, sub);
}

//==============================================================================
void WriteSnd::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xcc221e1f));
    auto& skin = model->feelAndLook;
    // A textured panel inset 50 pixels from the sides, 690 pixels high, over the translucent
    // cover.
    skin.paintTexture (g, 50, 50, getWidth() - 100, 690, juce::Colour (0xff161616));
    const auto gridArea = grid->getBounds();
    skin.drawFrame (g, gridArea.getX(), gridArea.getY(), gridArea.getWidth(), gridArea.getHeight());
    // A 320x150 black box is drawn centred behind the display.
    paintCentredBlackBox (g, display->getX(), display->getY(), 320, 150, display->getWidth(), display->getHeight());

    for (auto* b : buttons)
        b->drawShadow (g, 0, 0);

    g.setColour (juce::Colour (0xffaaaaaa));
    g.setFont (juce::Font (13.0f, juce::Font::bold));
    g.drawText ("Destination:", gridArea.getX() + 4, gridArea.getY() - 25, 100, 20, juce::Justification::topLeft);
    g.drawText ("Description:", infoPanel->getX() + 4, infoPanel->getY() - 20, 100, 20, juce::Justification::topLeft);
}
