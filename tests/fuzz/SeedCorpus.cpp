// Writes the seed corpus of every fuzz target from what our own code
// produces: replies of the simulated instrument, banks made by the bank
// builders, settings, ports and favourites files as the model writes them,
// the default library and a library the library writer makes, and the
// processor's state chunks. Usage: fuzz_seeds <corpus folder>.
//
// fuzz_seeds pick <fuzzed corpora> <round-trip folder> takes, from corpora a
// fuzzer grew, a few inputs of each file format that its reader accepts, for
// the round-trip tests (tests/fuzz/roundtrip).
#include "FuzzSupport.h"

#include "app/ZephynAudioProcessor.h"
#include "fixtures/BankTextBuilder.h"
#include "fixtures/FxChainBuilder.h"
#include "fixtures/ProgramRecordBuilder.h"
#include "fixtures/SetupBuilder.h"
#include "library/ArrangementLibraryFile.h"
#include "library/FactoryPresets.h"
#include "library/LibraryEntry.h"
#include "library/SettingsFiles.h"
#include "model/ObjBankData.h"
#include "simulator/V5310Simulator.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <algorithm>
#include <iostream>
#include <map>

namespace
{
    using Bytes = V5310Simulator::Bytes;

    // The framing of the MIDI input target: a control byte, then the piece.
    class MidiSeed
    {
    public:
        // A message as the input callback gets it; a long system-exclusive
        // message arrives as several callbacks, as a slow cable delivers it.
        MidiSeed& message (const Bytes& bytes)
        {
            // Splits the message into pieces of at most 1023 bytes, each framed by two bytes. The
            // first is the length's high bits shifted left by three, which keeps its low three
            // bits at 0, unlike the 4 to 7 of the other steps. The second is the length's low
            // byte. A 2100-byte message becomes pieces of 1023, 1023 and 54, and 1023 is framed as
            // 24, 255. An empty message adds nothing.
            for (size_t at = 0; at < bytes.size(); at += maximumPiece)
            {
                const auto length = std::min (maximumPiece, bytes.size() - at);
                seed.push_back ((juce::uint8) ((length >> 8) << 3));
                seed.push_back ((juce::uint8) (length & 0xff));
                seed.insert (seed.end(), bytes.begin() + (long) at, bytes.begin() + (long) (at + length));
            }

            return *this;
        }

        // Control byte 4, then a one-byte length and bytes that the callback receives as an
        // incomplete message.
        MidiSeed& partial (const Bytes& bytes)
        {
            seed.push_back (4);
            seed.push_back ((juce::uint8) bytes.size());
            seed.insert (seed.end(), bytes.begin(), bytes.end());
            return *this;
        }

        MidiSeed& handleWaiting()                 { seed.push_back (5); return *this; }
        MidiSeed& closeTransfer()                 { seed.push_back (7); return *this; }

        // Control byte 6, the type index, then first and last as two bytes each, high byte first.
        MidiSeed& openTransfer (int typeIndex, int first, int last)
        {
            seed.insert (seed.end(), { 6, (juce::uint8) typeIndex, (juce::uint8) (first >> 8), (juce::uint8) first,
                                       (juce::uint8) (last >> 8), (juce::uint8) last });
            return *this;
        }

        juce::MemoryBlock block() const { return { seed.data(), seed.size() }; }

    private:
        static constexpr size_t maximumPiece = 1023;
        Bytes seed;
    };

    // Repeatable filler: byte i is (7i + 13·seed) mod 256, so seed 1 starts 13, 20, 27. Different
    // seeds give different content of the same size.
    juce::MemoryBlock pattern (int size, int seed)
    {
        juce::MemoryBlock data ((size_t) size);

        for (int i = 0; i < size; ++i)
            data[i] = (char) ((i * 7 + seed * 13) & 0xff);

        return data;
    }

    // Puts one selector byte in front of the content. classify reads it back as the first byte of
    // settings, chunk and bank inputs.
    juce::MemoryBlock prefixed (int first, const juce::MemoryBlock& rest)
    {
        juce::MemoryBlock block;
        const auto byte = (juce::uint8) first;
        block.append (&byte, 1);
        block.append (rest.getData(), rest.getSize());
        return block;
    }

    // Writes each seed to folder/target/name, creating the target folder as needed. failed stays
    // set after any write that fails, and main turns it into exit code 1.
    class CorpusWriter
    {
    public:
        explicit CorpusWriter (const juce::File& folderToUse) : folder (folderToUse) {}

        void write (const juce::String& target, const juce::String& name, const juce::MemoryBlock& content)
        {
            const auto file = folder.getChildFile (target).getChildFile (name);
            file.getParentDirectory().createDirectory();

            if (! file.replaceWithData (content.getData(), content.getSize()))
                failed = true;
        }

