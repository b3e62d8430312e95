/*
 * Builds a program page out of a fixed pool of 50 controls, a number-pad picker panel and a
 * display, and keeps those controls in step with the model's parameter table. showProgram reads
 * the program record, picks the organ or the standard layout, binds controls to table rows, places
 * them, renders a cached background and then fills in their values. Each control reports through
 * one packed event word, which controlChanged splits up and routes to the processor, to a value
 * menu or to the FX chain picker. Picker-grid words go on to PrgSelListeners. A program change
 * that comes in through a parameter redraws the page after a timer delay.
 */
#include "pickers/PrgSelClass.h"

#include "app/ZephynAudioProcessor.h"
#include "params/ParameterValueText.h"
#include "pickers/FxcSelClass.h"
#include "pickers/KeypadEntry.h"
#include "pickers/ProgramDisplayContent.h"
#include "widgets/EmbeddedImages.h"
#include "widgets/FeelAndLook.h"

namespace
{
    // Event types, carried in the top 16 bits of a control's event word.
    enum ControlEvent { valueRequest = 1, mouseEntered = 2, mouseLeft = 3, boxReleased = 4, toggled = 6, stepped = 7 };
    // Offsets within a channel's block of 16 parameter rows, so a row is channel * 16 + offset.
    enum ChannelParameter { insertChain = 0, aux1Chain = 3, aux1Send = 4, aux2Chain = 6, aux2Send = 7, pan = 9, level = 10 };

    // Controller rows begin at row 256, with 128 rows per channel.
    constexpr int controllerRowBase = 256, channelParameters = 16, controllersPerChannel = 128;
    constexpr int knobType = 3, faderType = 4, slotType = 0, switchType = 13, drawbarType = 77;
    constexpr int programSendKind = 2, menuDismissed = -1000;
    // A program whose record has 'x' at organByte is shown with the organ layout.
    constexpr int organByte = 157, namedRecordSpan = 50;

    // The controllers the organ layout draws as drawbars or switches; bindControllers leaves these
    // out in the organ view so that they get no second control.
    constexpr int organControllers[] = { 12, 13, 22, 23, 24, 25, 26, 27, 28, 80, 81, 82, 83, 85, 86, 87, 89, 90 };
    constexpr int organSwitchControllers[] = { 80, 81, 82, 83, 85, 86, 87, 89, 90 };
    // Label k belongs to the switch for organSwitchControllers[k].
    const char* const organSwitchLabels[] = { "Brake", "On/Off", "Chor/Vib", "Depth", "On/Off",
                                              "Loud/Soft", "Decay F/S", "Pitch H/L", "Key Click" };
    // Handle image k is the one for drawbar k, in the same order as drawbarFootages.
    const char* const drawbarHandles[] = { "drawbar_brown.png", "drawbar_brown.png", "drawbar_white.png",
                                           "drawbar_white.png", "drawbar_black.png", "drawbar_white.png",
                                           "drawbar_black.png", "drawbar_black.png", "drawbar_white.png" };
    const char* const drawbarFootages[] = { "16'", "5 1/3'", "8'", "4'", "2 2/3'", "2'", "1 3/5'", "1 1/3'", "1'" };

    // Shifts right, then masks; for example shift 16 with mask 0xf takes bits 16-19, the channel
    // field.
    int fieldOf (EventCode word, int shift, EventCode mask) { return (int) ((word >> shift) & mask); }
}

// Linear search through all 18 listed controllers.
bool isOrganController (int controller)
{
    for (int organ : organControllers)
        if (organ == controller)
            return true;

    return false;
}

