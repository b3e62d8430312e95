/*
 * Builds page controls from table rows and gives them their shared look and painting. takeEvents
 * and passUp work as a pair. A page drains the control that changed with takeEvents, running its
 * own value-change handling for each value word. It hands the first request word to passUp, which
 * queues it on the page and broadcasts the page's change for the editor to read.
 */
#include "setup_editor/SetupPageControls.h"

#include "model/MidiCntrState.h"
#include "widgets/EmbeddedImages.h"

namespace SetupPageControls
{
    TesCont& addControl (juce::Component& page, MidiCntrState* model, juce::OwnedArray<TesCont>& array,
                         const ControlEntry& item, juce::ChangeListener* listener)
    {
        // The array owns the control; the page only holds it as a hidden child.
        auto& control = *array.add (new TesCont (model, model->orbResor));
        page.addChildComponent (control);

        if (listener != nullptr)
            control.addChangeListener (listener);

        control.label = item.label;
        control.groupCode = (juce::uint16) item.group;
        control.fieldCode = (juce::uint8) item.field;
        control.displayKind = item.displayKind;
        control.setRange (item.minimum, item.maximum);
        control.setValue (item.start);
        control.addressA = (juce::uint8) item.a;
        // The zone part of the address and the channel start at zero for every control made here.
        control.addressB = 0;
        control.addressC = item.c;
        control.addressD = item.d;
        control.addressE = item.e;
        control.channel = 0;
        control.labelHidden = item.pageDrawsLabel;
        control.setup (item.x, item.y, item.w, item.h, item.type);
        return control;
    }

    void styleAsNameBox (TesCont& control)
    {
        // After setup, which chooses the type's own colours.
        control.setFaceImage (getEmbeddedImage ("name_box.png"));
        control.valueColour = juce::Colour (0xffffffff);
        control.valueFontStyle = juce::Font::bold;
        control.valueJustification = juce::Justification::centred;
    }

    void paintGround (juce::Graphics& g, MidiCntrState& model, int width, int height)
    {
        g.fillAll (juce::Colour (0xff191919));
        // The texture is laid over the flat fill in translucent black.
        model.feelAndLook.paintTexture (g, 0, 0, width, height, juce::Colour (0x44000000));
    }

    void drawTitle (juce::Graphics& g, const juce::String& text, juce::Rectangle<int> box, float scale)
    {
        g.setColour (juce::Colour (0xffdddddd));
        // The size follows the scale: 1.5 gives 21-point text.
        g.setFont (juce::Font ("Arial", 14.0f * scale, juce::Font::bold));
        g.drawText (text, box, juce::Justification::centredLeft, false);
    }

    void useLabelFont (juce::Graphics& g, float height)
    {
        g.setColour (juce::Colour (0xddffffff));
        g.setFont (juce::Font ("Arial", height, juce::Font::plain));
    }

    void drawLabelAbove (juce::Graphics& g, const TesCont& control, int above)
    {
        const auto centreX = (float) control.getX() + (float) control.getWidth() / 2.0f;
        // A control at x 100 and 40 wide centres at 120, so its label box runs from x 20 to 220,
        // 16 pixels above it by default.
        g.drawText (control.label, (int) (centreX - 100.0f), control.getY() - above, 200, 12,
                    juce::Justification::centred, false);
    }

    std::optional<EventCode> takeEvents (TesCont& control, const std::function<void()>& onValueChange)
    {
        // The queue is copied and emptied before the walk, so words queued by onValueChange stay
        // for later, while words after the returned one are dropped.
        const auto taken = control.events;
        control.events.clearQuick();

        for (const auto event : taken)
        {
            const auto type = eventType (event);

            if (type == TesCont::valueChangedEvent && onValueChange)
                onValueChange();
            else if (type == passUpEvent || type == TesCont::listRequestEvent)
                return event;
        }

        return std::nullopt;
    }

    bool passUp (const std::optional<EventCode>& request, juce::Array<EventCode>& pageEvents,
                 juce::ChangeBroadcaster& page)
    {
        if (! request)
            return false;

        pageEvents.add (*request);
        page.sendChangeMessage();
        // Only a value-entry word gives true; a pass-up word is queued just the same.
        return eventType (*request) == TesCont::listRequestEvent;
    }
} // namespace SetupPageControls
