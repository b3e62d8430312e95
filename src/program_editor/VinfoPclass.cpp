/*
 * Builds and drives one channel's virtual parameter table page. The page holds a grid of entries,
 * a scroll bar and three buttons, of which only EXIT shows. A click in the grid's controller or
 * value column loads a hidden TesCont with that cell's range, address and current number, then
 * makes it post a click. The control's value changes are written into the channel's edit buffer
 * and shared with the parameter table. Its list request and the EXIT word go up through this
 * page's own queue and change message. The backdrop, including the grid's background, is rendered
 * once into an image and reused until the page or grid changes place or size.
 */
#include "program_editor/VinfoPclass.h"
#include "program_editor/ChannelProgramNumber.h"

#include "model/MidiCntrState.h"
#include "model/ProgramEntryTable.h"
#include "program_editor/ValueEntryEvents.h"
#include "program_editor/vptGrid.h"
#include "widgets/LscrollClass.h"
#include "widgets/OrbBut.h"
#include "widgets/TesCont.h"

namespace
{
    struct ButtonSpec
    {
        const char* text;
        int id;
    };

    // The order matches ButtonPosition, so buttons[editPosition], buttons[writePosition] and
    // buttons[exitPosition] each find the right button.
    const ButtonSpec buttonTable[] = {
        {"EDIT", VinfoPclass::editId},
        {"WRITE", VinfoPclass::writeId},
        {"EXIT", VinfoPclass::exitId},
    };

    // Grid column indices of the two editable columns.
    constexpr int valueColumn = 5, controllerColumn = 4;
    constexpr int entryFieldCode = 2;
    constexpr int entryDisplayKind = 783;
    constexpr int programParameterNumber = 11;
    constexpr int scrollMaximum = 600;

    // What value entry edits in each of the two editable columns.
    struct EntryColumn
    {
        const char* label;
        int minimum, group;
        ProgramEntryTable::EntryByte byte;
    };

    // Value entry may go down to -1, while a controller number starts at 1; askForEntry gives both
    // a top of 127.
    constexpr EntryColumn valueEntry{"Entry Value", -1, VinfoPclass::valueGroup, ProgramEntryTable::valueByte};
    constexpr EntryColumn controllerEntry{"MIDI CC", 1, VinfoPclass::controllerGroup, ProgramEntryTable::controllerByte};
} // namespace

VinfoPclass::VinfoPclass (MidiCntrState* modelToUse)
    : model (modelToUse)
{
    grid = new vptGrid (model);
    addAndMakeVisible (grid);
    grid->setBounds (84, 56, 774, 540);
    grid->addChangeListener (this);
    grid->setBackgroundDrawnByOwner (true);

    for (int i = 0; i < (int) std::size (buttonTable); ++i)
    {
        auto* b = new OrbBut (buttonTable[i].text, buttonTable[i].id, OrbBut::flatAliasStyle, true, 20, 12.0f);
        addAndMakeVisible (b);
        buttons.add (b);
        lastButton = b;
        // Buttons sit 95 pixels apart from x 685: EDIT at 685, WRITE at 780 and EXIT at 875, all
        // at y 620.
        b->setArea (590 + 95 * (i + 1), 620, 80, 32);
        b->textColour = juce::Colour (0xffffffff);
        b->setLed (false);
        b->addListener (this);
    }

    // EDIT and WRITE have nothing to do on this page yet: only EXIT shows.
    buttons[editPosition]->setVisible (false);
    buttons[writePosition]->setVisible (false);
    setOpaque (true);

    entryControl = new TesCont (model, model->orbResor);
    // It is added as a hidden child: it is never seen and only carries value entry for the clicked
    // cell.
    addChildComponent (entryControl);
    entryControl->addChangeListener (this);
    entryControl->setup (0, 0, 86, 40, 0);

    scrollBar = new LscrollClass();
    addAndMakeVisible (scrollBar);
    scrollBar->setup (890, 56, 50, 540, LscrollClass::segmentedStrip, false);
    scrollBar->maximum = scrollMaximum;
    scrollBar->addChangeListener (this);
}

VinfoPclass::~VinfoPclass()
{
    grid->removeChangeListener (this);
    entryControl->removeChangeListener (this);
    scrollBar->removeChangeListener (this);
    buttons.clear();
    // The grid, buttons, entry control and scroll bar were all added as children, so
    // deleteAllChildren deletes each of them once; buttons.clear only empties the pointer array.
    deleteAllChildren();
}

