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

    void loadBankText (int typeCode, ObjBankData& bank)
    {
        if (! BankPreload::take (typeCode, bank))
            bank.indexBankText (NV3Class::readBankText (typeCode));
    }

    // Every type code that has a bank holder.
    constexpr int heldBankTypeCodes[] { 103, 112, 133, 138, 149, 155, 156, 158, 160, 163, 164, 168 };
}

juce::MemoryBlock NV3Class::readBankText (int typeCode)
{
    auto bankText = readUserBank (typeCode);

    if (bankText.isEmpty())
        bankText = FactoryBanks::load (typeCode);

    return bankText;
}

juce::MemoryBlock NV3Class::readBankTextHead (int typeCode, int id)
{
    const auto* geometry = BankGeometry::find (typeCode);

    if (geometry == nullptr)
        return {};

    const HeadIsEnough settlesRecord = [typeCode, id] (const juce::MemoryBlock& head)
    {
        return ObjBankData::headSettlesRecord (typeCode, head, id);
    };

    auto head = UnreadUserFiles::readHead (FileMan::getUserBankFile (typeCode), geometry->largestBankSize(),
                                           settlesRecord).data;

    if (head.isEmpty())
        head = FactoryBanks::loadHead (typeCode, settlesRecord);

    return head;
}

void NV3Class::loadBank (int typeCode)
{
    auto* holder = getBankHolder (typeCode);

    if (holder == nullptr || ! holder->bank.resetForTypeCode (typeCode))
        return;

    loadBankText (typeCode, holder->bank);
}

void NV3Class::deferBank (int typeCode)
{
    auto* holder = getBankHolder (typeCode);

    if (holder != nullptr && holder->bank.resetForTypeCode (typeCode))
        holder->bank.deferText ([typeCode] (ObjBankData& bank) { loadBankText (typeCode, bank); });
}

juce::Array<int> NV3Class::listDeferredBanks()
{
    juce::Array<int> deferred;

    for (auto typeCode : heldBankTypeCodes)
        if (auto* holder = getBankHolder (typeCode); holder != nullptr && holder->bank.isTextDeferred())
            deferred.add (typeCode);

    return deferred;
}

void NV3Class::loadDeferredBanks()
{
    for (auto typeCode : listDeferredBanks())
        getBankHolder (typeCode)->bank.awaitText();
}
