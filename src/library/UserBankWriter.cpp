#include "library/UserBankWriter.h"

#include "library/AtomicFileWriter.h"
#include "library/FileMan.h"
#include "model/NV3Class.h"

namespace UserBankWriter
{
    void writeAll (NV3Class& store)
    {
        for (auto typeCode : writtenTypeCodes)
        {
            const auto* holder = store.getBankHolder (typeCode);

            if (holder != nullptr && ! holder->bank.data.isEmpty())
                AtomicFileWriter::write (FileMan::getUserBankFile (typeCode), holder->bank.data);
        }
    }
}