//==============================================================================
PrgSelClass::PrgSelClass (ZephynAudioProcessor* processorToUse)
    : processor (processorToUse)
{
    // The panel begins hidden and off the page at (-2000, -100); closePanel sends it back there.
    setOpaque (true);
    auto& state = model();

    panel = std::make_unique<ProgPanel> (&state);
    addChildComponent (*panel);
    panel->setVisible (false);
    panel->setBounds (-2000, -100, 50, 50);
    // This page listens to every panel button and to the grid, so buttonClicked and
    // changeListenerCallback handle the whole picker.
    for (auto* group : { &panel->getCategoryButtons(), &panel->getBankButtons(), &panel->getKeypadButtons() })
        for (auto* button : *group)
            button->addListener (this);
    panel->getGrid().addChangeListener (this);
    panel->getExitButton().addListener (this);

    display = std::make_unique<LCD_Comp> (0, 280, 150);
    addAndMakeVisible (*display);
    display->setTopLeftPosition (50, 34);
    display->addChangeListener (this);

    // The pool is made once and reused for every program; layouts only rebind and show its first
    // controlsInUse controls.
    for (int index = 0; index < controlCount; ++index)
    {
        auto* control = controls.add (new OrbCont (state.orbResor));
        addChildComponent (control);
        control->addListener (this);
        // Only the controller controls, index 7 onwards, send hover events, which drive the name
        // label.
        control->hoverEvents = index >= fixedControlCount;
        // The four area arrays begin with one zero per control so that setArea and getControlArea
        // can index any control.
        areaX.add (0), areaY.add (0), areaWidth.add (0), areaHeight.add (0);
    }

    // Any controller shows as a knob unless it is listed here as a switch.
    controllerDisplayTypes.fill (knobType);
    for (int controller : { 29, 64, 66, 80, 81, 82, 83, 85, 86, 87, 89, 90 })
        controllerDisplayTypes[(size_t) controller] = switchType;

    nameLabel = std::make_unique<OrbLabel>();
    addAndMakeVisible (*nameLabel);
    nameLabel->fontName = "Arial";
    nameLabel->fontSize = 12.0f;
    nameLabel->fontStyle = juce::Font::plain;
    nameLabel->textColour = juce::Colour (0xffe6c86c);
    nameLabel->justification = juce::Justification::centred;
    nameLabel->setBounds (50, 176, 200, 14);
}

// The timer is stopped first so that no delayed showProgram fires on a page that is being
// destroyed.
PrgSelClass::~PrgSelClass()
{
    stopTimer();
    panel->getGrid().removeChangeListener (this);
    display->removeChangeListener (this);
}

MidiCntrState& PrgSelClass::model() const { return processor->model; }

// A row counts only if the parameter table holds a value for it; event handling and updates drop
// every other row.
bool PrgSelClass::isRow (int row) const { return model().parameterTable.value.contains (row); }

juce::Rectangle<int> PrgSelClass::getControlArea (int index) const
{
    return { areaX[index], areaY[index], areaWidth[index], areaHeight[index] };
}

//==============================================================================
void PrgSelClass::showProgram (int programChannel, int programToShow)
{
    // Requests for other channels are ignored; the page shows only its own channel.
    if (programChannel != channel)
        return;

    closeFxChainPopup();

    auto& programs = *model().store.programBank;
    showChannelProgram (*display, programs, channel, programToShow);
    if (! panelOpen)
        display->setTopLeftPosition (10, 10);

    program = programToShow;

    // When the byte is not 'x', the view kind is taken from record byte 30.
    if (programs.bank.readRecordByte (program, organByte, namedRecordSpan) == 'x')
    {
        viewKind = organViewKind;
        layOutOrganParameters();
    }
    else
    {
        viewKind = (juce::int8) programs.bank.readRecordByte (program, 30, namedRecordSpan);
        layOutParameters();
    }

    // The values are filled in after layout because the layout is what sets each control's
    // parameterNumber.
    fillControlValues();

    if (! panelOpen)
        placeDisplay();

    repaint();
}

void PrgSelClass::fillControlValues()
{
    const auto& table = model().parameterTable;

    for (int index = 0; index < controlsInUse; ++index)
    {
        auto& control = *controls[index];
        const int row = control.parameterNumber;
        // Rows with no value in the table show as 0.
        const int value = table.value.contains (row) ? table.value[row] : 0;
        control.setValueAndText (value, valueText (row, value));
    }
}

juce::String PrgSelClass::valueText (int row, int value) const
{
    const auto& table = model().parameterTable;
    juce::String text;
    formatParameterValue (text, model().store, table.displayKind.contains (row) ? table.displayKind[row] : 0, value);
    return text;
}