        bool failed = false;

    private:
        juce::File folder;
    };

    void writeMidiSeeds (CorpusWriter& out)
    {
        // Several messages in one seed arrive as successive input callbacks.
        const auto target = "midi_input";
        out.write (target, "identity", MidiSeed().message (V5310Simulator::makeIdentityReply (70, 0, 7, 0)).block());
        out.write (target, "channel_messages",
                   MidiSeed().message ({ 0x90, 60, 100 }).message ({ 0x80, 60, 0 }).message ({ 0xb2, 7, 100 })
                             .message ({ 0xb4, 32, 2 }).message ({ 0xc4, 3 }).message ({ 0xe1, 0, 0x40 })
                             .message ({ 0xb0, 1, 64 }).message ({ 0xb0, 123, 0 }).block());
        out.write (target, "program_layer",
                   MidiSeed().message (V5310Simulator::makeObjectReply (2, 0, 0, 1, 3, pattern (318, 1))).block());
        out.write (target, "program_info",
                   MidiSeed().message (V5310Simulator::makeObjectReply (2, 0, 4, 4, 0, pattern (60, 2)))
                             .message (V5310Simulator::makeObjectReply (2, 0, 5, 6, 0, pattern (40, 3)))
                             .message (V5310Simulator::makeObjectReply (2, 0, 6, 0x0b, 0, pattern (30, 4)))
                             .message (V5310Simulator::makeObjectReply (2, 1, 0x20, 4, 0, pattern (80, 5))).block());

        fixtures::SetupShape oneZone;
        const auto zone = fixtures::buildZone ({}).bytes;
        out.write (target, "setup_replies",
                   MidiSeed().message (V5310Simulator::makeSetupHeaderReply (pattern (20, 6), pattern (45, 7)))
                             .message (V5310Simulator::makeObjectReply (0x0b, 0, 0, 1, 0, pattern (394, 8)))
                             .message (V5310Simulator::makeObjectReply (0x0b, 0, 0, 2, 1, zone))
                             .message (V5310Simulator::makeObjectReply (0x0b, 0, 0, 5, 1, pattern (700, 9)))
                             .message (V5310Simulator::makeObjectReply (0x0b, 0, 0, 0x33, 0, pattern (50, 10))).block());
        out.write (target, "stored_setup",
                   MidiSeed().message (V5310Simulator::makeObjectReply (0x0b, 1, 0x20, 0x33, 0,
                                                                        fixtures::buildSetup (oneZone).bytes)).block());
        out.write (target, "global_object",
                   MidiSeed().message (V5310Simulator::makeObjectReply (4, 0, 0, 3, 0, pattern (200, 11)))
                             .message (V5310Simulator::makeObjectReply (4, 0, 0, 2, 0, pattern (200, 12))).block());

        // A 2100-byte object is sent as chunks of 2048 and 52 bytes at offsets 0 and 2048,
        // matching the size in its header. Waiting work is handled after each message.
        const auto object = pattern (2100, 13);
        const juce::MemoryBlock firstChunk (object.getData(), 2048);
        const juce::MemoryBlock secondChunk (static_cast<const char*> (object.getData()) + 2048, 52);
        out.write (target, "transfer",
                   MidiSeed().openTransfer (0, 1, 2)
                             .message (V5310Simulator::makeObjectHeader (138, 1, 2100, "Received")).handleWaiting()
                             .message (V5310Simulator::makeDataChunk (138, 1, 0, 2048, firstChunk)).handleWaiting()
                             .message (V5310Simulator::makeDataChunk (138, 1, 2048, 52, secondChunk)).handleWaiting()
                             .message (V5310Simulator::makeTransferMessage (3, 138, 2)).handleWaiting()
                             .message (V5310Simulator::makeTransferMessage (2, 0, 0)).closeTransfer().block());

        // The identity reply is cut after its sixth byte. The first copy has a single 0xf8 message
        // between the halves; the second ends with the tail as an incomplete piece.
        auto identity = V5310Simulator::makeIdentityReply (70, 0, 7, 0);
        const Bytes head (identity.begin(), identity.begin() + 6), tail (identity.begin() + 6, identity.end());
        out.write (target, "split_sysex",
                   MidiSeed().message (head).message ({ 0xf8 }).message (tail)
                             .message (head).partial (tail).block());
    }

    // Each bank gets two empty records after its bodies.
    juce::MemoryBlock smallBank (int typeCode, const std::vector<juce::MemoryBlock>& bodies)
    {
        return FuzzSupport::makeBank (typeCode, bodies, 2);
    }

