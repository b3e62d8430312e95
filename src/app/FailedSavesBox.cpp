#include "app/FailedSavesBox.h"

FailedSavesBox::FailedSavesBox()
{
    // The answers are read when given, so they may be set after the box was
    // made; each is copied first, as it may set new answers while it runs.
    overlay.onOk = [this] { tell (onTryAgain); };
    overlay.onCancel = [this] { tell (onQuitAnyway); };
}

void FailedSavesBox::show (juce::Component& page, const juce::Array<FailedWrite>& failedWrites)
{
    failures = failedWrites;
    // The answers are longer than the usual OK and CANCEL: wider buttons, the same row.
    overlay.show (page, AtomicFileWriter::describeFailedWrites (failures), { "TRY AGAIN", "QUIT ANYWAY", 120 });
}

void FailedSavesBox::tell (std::function<void()> answer)
{
    if (answer != nullptr)
        answer();
}