void PrgSelClass::placeDisplay()
{
    // The info box origin depends on the view, (422, 40) for organ and (84, 50) otherwise, while
    // the display always goes to (10, 10).
    infoBoxOrigin = viewKind == organViewKind ? juce::Point<int> (422, 40) : juce::Point<int> (84, 50);

    if (display->getPosition() != juce::Point<int> (10, 10))
        display->setTopLeftPosition (10, 10);
}

//==============================================================================
void PrgSelClass::setArea (int index, juce::Rectangle<int> area)
{
    areaX.set (index, area.getX());
    areaY.set (index, area.getY());
    areaWidth.set (index, area.getWidth());
    areaHeight.set (index, area.getHeight());
}

// The control draws its area from the area arrays, so setArea has to run for the index first.
// controlsInUse counts binds, so the indexes have to be bound in order starting from
// hideAllControls.
void PrgSelClass::bindControl (int index, const Binding& binding, bool captureFirst)
{
    auto& control = *controls[index];
    const auto area = getControlArea (index);
    control.setup (index, binding.label, area.getX(), area.getY(), area.getWidth(), area.getHeight(),
                   binding.minimum, binding.maximum, binding.displayType);

    const auto& table = model().parameterTable;
    control.parameterNumber = binding.row;
    // The control's number is taken from the table's group for the row, and is 0 when the row has
    // none.
    control.number = table.group.contains (binding.row) ? table.group[binding.row] : 0;
    control.channel = binding.channel;

    // The background can only be captured once renderBackground has produced a valid image.
    if (captureFirst && background.isValid())
        control.captureBackground (background);

    control.setVisible (true);
    ++controlsInUse;
}

PrgSelClass::Binding PrgSelClass::channelBinding (const juce::String& label, int parameter, int displayType) const
{
    // For example, pan on channel 3 is row 3 * 16 + 9 = 57, and a row with no limits gets a range
    // of 0 to 0.
    const int row = channel * channelParameters + parameter;
    const auto& table = model().parameterTable;
    const bool exists = table.minValue.contains (row);
    return { label, row, exists ? table.minValue[row] : 0, exists ? table.maxValue[row] : 0, displayType, channel };
}

void PrgSelClass::bindFixedControls (const std::array<juce::Rectangle<int>, fixedControlCount>& areas, bool capture)
{
    // The standard view puts Aux 1 Send before Aux 2 FX; the organ view the other way round.
    const bool organ = viewKind == organViewKind;
    const Binding fixed[] = {
        channelBinding ("Level", level, faderType),
        channelBinding ("Pan", pan, knobType),
        channelBinding ("Insert", insertChain, slotType),
        channelBinding ("Aux 1 FX", aux1Chain, slotType),
        organ ? channelBinding ("Aux 2 FX", aux2Chain, slotType) : channelBinding ("Aux 1 Send", aux1Send, knobType),
        organ ? channelBinding ("Aux 1 Send", aux1Send, knobType) : channelBinding ("Aux 2 FX", aux2Chain, slotType),
        channelBinding ("Aux 2 Send", aux2Send, knobType),
    };

    for (int index = 0; index < fixedControlCount; ++index)
    {
        // The parameter offset is recovered from the row to record which control index holds each
        // FX slot. Slot 2 is index 5 in the standard view and index 4 in the organ view.
        const int parameter = fixed[index].row - channel * channelParameters;
        if (parameter == insertChain) fxSlotControls[0] = index;
        if (parameter == aux1Chain)   fxSlotControls[1] = index;
        if (parameter == aux2Chain)   fxSlotControls[2] = index;

        setArea (index, areas[(size_t) index]);
        bindControl (index, fixed[index], capture);
    }
}

void PrgSelClass::hideAllControls()
{
    for (auto* control : controls)
        control->setVisible (false);

    // Resetting the count makes the next bindControl start again at index 0.
    controlsInUse = 0;
}

