#pragma once

#include "app/ShellFixture.h"
#include "link/LinkFixture.h"
#include "model/RawBytes.h"
#include "program_editor/ProgramEdit.h"
#include "support/MessageLoop.h"
#include "widgets/TesCont.h"
#include "widgets/WidgetTestSupport.h"

#include <memory>

// The program editor on a processor whose ports record what is sent (and,
// once connected, reach the simulated instrument). Programs are written
// straight into the channels' edit buffers.
class ProgramEditTest : public ShellTest
{
protected:
    static constexpr int pageWidth = 1024, pageHeight = 704;
    static constexpr int layerSize = 318, firstLayer = 249;

    ProgramEditTest()
    {
        page = std::make_unique<ProgramEdit> (processor.get());
    }

    ~ProgramEditTest() override
    {
        page = nullptr;
    }

    ObjProgramEditClass& edit (int channel) { return *model->store.programEdits[channel]; }

    // A program of the given layers whose bytes are all 0 but for the layer
    // count and the bytes given as (position, value).
    static juce::MemoryBlock program (int layers, std::initializer_list<std::pair<int, int>> bytes = {})
    {
        juce::MemoryBlock data ((size_t) (firstLayer + layerSize * juce::jmax (1, layers) + 64), true);
        RawBytes::write8 (data, 60, layers);

        for (const auto& [position, value] : bytes)
            RawBytes::write8 (data, position, value);

        return data;
    }

    void loadProgram (int channel, const juce::MemoryBlock& data) { edit (channel).setData (data); }

    void setLayerByte (int channel, int layer, int position, int value)
    {
        RawBytes::write8 (edit (channel).layers[layer]->layerData, position, value);
    }

    void open (int channel)
    {
        page->showForChannel (channel, { 0, 64, pageWidth, pageHeight });
        ports.takeSentBytes();
    }

    // The request block as the wire carries it.
    static Bytes request (int channel, int selector)
    {
        return { 0xF0, 0x07, 0x46, 0x07, 0x00, 0x02, 0x00, 0x00, (juce::uint8) channel, (juce::uint8) selector,
                 0x00, 0x00, 0xF7 };
    }

    // A user's edit of the control, as a drag or the wheel makes it.
    static void userSets (TesCont& control, int value) { control.changeValueAndSend (value); }

    // Delivers the words the controls queued and the change messages that follow.
    static void settleMessages() { MessageLoop::pump (30); }

    static int typeOf (EventCode e)    { return (int) (e >> 48); }
    static int auxOf (EventCode e)     { return (int) ((e >> 32) & 0xffff); }
    static int numberOf (EventCode e)  { return (int) ((e >> 20) & 0xfff); }
    static int channelOf (EventCode e) { return (int) ((e >> 16) & 0xf); }
    static int valueOf (EventCode e)   { return (int) (juce::int16) (e & 0xffff); }

    std::unique_ptr<ProgramEdit> page;
};
