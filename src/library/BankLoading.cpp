#include "model/NV3Class.h"

#include "library/FactoryBanks.h"
#include "library/FileMan.h"

namespace
{
    // The user's copy of a bank when it is a file that reads non-empty; its
    // content is taken as it is.
    juce::MemoryBlock readUserBank (int typeCode)
    {
        juce::MemoryBlock bank;
        const auto file = FileMan::getUserBankFile (typeCode);

        if (file.existsAsFile())
            file.loadFileAsData (bank);

        return bank;
    }
}

void NV3Class::loadBank (int typeCode)
{
    auto* holder = getBankHolder (typeCode);

    if (holder == nullptr || ! holder->bank.resetForTypeCode (typeCode))
        return;

    auto bankText = readUserBank (typeCode);

    if (bankText.isEmpty())
        bankText = FactoryBanks::load (typeCode);

    holder->bank.indexBankText (std::move (bankText));
}