void PrgSelClass::bindControllers (int firstControl, bool skipOrganControllers)
{
    auto& state = model();
    // The program's own controllers, then those of its insert, AUX 1 and AUX 2 chains.
    const juce::MemoryBlock* counts[] = { &state.programControllerCounts, &state.insertControllerCounts,
                                          &state.aux1ControllerCounts, &state.aux2ControllerCounts };
    const juce::MemoryBlock* lists[] = { &state.programControllers, &state.insertControllers,
                                         &state.aux1Controllers, &state.aux2Controllers };
    // Controller controls never begin below firstControl, even when fewer controls have been bound
    // so far.
    controlsInUse = juce::jmax (controlsInUse, firstControl);

    for (int kind = 0; kind < 4; ++kind)
    {
        // The per-channel count is a signed byte, clamped to the range 0-128, so a negative count
        // gives no entries.
        const int count = juce::jlimit (0, controllersPerChannel, (int) (juce::int8) (*counts[kind])[(size_t) channel]);

        for (int entry = 0; entry < count; ++entry)
        {
            // Each channel has 128 list slots, and entries are read as signed bytes; a negative
            // entry is skipped.
            const int controller = (juce::int8) (*lists[kind])[(size_t) (channel * controllersPerChannel + entry)];

            if (controller < 0 || (skipOrganControllers && isOrganController (controller)))
                continue;

            // Controllers beyond the 50th control are dropped without notice.
            if (controlsInUse >= controlCount)
                return;

            const int index = controlsInUse;
            const auto type = (int) controllerDisplayTypes[(size_t) controller];
            // Switch controls get a height of 50 in place of the area's own height.
            if (type == switchType)
                areaHeight.set (index, 50);

            // For example, controller 7 on channel 2 gives row 256 + 256 + 7 = 519.
            const int row = controllerRowBase + controllersPerChannel * channel + controller;
            const auto& names = state.parameterTable.nameKey;
            bindControl (index, { names.contains (row) ? names[row] : juce::String(), row, 0, 127, type, channel }, true);
        }
    }
}

void PrgSelClass::layOutParameters()
{
    panelPicture = getEmbeddedImage ("program_panel.png");
    // The standard background does not depend on control areas, so it is rendered before binding
    // and the fixed controls can capture it as they are bound.
    renderBackground();
    hideAllControls();

    bindFixedControls ({ { { 320, 10, 50, 186 }, { 390, 115, 60, 80 }, { 480, 10, 140, 36 }, { 480, 65, 140, 36 },
                           { 520, 115, 60, 80 }, { 650, 65, 140, 36 }, { 690, 115, 60, 80 } } },
                       true);

    // Controls are 88 wide, and the limit keeps whole cells on the page. With pageWidth 1024 the
    // limit is 1004 / 90 * 88 + 9 = 977, giving 11 controls a row at x 10 to 890, with rows 90
    // apart.
    const int limit = (pageWidth - 20) / 90 * 88 + 9;
    int x = 10, y = 230;
    for (int index = fixedControlCount; index < controlCount; ++index)
    {
        setArea (index, { x, y, 88, 80 });
        x += 88;
        if (x > limit)
            x = 10, y += 90;
    }

    bindControllers (fixedControlCount, false);
}

