/*
 * Builds five controls per zone, Status, Volume, Pan, Program Assign and Transpose, kept in five
 * parallel arrays indexed by zone. One page of zones shows at a time in fixed-width columns, and
 * the rest are parked. A zone's Status decides whether its other four controls show, so a Status
 * change lays out the current page again. Every control change is first stored to the model for
 * its zone, then passed up as a value-entry request with the row and zone recorded. The
 * background, with zone headings and the labels the page draws, is rendered into an image on each
 * paint.
 */
#include "setup_editor/Setp_Mix.h"

#include "model/MidiCntrState.h"
#include "setup_editor/SetupPageControls.h"

namespace
{
    using ControlEntry = SetupPageControls::ControlEntry;

    constexpr int zoneHeaderGroup = 43, zoneAddress = 5;

    // The first column's controls; x is the offset in the column, y includes the origin's 10.
    constexpr ControlEntry statusSpec{"Status", 0, 50, 40, 80, 40, zoneHeaderGroup, 2, zoneAddress, 0, 0, 0, 1, 2, 1, 327, false};
    constexpr ControlEntry volumeSpec{"Volume", 4, 10, 170, 60, 189, zoneHeaderGroup, 26, zoneAddress, 0, 0, 23, -1, 127, -1,
                              330, false};
    constexpr ControlEntry panSpec{"Pan", 3, 100, 275, 60, 80, zoneHeaderGroup, 28, zoneAddress, 0, 0, 25, -1, 127, -1, 330, false};
    constexpr ControlEntry programSpec{"Program Assign", 54, 10, 110, 160, 38, zoneHeaderGroup, 93, zoneAddress, 0, 0, 14, 0,
                               8191, 0, 2100, false};
    constexpr ControlEntry transposeSpec{"Transpose", 0, 50, 392, 80, 40, zoneHeaderGroup, 21, zoneAddress, 0, 0, 18, -128, 127,
                                 -128, 331, true};

    constexpr int columnWidth = 200;
    constexpr int activeStatus = 2;

    // Table x values are offsets within a column; this adds the column origin to give the
    // control's first place.
    ControlEntry inFirstColumn (ControlEntry item, int columnOriginX)
    {
        item.x += columnOriginX;
        return item;
    }
} // namespace

Setp_Mix::Setp_Mix (MidiCntrState* modelToUse)
    : model (modelToUse)
{
    setOpaque (true);

    for (int zone = 0; zone < zoneTotal; ++zone)
        createZoneControls (zone);

    // Every control keeps the part of the background under its first place.
    const auto background = renderBackground (840, 500);
    for (int zone = 0; zone < zoneTotal; ++zone)
        for (auto* array : {&statusControls, &volumeControls, &panControls, &programControls, &transposeControls})
            (*array)[zone]->captureBackground (background);

    pageSelector = std::make_unique<LscrollClass>();
    addChildComponent (*pageSelector);
    pageSelector->setup (60, 448, 700, 30, 2, true);
    pageSelector->segmented = LscrollClass::segmentedStrip;
    // A maximum of 2 gives three pages of zones.
    pageSelector->maximum = 2;
    pageSelector->thumbShown = true;
    pageSelector->addChangeListener (this);
    pageSelector->setVisible (true);

    // Page 0 places its zones and parks the rest; this runs after the selector exists so its value
    // can follow.
    showZonePage (0);
}

Setp_Mix::~Setp_Mix()
{
    pageSelector->removeChangeListener (this);

    // Controls were created with this page as the listener, so each row's controls drop it here.
    for (auto& row : rowsInSearchOrder())
        for (auto* control : row.controls)
            control->removeChangeListener (this);
}

void Setp_Mix::createZoneControls (int zone)
{
    const auto add = [this] (juce::OwnedArray<TesCont>& array, const ControlEntry& item) -> TesCont&
    {
        auto& control = SetupPageControls::addControl (*this, model, array, inFirstColumn (item, columnOriginX), this);
        return control;
    };

    auto& status = add (statusControls, statusSpec);
    auto& volume = add (volumeControls, volumeSpec);
    auto& pan = add (panControls, panSpec);
    auto& program = add (programControls, programSpec);
    auto& transpose = add (transposeControls, transposeSpec);

    SetupPageControls::styleAsNameBox (program);

    // addressB carries the zone, so each control stays addressed to its own zone wherever its
    // column lands.
    for (auto* control : {&status, &volume, &pan, &program, &transpose})
        control->addressB = (juce::uint8) zone;
}

std::array<Setp_Mix::RowOfControls, 5> Setp_Mix::rowsInSearchOrder()
{
    // This is the order changeListenerCallback searches in, and each row carries the code that is
    // recorded in clickedRow.
    return {{{statusControls, statusRow},
             {volumeControls, volumeRow},
             {panControls, panRow},
             {programControls, programRow},
             {transposeControls, transposeRow}}};
}

void Setp_Mix::showZonePage (int page)
{
    currentPage = page;
    auto x = columnOriginX;

    // Brings the selector in line when the page number comes from elsewhere, such as a Status
    // change, and skips its repaint when it already agrees.
    if (pageSelector != nullptr && pageSelector->value != page)
    {
        pageSelector->value = page;
        pageSelector->repaint();
    }

    for (int zone = 0; zone < zoneTotal; ++zone)
    {
        // Zones outside zonesPerPage × page up to zonesPerPage × page + zonesPerPage are parked.
        // The rest take columns left to right, each 200 pixels after the last, so the page's first
        // zone lands at columnOriginX and its second at columnOriginX + 200.
        if (zone < zonesPerPage * page || zone >= zonesPerPage * page + zonesPerPage)
        {
            parkZone (zone);
            continue;
        }

        placeColumn (zone, x);
        x += columnWidth;
    }

    repaint();
}