    void writeBankSeeds (CorpusWriter& out)
    {
        // The prefix picks the type code from classify's table: 0 gives 138, 1 gives 155, 2 gives
        // 156, 3 gives 160, 5 gives 103 and 9 gives 149. These are the codes the banks here are
        // built with.
        const auto target = "bank_records";
        fixtures::ProgramShape piano;
        piano.name = "Grand";
        out.write (target, "programs", prefixed (0, smallBank (138, { fixtures::buildProgram (piano).bytes,
                                                                     fixtures::makeNamedBody ("Short", 30) })));

        fixtures::SetupShape twoZones;
        twoZones.zones.resize (2);
        out.write (target, "setups", prefixed (1, smallBank (155, { fixtures::buildSetup (twoZones).bytes })));

        fixtures::FxChainShape chain;
        chain.entries = { { 0x101, 3 }, { 0x202, 0 } };
        fixtures::FxChainShape unmarked;
        unmarked.withMarker = false;
        out.write (target, "fx_chains", prefixed (2, smallBank (156, { fixtures::buildFxChain (chain).bytes,
                                                                      fixtures::buildFxChain (unmarked).bytes })));
        out.write (target, "setup_info", prefixed (3, smallBank (160, { fixtures::makeNamedBody ("About", 60) })));
        out.write (target, "intonation", prefixed (5, smallBank (103, { fixtures::makeNamedBody ("Equal", 44),
                                                                       fixtures::makeNamedBody ("Just", 44, 2) })));
        out.write (target, "algorithms", prefixed (9, smallBank (149, { pattern (24, 1), pattern (24, 2) })));
    }

    void writeSettingsSeeds (CorpusWriter& out)
    {
        const auto target = "settings_files";
        juce::StringArray items;
        makeDefaultSettings (items);
        items.set (6, "1024");
        items.set (7, "768");
        // In classify, a leading byte that is 0 mod 3 means settings and 1 mod 3 means ports.
        // There is no branch for 2, so pick never takes favourites inputs.
        out.write (target, "settings", prefixed (0, juce::MemoryBlock (joinSettingsItems (items).toRawUTF8(),
                                                                       joinSettingsItems (items).getNumBytesAsUTF8())));
        out.write (target, "ports", prefixed (1, SettingsFiles::makePortsFileImage ({ "Instrument In", "Instrument Out", "NONE" })));

        // A zero-filled favourites image of the full size, with only its first six bytes set.
        juce::MemoryBlock favorites ((size_t) SettingsFiles::favoritesSize, true);
        const juce::uint8 stored[] = { 0, 0x00, 0x05, 1, 0x10, 0x02 };
        favorites.copyFrom (stored, 0, sizeof (stored));
        out.write (target, "favorites", prefixed (2, favorites));
    }

    void writeChunkSeeds (CorpusWriter& out, ZephynAudioProcessor& processor)
    {
        // The bank is loaded first; then the whole state and the current program's state are taken
        // as chunks.
        processor.loadArrangementBank();
        juce::MemoryBlock bank, single;
        processor.getStateInformation (bank);
        processor.getCurrentProgramStateInformation (single);

        // classify accepts only an even prefix with more than 27 following bytes, so only the bank
        // form with prefix 0 can be picked.
        out.write ("arrangement_chunks", "bank", prefixed (0, bank));
        out.write ("arrangement_chunks", "arrangement", prefixed (1, single));

        // Library inputs carry no prefix; classify decodes the whole file.
        out.write ("library_file", "default_library", FactoryPresets::getDefaultLibrary());
        out.write ("library_file", "written_library",
                   ArrangementLibraryFile::encode ({ LibraryEntry::make ("Current", single),
                                                     LibraryEntry::make ("Without payload", {}) }));
    }
}

namespace
{
    // At most four inputs per format and two per bank type code are picked, from files of at most
    // 16384 bytes.
    constexpr int pickedPerFormat = 4;
    constexpr int pickedPerBankKind = 2;
    constexpr juce::int64 largestPicked = 16384;

    // The format a fuzz input stands for, with its file content, or an empty
    // format when the reader does not accept it.
    struct Accepted
    {
        juce::String format;
        juce::MemoryBlock content;
    };