//==============================================================================
void VinfoPclass::showForChannel (int channelToShow, int windowWidth, int windowHeight)
{
    channel = channelToShow;
    layoutWidth = designWidth;
    // Centres the 950-pixel design: a 1280-wide window gives an offset of 165.
    xOffset = (windowWidth - designWidth) / 2;
    yOffset = designTop;
    shown = true;
    // Turning the flag off and on again brings the page in front of other always-on-top siblings,
    // since setting it to the value it already has does nothing.
    setAlwaysOnTop (false);
    setAlwaysOnTop (true);
    setVisible (true);
    grid->channel = channel;
    // The page covers the window below its top 64 pixels.
    setBounds (0, 64, windowWidth, windowHeight - 64);
    repaint();
}

void VinfoPclass::park()
{
    savedBounds = getBounds();
    shown = false;
    setVisible (false);
    // These bounds lie far outside any window and stay until showForChannel sets new ones;
    // savedBounds keeps the last place.
    setBounds (-4000, -3000, 50, 50);
}

//==============================================================================
void VinfoPclass::paint (juce::Graphics& g)
{
    // Nothing on the backdrop changes while the page and its grid keep their places.
    if (backdrop.getBounds() != getLocalBounds() || backdropGridBounds != grid->getBounds())
    {
        // An unset image has empty bounds, so the first paint always renders.
        backdrop = renderBackdrop();
        backdropGridBounds = grid->getBounds();
    }

    g.drawImageAt (backdrop, 0, 0);
}

juce::Image VinfoPclass::renderBackdrop() const
{
    // At least 1x1, so the image is valid even before the page has a size.
    juce::Image image (juce::Image::RGB, juce::jmax (1, getWidth()), juce::jmax (1, getHeight()), true);
    juce::Graphics g (image);
    model->feelAndLook.paintTexture (g, 0, 0, getWidth(), getHeight(), juce::Colour (0x44000000));

    g.setColour (juce::Colour (0xffdddddd));
    g.setFont (juce::Font ("Arial", 14.0f * scale, juce::Font::bold));
    g.drawText ("Virtual Parameter Table", 44, 16, 200, 14, juce::Justification::centredLeft, false);

    g.setFont (juce::Font ("Arial", 14.0f * scale, juce::Font::plain));
    const auto gx = grid->getX();
    const auto& x = grid->columnX;
    const auto& w = grid->columnWidths;
    const auto header = [&g] (const char* text, int left, int width)
    { g.drawText (text, left, 36, width, 14, juce::Justification::centred, false); };

    header ("Unique ID#", gx + x[0], 100);
    header ("Virtual Parameter", gx + x[1], w[1]);
    header ("Sub System", gx + x[2], w[2]);
    // One heading spans columns 3 and 4 together.
    header ("Assigned to:", gx + x[3], w[3] + w[4]);
    header ("Entry Value", gx + x[5] - 10, 80);

    if (grid->isBackgroundDrawnByOwner())
    {
        // The grid leaves its background to this page (set in the constructor), so the background
        // is painted here at the grid's place and cached with the rest.
        g.setOrigin (grid->getPosition());
        grid->paintBackground (g);
    }

    return image;
}

//==============================================================================
void VinfoPclass::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source == grid)
        handleGridWords();
    else if (source == entryControl)
        handleEntryControl();
    else if (source == scrollBar)
        followScrollBar();
}

void VinfoPclass::handleGridWords()
{
    // The words are copied and the grid's queue emptied before handling, so each word is handled
    // once and any word the grid adds meanwhile waits for the next callback.
    const auto words = grid->events;
    grid->events.clearQuick();

    for (auto word : words)
        if (word == vptGrid::entryRequestWord)
            askForEntry (grid->selectedRow, grid->selectedColumn);
}

// The entry control takes the cell's meaning and asks the owner for value
// entry; the other columns ask for nothing.
void VinfoPclass::askForEntry (int row, int column)
{
    if (column != valueColumn && column != controllerColumn)
        return;

    // Picks the column's label, lower limit, group code and entry byte.
    const auto& entry = column == valueColumn ? valueEntry : controllerEntry;
    auto& control = *entryControl;
    control.label = entry.label;
    control.fieldCode = entryFieldCode;
    control.displayKind = entryDisplayKind;
    control.setRange (entry.minimum, 127);
    // The entry starts from what the cell shows.
    control.setValue (grid->cellNumber (channel, row, column));
    control.addressA = 1;
    control.addressB = 0;
    control.addressC = 9;
    control.addressD = row;
    // Address E names the byte: 1 for the entry value, 2 for the controller number.
    control.addressE = entry.byte == ProgramEntryTable::valueByte ? 1 : 2;
    control.channel = (juce::uint8) channel;
    // The group code is how handleEntryControl later learns which byte a new value belongs to.
    control.groupCode = (juce::uint16) entry.group;
    control.postClickEvent();
}