void Setp_Mix::placeColumn (int zone, int columnX)
{
    using SetupPageControls::moveToX;
    moveToX (*statusControls[zone], columnX + statusSpec.x);
    moveToX (*transposeControls[zone], columnX + transposeSpec.x);
    moveToX (*programControls[zone], columnX + programSpec.x);
    moveToX (*volumeControls[zone], columnX + volumeSpec.x);
    moveToX (*panControls[zone], columnX + panSpec.x);

    statusControls[zone]->setVisible (true);

    // A Status value of 2 or more shows the zone's other controls; below that only Status shows.
    const auto active = statusControls[zone]->getValue() >= activeStatus;
    for (auto* array : {&volumeControls, &panControls, &programControls, &transposeControls})
        (*array)[zone]->setVisible (active);
}

void Setp_Mix::parkZone (int zone)
{
    for (auto* array : {&statusControls, &volumeControls, &panControls, &programControls, &transposeControls})
    {
        // Each control is moved to parkedX and hidden, so a parked zone never shows on another
        // page.
        SetupPageControls::moveToX (*(*array)[zone], SetupPageControls::parkedX);
        (*array)[zone]->setVisible (false);
    }
}

void Setp_Mix::statusChanged (juce::ChangeBroadcaster* source)
{
    // Only Status controls trigger a new layout; any other source leaves the page as it is.
    for (auto* status : statusControls)
    {
        if (source == status)
        {
            showZonePage (currentPage);
            return;
        }
    }
}

juce::Image Setp_Mix::renderBackground (int width, int height)
{
    // Sizes are clamped to at least 1 because an image needs a non-empty size; the ground is still
    // painted with the given size.
    juce::Image image (juce::Image::ARGB, juce::jmax (1, width), juce::jmax (1, height), true);
    juce::Graphics g (image);
    SetupPageControls::paintGround (g, *model, width, height);

    for (int column = 0; column < zonesPerPage; ++column)
    {
        const auto x = columnOriginX + columnWidth * column;
        g.setColour (juce::Colour (0x33aaaaaa));
        g.drawRoundedRectangle ((float) x, 100.0f, 180.0f, 342.0f, 10.0f, 2.0f);

        g.setColour (juce::Colour (0xffdddddd));
        g.setFont (juce::Font ("Arial", 14.0f * fontScale, juce::Font::bold));
        // Headings number the zones of the current page: column 2 on page 1 reads Zone
        // zonesPerPage + 3.
        g.drawText ("Zone " + juce::String (zonesPerPage * currentPage + column + 1), x, 16, 180, 14,
                    juce::Justification::centred, false);
    }

    g.setColour (statusControls[0]->labelColour);
    g.setFont (juce::Font ("Arial", 12.0f * fontScale, juce::Font::plain));

    const auto drawIfFlagged = [&g] (const TesCont& control)
    {
        if (control.labelHidden)
            SetupPageControls::drawLabelAbove (g, control);
    };

    for (int zone = 0; zone < zoneTotal; ++zone)
    {
        drawIfFlagged (*statusControls[zone]);

        // Volume's visibility stands for all four controls, since placeColumn shows or hides them
        // together.
        if (! volumeControls[zone]->isVisible())
            continue;

        for (auto* array : {&volumeControls, &panControls, &transposeControls, &programControls})
            drawIfFlagged (*(*array)[zone]);
    }

    return image;
}

void Setp_Mix::paint (juce::Graphics& g)
{
    // Rendered per paint: the labels follow which zones are shown.
    g.drawImageAt (renderBackground (getWidth(), getHeight()), 0, 0);
}

// A wheel over the columns moves between the groups of four zones.
void Setp_Mix::mouseWheelMove (const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel)
{
    // Wheel moves the selector takes are consumed; the others go to juce::Component's default
    // handling, which passes them to the parent.
    if (! pageSelector->takeOwnersWheel (wheel))
        juce::Component::mouseWheelMove (event, wheel);
}

void Setp_Mix::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    for (auto& row : rowsInSearchOrder())
    {
        for (int zone = 0; zone < row.controls.size(); ++zone)
        {
            // The first match in search order wins, and the page selector is checked only after
            // every control.
            if (source == row.controls[zone])
            {
                handleControlMessage (*row.controls[zone], row.code, zone);
                return;
            }
        }
    }

    if (source == pageSelector.get())
        showZonePage (pageSelector->value);
}

void Setp_Mix::handleControlMessage (TesCont& control, int rowCode, int zone)
{
    // The value is stored to the model for its zone before the request is taken and passed up.
    control.storeValueToModel (zone);

    // statusChanged ignores every control but a Status, so one callback serves all five rows.
    const auto request = SetupPageControls::takeEvents (control, [this, &control] { statusChanged (&control); });

    if (SetupPageControls::passUp (request, events, *this))
    {
        // The row and zone are recorded only when passUp reports that a request went up.
        clickedRow = rowCode;
        clickedZone = zone;
    }
}