void PrgSelClass::layOutOrganParameters()
{
    panelPicture = getEmbeddedImage ("organ_panel.png");
    hideAllControls();

    // Capture is off here because the organ background is drawn from the control areas and does
    // not exist yet.
    bindFixedControls ({ { { 10, 200, 50, 180 }, { 5, 400, 60, 80 }, { 90, 200, 140, 36 }, { 90, 260, 140, 36 },
                           { 90, 320, 140, 36 }, { 90, 400, 60, 80 }, { 170, 400, 60, 80 } } },
                       false);

    const auto& rows = model().controlParameterRows;
    for (int drawbar = 0; drawbar < 9; ++drawbar)
    {
        const int index = fixedControlCount + drawbar;
        // The drawbar rows come from controlParameterRows entries 0-8, moved on by 128 per
        // channel, and a missing entry counts as 0.
        const int row = (rows.contains (drawbar) ? rows[drawbar] : 0) + controllersPerChannel * channel;
        setArea (index, { 360 + 66 * drawbar, 212, 35, 178 });
        bindControl (index, { {}, row, 0, 127, drawbarType, channel }, false);
        controls[index]->images[0] = getEmbeddedImage (drawbarHandles[drawbar]);
    }

    // After 7 fixed controls and 9 drawbars this is 16; drawOrganBackground and drawSwitchBracket
    // find the first drawbar at firstOrganSwitch - 9.
    firstOrganSwitch = controlsInUse;

    for (int organSwitch = 0; organSwitch < 9; ++organSwitch)
    {
        const int index = firstOrganSwitch + organSwitch;
        const int row = controllerRowBase + controllersPerChannel * channel + organSwitchControllers[organSwitch];
        // Switch k sits above drawbar k, 10 pixels further left.
        setArea (index, { areaX[fixedControlCount + organSwitch] - 10, 130, 52, 34 });
        // The switches report channel 0, as the organ panel always has.
        bindControl (index, { organSwitchLabels[organSwitch], row, 0, 127, switchType, 0 }, false);
    }

    // These six areas get no binding here; bindControllers may later fill them with controllers.
    for (int cell = 0; cell < 6; ++cell)
        setArea (firstOrganSwitch + 9 + cell, { 372 + 92 * cell, 36, 74, 80 });

    int x = 312, y = 416;
    // Controller areas run 92 apart. A control placed past x 832 ends its row, so each row holds 7
    // controls from x 312 to 864, with rows 86 apart.
    for (int index = firstOrganSwitch + 15; index < controlCount; ++index)
    {
        setArea (index, { x, y, 74, 80 });
        if (x > 832)
            x = 312, y += 86;
        else
            x += 92;
    }

    // The background is rendered only now that every area is set, and is then captured for each
    // control bound so far.
    renderBackground();
    for (int index = 0; index < controlsInUse; ++index)
        controls[index]->captureBackground (background);

    bindControllers (controlsInUse, true);
}

//==============================================================================
void PrgSelClass::renderBackground()
{
    // The image is cached for each view kind; resized clears backgroundKind so that a new size
    // renders again.
    if (viewKind == backgroundKind)
        return;

    backgroundKind = viewKind;
    // The image is at least 1 by 1 so that a zero height still gives a valid image.
    background = juce::Image (juce::Image::ARGB, juce::jmax (1, pageWidth), juce::jmax (1, getHeight()), true);
    juce::Graphics g (background);

    if (viewKind == organViewKind)
        drawOrganBackground (g);
    else
        drawStandardBackground (g);
}

void PrgSelClass::drawStandardBackground (juce::Graphics& g) const
{
    // Only the panel's divider band is used, stretched across the page under the display.
    g.fillAll (juce::Colour (0xff413e3d));
    // A source strip 100 by 24 at (0, 142) is stretched to pageWidth by 20 at y 198.
    g.drawImage (panelPicture, 0, 198, pageWidth, 20, 0, 142, 100, 24);
}

void PrgSelClass::drawOrganBackground (juce::Graphics& g) const
{
    constexpr int panelTop = 12, panelWidth = 976, panelHeight = 221, cheekWidth = 100;

    g.fillAll (juce::Colour (0xff131313));
    // The wooden cheek at the left edge, then the whole panel beside it.
    g.drawImage (panelPicture, 0, panelTop, cheekWidth, panelHeight, 0, 0, cheekWidth, panelHeight);
    // The full picture begins after the 100-pixel cheek, so it ends at x 1076.
    g.drawImageAt (panelPicture, cheekWidth, panelTop);

    // A wider page continues the panel's last strip to its right edge.
    if (pageWidth >= panelWidth + 1)
        g.drawImage (panelPicture, cheekWidth + panelWidth, panelTop, pageWidth - panelWidth, panelHeight,
                     956, 0, 10, panelHeight);

    g.setColour (juce::Colour (0xff2cadd3));
    g.setFont (juce::Font ("Arial", 13.0f, juce::Font::plain));

    // The labels and brackets are placed from the control areas, which is why
    // layOutOrganParameters renders after setting them.
    const int firstDrawbar = firstOrganSwitch - 9;
    const int drawbarTop = areaY[firstDrawbar];

    for (int drawbar = 0; drawbar < 9; ++drawbar)
    {
        const auto area = getControlArea (firstDrawbar + drawbar);
        // Each footage label sits just under its drawbar, which is 178 high.
        g.drawText (drawbarFootages[drawbar], area.getX() - 2, drawbarTop + 178, area.getWidth(), 12,
                    juce::Justification::centred);
    }

    // Switches 1 to 3 and 4 to 7 are bracketed; switches 0 and 8 are not.
    drawSwitchBracket (g, "Chorus / Vibrato", firstOrganSwitch + 1, firstOrganSwitch + 3, 30, 16);
    drawSwitchBracket (g, "Percussion", firstOrganSwitch + 4, firstOrganSwitch + 7, 26, 54);
}