    // Returns the format and the bytes a round-trip test would read. That is the input without its
    // selector byte, except for library files, which are decoded whole.
    Accepted classify (const juce::String& target, const juce::MemoryBlock& input)
    {
        if (input.isEmpty())
            return {};

        const auto first = (int) (juce::uint8) input[0];
        // input has at least one byte here, so size - 1 does not wrap.
        const juce::MemoryBlock rest (static_cast<const char*> (input.getData()) + 1, input.getSize() - 1);

        // Settings text counts only when it parses into at least three items.
        if (target == "settings_files" && first % 3 == 0
            && SettingsFiles::parseSettingsItems (juce::String::fromUTF8 (static_cast<const char*> (rest.getData()),
                                                                          (int) rest.getSize())).size() >= 3)
            return { "settings", rest };

        juce::StringArray names;
        if (target == "settings_files" && first % 3 == 1 && SettingsFiles::readPortNames (rest, names))
            return { "ports", rest };

        juce::Array<juce::MemoryBlock> entries;
        if (target == "library_file" && ArrangementLibraryFile::decode (input, entries))
            return { "library", input };

        if (target == "arrangement_chunks" && first % 2 == 0 && rest.getSize() > 27)
            return { "arrangement_bank", rest };

        if (target == "bank_records")
        {
            // The selector byte indexes these 11 codes modulo 11. The text counts as a bank when
            // indexing leaves any offset non-zero.
            static const int typeCodes[] = { 138, 155, 156, 160, 133, 103, 163, 164, 168, 149, 112 };
            const auto typeCode = typeCodes[first % (int) std::size (typeCodes)];
            ObjBankData bank;
            bank.resetForTypeCode (typeCode);
            bank.indexBankText (rest);

            if (std::any_of (bank.offsets.begin(), bank.offsets.end(), [] (int offset) { return offset != 0; }))
                return { "banks/" + juce::String (typeCode), rest };
        }

        return {};
    }

    int pickAcceptedInputs (const juce::File& corpora, const juce::File& out)
    {
        std::map<juce::String, juce::Array<juce::MemoryBlock>> accepted;

        // Each subfolder of corpora is one target's corpus, named as the target. Its files are
        // sorted by name, so the same corpora give the same picks.
        for (const auto& folder : corpora.findChildFiles (juce::File::findDirectories, false))
        {
            auto files = folder.findChildFiles (juce::File::findFiles, false);
            files.sort();

            for (const auto& file : files)
            {
                if (file.getSize() > largestPicked)
                    continue;

                juce::MemoryBlock input;
                file.loadFileAsData (input);
                auto result = classify (folder.getFileName(), input);

                if (result.format.isNotEmpty())
                    accepted[result.format].add (result.content);
            }
        }

        for (auto& [format, inputs] : accepted)
        {
            // Spread over the sizes found: small ones and large ones.
            std::sort (inputs.begin(), inputs.end(),
                       [] (const juce::MemoryBlock& a, const juce::MemoryBlock& b) { return a.getSize() < b.getSize(); });
            const auto isBank = format.startsWith ("banks/");
            const auto wanted = isBank ? pickedPerBankKind : pickedPerFormat;
            // Inputs were sorted by size and every step-th one is taken. With 10 inputs and 4
            // wanted, step 2 picks indices 0, 2, 4 and 6; with 3 inputs, step is 1 and all three
            // are taken.
            const auto step = juce::jmax (1, inputs.size() / wanted);

            for (int i = 0, n = 0; i < inputs.size() && n < wanted; i += step, ++n)
            {
                // Bank inputs keep their kind in the file name ("138-fuzzed-1").
                const auto folder = isBank ? out.getChildFile ("banks") : out.getChildFile (format);
                const auto name = (isBank ? format.fromLastOccurrenceOf ("/", false, false) + "-" : juce::String())
                                + "fuzzed-" + juce::String (n + 1);
                folder.createDirectory();
                folder.getChildFile (name).replaceWithData (inputs[i].getData(), inputs[i].getSize());
            }
        }

        return 0;
    }
}

int main (int argc, char** argv)
{
    // Pick mode takes exactly three arguments, and its folders are resolved against the working
    // directory.
    if (argc == 4 && juce::String (argv[1]) == "pick")
    {
        const auto here = juce::File::getCurrentWorkingDirectory();
        return pickAcceptedInputs (here.getChildFile (argv[2]), here.getChildFile (argv[3]));
    }

    // Exit code 2 reports wrong usage, apart from 1 for a failed write.
    if (argc != 2)
    {
        std::cerr << "usage: fuzz_seeds <corpus folder>\n"
                     "       fuzz_seeds pick <fuzzed corpora> <round-trip folder>\n";
        return 2;
    }

    const auto folder = juce::File::getCurrentWorkingDirectory().getChildFile (argv[1]);
    // Sets the temporary home and starts the framework before any model or processor code runs.
    FuzzSupport::initialise();

    CorpusWriter out (folder);
    writeMidiSeeds (out);
    writeBankSeeds (out);
    writeSettingsSeeds (out);

    {
        // Built here rather than by FuzzSupport::processor(), so giveModelSmallBanks is not
        // applied. The block ends its life before main returns.
        ZephynAudioProcessor processor (FuzzSupport::ports());
        writeChunkSeeds (out, processor);
    }

    return out.failed ? 1 : 0;
}
