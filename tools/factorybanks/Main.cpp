// Writes the factory banks, one file per object kind, into the folder given
// on the command line. The banks come from a generator of their own, so every
// build on every machine writes the same bytes.
#include "FactoryBankGenerator.h"
#include "library/AtomicFileWriter.h"
#include "library/FactoryBanks.h"

#include <iostream>

int main (int argc, char** argv)
{
    if (argc != 2)
    {
        std::cerr << "usage: factorybanks OUTPUT_FOLDER\n";
        return 2;
    }

    const juce::File folder (juce::File::getCurrentWorkingDirectory().getChildFile (argv[1]));

    for (auto typeCode : FactoryBanks::getTypeCodes())
    {
        const auto target = folder.getChildFile (FactoryBanks::getFileName (typeCode));

        if (! AtomicFileWriter::write (target, factorybanks::buildFactoryBank (typeCode)))
        {
            std::cerr << "factorybanks: cannot write " << target.getFullPathName() << "\n";
            return 1;
        }
    }

    return AtomicFileWriter::write (folder.getChildFile ("banks.stamp"), "done\n", 5) ? 0 : 1;
}