// A caption over a group of organ switches, between the switches and the
// drawbars: a post under each end switch and, at the posts' feet, short arms
// pointing inwards towards the caption.
void PrgSelClass::drawSwitchBracket (juce::Graphics& g, const juce::String& caption, int firstControl, int lastControl,
                                     int postHeight, int armLength) const
{
    const auto centreOf = [this] (int index) { return (float) (areaX[index] + areaWidth[index] / 2); };
    const float left = centreOf (firstControl), right = centreOf (lastControl);
    // y0 is the top of the drawbars. The posts run down to 16 pixels above it and the caption
    // takes the 12 pixels at y0 - 24. For example, with a drawbar top of 212 a 30-pixel post runs
    // from 182 to 196.
    const auto y0 = (float) areaY[firstOrganSwitch - 9];
    const float armY = y0 - 16.0f;

    g.drawLine (left, y0 - (float) postHeight, left, armY);
    g.drawLine (right, y0 - (float) postHeight, right, armY);
    g.drawLine (left, armY, left + (float) armLength, armY);
    g.drawLine (right - (float) armLength, armY, right, armY);
    g.drawText (caption, juce::Rectangle<float> (left, y0 - 24.0f, right - left, 12.0f), juce::Justification::centred);
}

void PrgSelClass::resized()
{
    // Setting the kind to -1 stops the cache check in renderBackground from keeping an image of
    // the old size.
    backgroundKind = -1;
    renderBackground();
    placeFxChainPopup();
}

void PrgSelClass::paint (juce::Graphics& g)
{
    // Nothing is painted before the first show or while the panel covers the page.
    if (shown && ! panelOpen)
        g.drawImageAt (background, 0, 0);
}

//==============================================================================
void PrgSelClass::timerCallback()
{
    // One shot: this shows the program stored by the last program change, then stops the timer.
    showProgram (pendingChannel, pendingProgram);
    refreshPending = false;
    stopTimer();
}

void PrgSelClass::updateParameter (int row, int value)
{
    const auto& table = model().parameterTable;

    // Rows that belong to another channel are ignored.
    if (! isRow (row) || table.channel[row] != channel)
        return;

    // A program-change row schedules a redraw of the whole page. Restarting the timer on each
    // change means a burst of changes gives a single showProgram, 50 ms after the last one.
    if (table.sendKind[row] == programSendKind)
    {
        pendingChannel = channel;
        pendingProgram = value;
        refreshPending = true;
        startTimer (refreshMilliseconds);
    }

    // Every bound control on the row gets the new value and text, including more than one control
    // on the same row.
    for (int index = 0; index < controlsInUse; ++index)
        if (controls[index]->parameterNumber == row)
            controls[index]->setValueAndText (value, valueText (row, value));
}

void PrgSelClass::changeValue (int row, int value, int eventChannel)
{
    if (eventChannel == channel)
        updateParameter (row, value);

    // The processor receives the value even when the event's channel differs from the page's
    // channel and the controls are left unchanged.
    processor->setParameterValue (row, value);
}

