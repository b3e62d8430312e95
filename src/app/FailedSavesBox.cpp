#include "app/FailedSavesBox.h"

FailedSavesBox::FailedSavesBox()
{
    // The answers are read when given, so they may be set after the box was made.
    overlay.onOk = [this] { if (onTryAgain != nullptr) onTryAgain(); };
    overlay.onCancel = [this] { if (onQuitAnyway != nullptr) onQuitAnyway(); };
}

void FailedSavesBox::show (juce::Component& page, const juce::Array<FailedWrite>& failures)
{
    // The answers are longer than the usual OK and CANCEL: wider buttons, the same row.
    overlay.show (page, AtomicFileWriter::describeFailedWrites (failures), { "TRY AGAIN", "QUIT ANYWAY", 120 });
}
