#pragma once

#include "library/ArrangementLibraryFile.h"
#include "library/FileMan.h"
#include "library/LibraryEntry.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <deque>

namespace LibraryTest
{
    // A mouse event at (x, y) of the component, as if the press began there.
    inline juce::MouseEvent mouseAt (juce::Component& c, int x, int y, juce::ModifierKeys mods = {}, int clicks = 1)
    {
        const auto now = juce::Time::getCurrentTime();
        const juce::Point<float> position ((float) x, (float) y);
        return juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), position, mods, 1.0f, 0.0f,
                                 0.0f, 0.0f, 0.0f, &c, &c, now, position, now, clicks, false);
    }

    struct ChangeCounter : juce::ChangeListener
    {
        void changeListenerCallback (juce::ChangeBroadcaster*) override { ++count; }
        int count = 0;
    };

    // A single-arrangement chunk: marker, version, a 300-byte record whose
    // bytes 24-55 hold the 16 channel programs.
    inline juce::MemoryBlock makeArrangementChunk (const std::array<int, 16>& programs, int size = 329)
    {
        juce::MemoryBlock chunk ((size_t) juce::jmax (size, 29), true);
        chunk.copyFrom ("V53xxPluginSettingsVersion100", 0, 29);

        for (int c = 0; c < 16; ++c)
        {
            const auto at = (size_t) (29 + 24 + 2 * c);

            if (at + 1 < chunk.getSize())
            {
                chunk[at] = (char) (programs[(size_t) c] >> 8);
                chunk[at + 1] = (char) (programs[(size_t) c] & 0xff);
            }
        }

        chunk.setSize ((size_t) size);
        return chunk;
    }

    // A library file image of entries with these names, each carrying an
    // arrangement whose first channel plays program firstProgram + its index.
    inline juce::MemoryBlock libraryImageOf (const juce::StringArray& names, int firstProgram = 1)
    {
        juce::Array<juce::MemoryBlock> entries;

        for (int i = 0; i < names.size(); ++i)
            entries.add (LibraryEntry::make (names[i], makeArrangementChunk ({ firstProgram + i })));

        return ArrangementLibraryFile::encode (entries);
    }

    // Stands in for the processor: hands out a fixed chunk for the live
    // arrangement and keeps what it is asked to apply.
    class FakeArrangementProcessor : public juce::AudioProcessor
    {
    public:
        juce::MemoryBlock liveChunk = makeArrangementChunk ({ 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16 });
        std::vector<juce::MemoryBlock> applied;

        void getCurrentProgramStateInformation (juce::MemoryBlock& dest) override { dest.append (liveChunk.getData(), liveChunk.getSize()); }
        void setCurrentProgramStateInformation (const void* data, int size) override { applied.emplace_back (data, (size_t) size); }

        const juce::String getName() const override { return "Fake"; }
        void prepareToPlay (double, int) override {}
        void releaseResources() override {}
        void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) override {}
        using juce::AudioProcessor::processBlock;
        double getTailLengthSeconds() const override { return 0.0; }
        bool acceptsMidi() const override { return true; }
        bool producesMidi() const override { return true; }
        juce::AudioProcessorEditor* createEditor() override { return nullptr; }
        bool hasEditor() const override { return false; }
        int getNumPrograms() override { return 1; }
        int getCurrentProgram() override { return 0; }
        void setCurrentProgram (int) override {}
        const juce::String getProgramName (int) override { return {}; }
        void changeProgramName (int, const juce::String&) override {}
        void getStateInformation (juce::MemoryBlock&) override {}
        void setStateInformation (const void*, int) override {}
    };

    // Answers the library's file dialogs in turn: a file, or a cancel for a
    // default File. Remembers whether each dialog was a save dialog.
    class ScriptedDialogs
    {
    public:
        ScriptedDialogs() : previous (FileMan::chooser())
        {
            FileMan::chooser() = [this] (const juce::String&, const juce::File&, const juce::String&, bool save,
                                         juce::File& result)
            {
                shown.push_back (save ? 's' : 'o');

                if (answers.empty())
                    return false;

                const auto answer = answers.front();
                answers.pop_front();

                if (answer == juce::File())
                    return false;

                result = answer;
                return true;
            };
        }

        ~ScriptedDialogs() { FileMan::chooser() = previous; }

        void choose (const juce::File& file) { answers.push_back (file); }
        void cancel()                        { answers.push_back ({}); }

        // "o" for each open dialog shown, "s" for each save dialog.
        juce::String shownDialogs() const    { return juce::String (std::string (shown.begin(), shown.end())); }

    private:
        FileMan::Chooser previous;
        std::deque<juce::File> answers;
        std::vector<char> shown;
    };
}