void PrgSelClass::controlChanged (OrbCont*, EventCode event)
{
    // Word layout: type in bits 48-63, row in bits 32-47, channel in bits 16-19, and a signed
    // 16-bit value in bits 0-15. For example, 0x0007_0039_0002_0040 is a step on row 57, channel
    // 2, value 64.
    const int type = fieldOf (event, 48, 0xffff);
    const int row = fieldOf (event, 32, 0xffff);
    const int eventChannel = fieldOf (event, 16, 0xf);
    const int value = (juce::int16) (event & 0xffff);

    if (! isRow (row))
        return;

    // The FX chain slots answer a click only: it opens the chain picker.
    if (row < controllerRowBase)
    {
        const int parameter = row % channelParameters;
        // Only offsets 0, 3 and 6 are chain slots. Other rows below 256, such as level or pan, go
        // on to the switch.
        const int slot = parameter == insertChain ? 0 : parameter == aux1Chain ? 1 : parameter == aux2Chain ? 2 : -1;

        if (slot >= 0)
        {
            if (type == boxReleased)
                openFxChainPopup (slot);
            return;
        }
    }

    switch (type)
    {
        case mouseEntered:
            nameLabel->setText (model().getParameterName (row));
            break;
        case mouseLeft:
            nameLabel->setText ({});
            break;
        case boxReleased:
        {
            // The menu returns -1000 when it is dismissed, and that leaves the value unchanged.
            const int picked = model().showParameterValueMenu (row);
            if (picked != menuDismissed)
                changeValue (row, picked, eventChannel);
            break;
        }
        case valueRequest:
        case toggled:
        case stepped:
            changeValue (row, value, eventChannel);
            break;
        default:
            break;
    }
}

//==============================================================================
void PrgSelClass::sendToListeners (EventCode word)
{
    listeners.call ([word] (PrgSelListener& listener) { listener.programListCallback (word); });
}

void PrgSelClass::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source == &panel->getGrid())
    {
        auto& grid = panel->getGrid();
        // The queue is copied and cleared before forwarding, so each word goes out once and any
        // words queued during forwarding wait for the next message.
        const auto words = grid.events;
        grid.events.clear();

        for (auto word : words)
            sendToListeners (word);
    }
    else if (source == display.get())
    {
        // A change message from the display hides the whole page.
        setVisible (false);
    }
    else if (fxPopup != nullptr && source == fxPopup.get())
    {
        applyFxPopupWords();
    }
}

void PrgSelClass::pressPanelFilter (OrbBut* button)
{
    const auto& banks = panel->getBankButtons();
    const auto& categories = panel->getCategoryButtons();

    // Both the lit category and the lit bank are turned off, so only the button just pressed stays
    // lit.
    for (auto* lit : { categories[panel->litCategoryIndex], banks[panel->litBankIndex] })
        if (lit->ledOn)
            lit->setLed (false);

    const bool isBank = banks.contains (button);
    (isBank ? panel->litBankIndex : panel->litCategoryIndex) = (isBank ? banks : categories).indexOf (button);
    button->setLed (true);

    const int id = button->getButtonId();
    // A category filters with mode 2 and its index, counted from firstCategoryId; ALL uses mode 4;
    // FACTORY and USER use mode 1 with their ids 0 and 1.
    if (! isBank)
        panel->getGrid().setFilteredContent (2, id - ProgPanel::firstCategoryId);
    else if (id == ProgPanel::allId)
        panel->getGrid().setFilteredContent (4, 0);
    else
        panel->getGrid().setFilteredContent (1, id);
}

void PrgSelClass::closePanel()
{
    panelOpen = false;
    panel->shown = false;
    // The display goes back to its page position before the panel is hidden.
    placeDisplay();
    panel->setVisible (false);
    panel->setBounds (-2000, -100, 50, 50);
    repaint();
}

void PrgSelClass::buttonClicked (OrbBut* button, int)
{
    if (button == &panel->getExitButton())
    {
        closePanel();
        return;
    }

    if (panel->getBankButtons().contains (button) || panel->getCategoryButtons().contains (button))
    {
        pressPanelFilter (button);
        return;
    }

    const int id = button->getButtonId();
    auto& grid = panel->getGrid();

    if (id == ProgPanel::stepBackId)
        grid.moveSelection (-1);
    else if (id == ProgPanel::stepForwardId)
        grid.moveSelection (1);
    else if (id == ProgPanel::clearId)
        display->clearEntry();
    else if (id == ProgPanel::enterId)
    {
        // Enter first clears the filter to mode 4 so that the typed value can be found among all
        // records.
        grid.setContent (4, 0);
        grid.selectByValue (display->getEntryValue(), true);
    }
    else
        typeEntryDigit (*display, id);
}
