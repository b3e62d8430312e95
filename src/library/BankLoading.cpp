#include "model/NV3Class.h"

#include "library/BankFileReading.h"
#include "library/BankPreload.h"
#include "library/FactoryBanks.h"
#include "library/FileMan.h"
#include "library/UnreadUserFiles.h"

namespace
{
    // The user's copy of a bank when it is a regular file that reads whole
    // and no larger than the kind's largest bank; its content is taken as it
    // is. A file found but not read is noted, so that it is reported and
    // kept.
    juce::MemoryBlock readUserBank (int typeCode)
    {
        const auto* geometry = BankGeometry::find (typeCode);

        if (geometry == nullptr)
            return {};

        return UnreadUserFiles::read (FileMan::getUserBankFile (typeCode), geometry->largestBankSize()).data;
    }
}

juce::MemoryBlock NV3Class::readBankText (int typeCode)
{
    auto bankText = readUserBank (typeCode);

    if (bankText.isEmpty())
        bankText = FactoryBanks::load (typeCode);

    return bankText;
}

void NV3Class::loadBank (int typeCode)
{
    auto* holder = getBankHolder (typeCode);

    if (holder == nullptr || ! holder->bank.resetForTypeCode (typeCode))
        return;

    if (! BankPreload::take (typeCode, holder->bank))
        holder->bank.indexBankText (readBankText (typeCode));
}