void VinfoPclass::handleEntryControl()
{
    // A copy, so clearing the control's queue does not disturb the loop.
    const auto queue = entryControl->events;

    for (auto word : queue)
    {
        const auto type = ValueEntryEvents::typeOf (word);

        // Value changes are stored only for channels 0-15; the grid is repainted so that the cell
        // shows the new number.
        if (type == ValueEntryEvents::valueChanged && juce::isPositiveAndBelow (channel, NV3Class::channelCount))
        {
            const auto byte = entryControl->groupCode == controllerGroup ? ProgramEntryTable::controllerByte
                                                                         : ProgramEntryTable::valueByte;
            // Whether the change is shared depends on writeEntryByte's result; when it returns
            // false, only the repaint follows.
            if (ProgramEntryTable::writeEntryByte (*model->store.programEdits[channel], entryControl->addressD, byte,
                                                   entryControl->getValue()))
                shareEntryChange (entryControl->addressD, byte);

            grid->repaint();
        }
        else if (type == ValueEntryEvents::listRequest)
        {
            events.add (word);
            entryControl->events.clearQuick();
            sendChangeMessage();
            return;
        }
    }

    entryControl->events.clearQuick();
}

// The program's controllers are the entries' controllers: a new number
// assigns them again, a new value is the controller's value on every page
// that shows it. The control has sent the value to the instrument already.
void VinfoPclass::shareEntryChange (int row, ProgramEntryTable::EntryByte byte)
{
    if (byte == ProgramEntryTable::controllerByte)
    {
        // A new controller number can change which controller each entry drives, so all of the
        // channel's program values are applied again.
        model->reapplyChannelProgramValues (channel);
        return;
    }

    const auto& vpt = *model->store.programEdits[channel]->vptData;
    const auto controller = vpt.entryControllers[row];

    // A value of -1 is not passed on. Neither is the value of a row that does not assign its
    // controller: with two rows on controller 7, only the row that entryAssigningController names
    // reaches the table.
    if (entryControl->getValue() >= 0 && model->entryAssigningController (channel, controller) == row)
        model->setParameterValue (ParameterTable::controllerRow (channel, controller), entryControl->getValue(), false);
}

// The bar's travel maps onto the rows hidden below the grid's height.
void VinfoPclass::followScrollBar()
{
    const auto visibleRows = grid->visibleRows();
    // If 9 visible rows of 50 pixels and a 50-pixel thumb give a travel of 400, and 100 rows lie
    // hidden, the ratio is 0.25. A bar value of 250 gives t = 200 and a first row of 50; at the
    // end, t is capped at 401, which gives row 100.
    const auto travel = visibleRows * vptGrid::rowHeight - vptGrid::thumbHeight;
    const auto maxFirst = vptGrid::rowCapacity - visibleRows;

    // With no travel or no hidden rows there is nothing to scroll.
    if (travel <= 0 || maxFirst <= 0)
        return;

    grid->thumbRatio = (float) maxFirst / (float) travel;
    // The first thumbHeight pixels of the bar's value all count as position 0.
    auto t = juce::jmax (scrollBar->value - vptGrid::thumbHeight, 0);

    if (t > travel)
        t = travel + 1;

    const auto s = (int) (grid->thumbRatio * (float) t);

    // setFirstRow runs only when the first row actually changes.
    if (s != grid->lastScroll)
    {
        grid->lastScroll = s;
        grid->setFirstRow (s);
    }
}

//==============================================================================
void VinfoPclass::buttonClicked (OrbBut* button, int)
{
    if (button != buttons[exitPosition])
        return;

    // The close word carries program parameter 11, the channel and the program that the parameter
    // table holds for that channel.
    const auto program = channelProgramNumber (model->parameterTable, channel);
    events.add (makeEventCode (closeWord, 0, programParameterNumber, channel, program));
    sendChangeMessage();
}
