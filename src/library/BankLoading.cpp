#include "model/NV3Class.h"

#include "library/BankFileReading.h"
#include "library/BankPreload.h"
#include "library/FactoryBanks.h"
#include "library/FileMan.h"
#include "library/UnreadUserFiles.h"

#include <cstring>

namespace
{
    constexpr size_t bankTagLength = BankGeometry::bankTagsLength / 2;

    // Every bank the application writes begins with its kind's bank tag
    // ("Prog*Bank>") and ends with its end tag ("<Prog*Bank"). A file
    // without them is no whole bank (random bytes, a file cut short): its
    // records cannot all be found, so it is not taken at all.
    bool isFramedByBankTags (const BankGeometry& geometry, const juce::MemoryBlock& head, const juce::MemoryBlock& tail)
    {
        const auto kindTag = juce::String (geometry.recordTag).substring (0, 5);
        const auto opening = kindTag + "Bank>";
        const auto closing = "<" + kindTag + "Bank";

        return head.getSize() >= bankTagLength && tail.getSize() >= bankTagLength
               && std::memcmp (head.getData(), opening.toRawUTF8(), bankTagLength) == 0
               && std::memcmp (static_cast<const char*> (tail.getData()) + tail.getSize() - bankTagLength,
                               closing.toRawUTF8(), bankTagLength) == 0;
    }

    // Notes a file that read but holds no whole bank, and drops what was read.
    void refuseUnlessFramed (const BankGeometry& geometry, const juce::File& file, juce::MemoryBlock& read,
                             const juce::MemoryBlock& tail)
    {
        if (read.isEmpty() || isFramedByBankTags (geometry, read, tail))
            return;

        UnreadUserFiles::note (file, { UserFileRead::Outcome::unreadable, {} });
        read.reset();
    }

    // The user's copy of a bank when it is a regular file that reads whole,
    // no larger than the kind's largest bank, framed by the kind's bank
    // tags; its records are taken as they are. A file found but not read is
    // noted, so that it is reported and kept.
    juce::MemoryBlock readUserBank (int typeCode)
    {
        const auto* geometry = BankGeometry::find (typeCode);

        if (geometry == nullptr)
            return {};

        const auto file = FileMan::getUserBankFile (typeCode);
        auto bank = UnreadUserFiles::read (file, geometry->largestBankSize()).data;
        refuseUnlessFramed (*geometry, file, bank, bank);
        return bank;
    }

    // The first bytes of the user's copy of a bank, read as readUserBank
    // reads the whole and refused likewise.
    juce::MemoryBlock readUserBankHead (const BankGeometry& geometry, const juce::File& file, const HeadIsEnough& isEnough)
    {
        auto head = UnreadUserFiles::readHead (file, geometry.largestBankSize(), isEnough).data;

        if (! head.isEmpty())
            refuseUnlessFramed (geometry, file, head, readUserFileTail (file, bankTagLength));

        return head;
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

    auto head = readUserBankHead (*geometry, FileMan::getUserBankFile (typeCode), settlesRecord);

    if (head.isEmpty())
        head = FactoryBanks::loadHead (typeCode, settlesRecord);

    return head;
}

void NV3Class::checkUserBankFile (int typeCode)
{
    const HeadIsEnough firstPieceIsEnough = [] (const juce::MemoryBlock&) { return true; };

    if (const auto* geometry = BankGeometry::find (typeCode))
        readUserBankHead (*geometry, FileMan::getUserBankFile (typeCode), firstPieceIsEnough);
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
