// Start-up work done ahead on worker threads changes nothing that start-up
// builds: the model's banks are the bytes it reads without it (those it
// defers once they are read), and every
// picture read ahead is one the application carries.
#include "app/StartupPreload.h"
#include "library/BankPreload.h"
#include "model/MidiCntrState.h"
#include "support/FakeMidiPorts.h"
#include "support/MessageLoop.h"
#include "support/TempHome.h"
#include "widgets/EmbeddedImages.h"

#include <gtest/gtest.h>

TEST (StartupPreload, EveryPictureReadAheadIsEmbedded)
{
    const auto embedded = getEmbeddedImageNames();

    for (auto& name : StartupPreload::getScreenPictureNames())
        EXPECT_TRUE (embedded.contains (name)) << name;
}

TEST (StartupPreload, TheModelBuiltAfterItHoldsTheBanksItWouldReadItself)
{
    TempHome home;
    FakeMidiPortLayer ports;
    const auto startupCodes = { 138, 155, 156, 160, 133, 103, 163, 164, 168 };

    const auto plain = std::make_unique<MidiCntrState> (ports);

    std::unique_ptr<MidiCntrState> preloaded;
    {
        StartupPreload preload;
        preloaded = std::make_unique<MidiCntrState> (ports);
    }

    for (auto typeCode : startupCodes)
    {
        SCOPED_TRACE (typeCode);
        const auto& expected = plain->store.getBankHolder (typeCode)->bank;
        const auto& found = preloaded->store.getBankHolder (typeCode)->bank;
        // Through the accessor that reads a deferred bank first.
        EXPECT_FALSE (found.getText().isEmpty());
        EXPECT_EQ (found.getText(), expected.data);
        EXPECT_EQ (found.offsets, expected.offsets);
        EXPECT_EQ (found.loadedSize, expected.loadedSize);
        EXPECT_EQ (found.searchTag, expected.searchTag);
        EXPECT_EQ (found.searchPosition, expected.searchPosition);
    }
}

// The first screen is the About panel over everything: the model's pictures
// wait until it is on the display, and are then decoded on a worker.
TEST (StartupPreload, TheModelsPicturesAreDecodedOnlyAfterTheFirstScreen)
{
    TempHome home;
    FakeMidiPortLayer ports;
    MidiCntrState model (ports);
    const auto& images = model.orbResor;
    const LazyImage* pictures[] { &images.fullWidthBar, &images.slotA, &images.slotB, &images.scaleA, &images.scaleB,
                                  &images.valueBox, &images.valueBoxEnd, &images.labelBar, &images.knobLarge,
                                  &images.knobBackground, &images.knobSmall, &images.dot, &images.pageThumbnail,
                                  &images.faderCaps };
    const auto allDecoded = [&pictures]
    {
        return std::all_of (std::begin (pictures), std::end (pictures), [] (auto* picture) { return picture->isDecoded(); });
    };

    for (auto* picture : pictures)
        EXPECT_FALSE (picture->isDecoded());

    StartupPreload::startAfterFirstScreen (model, nullptr);
    EXPECT_TRUE (MessageLoop::pumpUntil (allDecoded, 10000));
    StartupPreload::finishDeferredWork();
    BankPreload::finish();
}
