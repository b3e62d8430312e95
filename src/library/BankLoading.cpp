#include "model/NV3Class.h"

#include "library/BankFileReading.h"
#include "library/BankPreload.h"
#include "library/FactoryBanks.h"
#include "library/FileMan.h"

namespace
{
    // The user's copy of a bank when it is a file that reads non-empty; its
    // content is taken as it is.
    juce::MemoryBlock readUserBank (int typeCode)
    {
        return readBankFile (FileMan::getUserBankFile (typeCode));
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
