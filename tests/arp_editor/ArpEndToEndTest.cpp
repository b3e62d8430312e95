#include "ArpEditorFixture.h"
#include "arp_editor/APC_Container.h"
#include "arp_editor/ArpPGrid.h"
#include "arp_editor/ArpSeq_Vel.h"
#include "arp_editor/SeqArp_Cont.h"
#include "fixtures/SetupBuilder.h"
#include "link/SimulatedLink.h"
#include "model/ObjMultiClass.h"
#include "model/subObjZone.h"
#include "setup_editor/ZoneKeyClass.h"
#include "widgets/ControlTestSupport.h"

using fixtures::ArpShape;

namespace
{
    // The setup editor's part of the owner: when the data of the edited zone
    // arrive, it cuts the zone's arpeggiator block (4 bytes before the
    // section to 9 bytes after the riff section's start) and loads it.
    class ZoneArpFeeder : public juce::ChangeListener
    {
    public:
        ZoneArpFeeder (MidiCntrState& modelToUse, ArpEditorOwner& ownerToFeed)
            : model (modelToUse), owner (ownerToFeed)
        {
            model.store.multi->addChangeListener (this);
        }

        ~ZoneArpFeeder() override { model.store.multi->removeChangeListener (this); }

        void changeListenerCallback (juce::ChangeBroadcaster*) override
        {
            for (auto code : model.store.multi->changedParts.takeSince (cursor))
            {
                if (code != model.arpChannel || owner.frame == nullptr)
                    continue;

                const auto& zone = *model.store.multi->zones[code];
                const auto size = (int) zone.data.getSize();
                const auto from = juce::jlimit (0, size, zone.arpSectionOffset - 4);
                const auto to = juce::jlimit (from, size, zone.riffSectionOffset + 9);
                owner.panel().loadArpData (juce::MemoryBlock (zone.data.begin() + from, (size_t) (to - from)));
            }
        }

        MidiCntrState& model;
        ArpEditorOwner& owner;
        ChangeCodeLog::Cursor cursor = 0;
    };

    // A zone whose arpeggiator section holds the object.
    juce::MemoryBlock zoneWithArpeggiator (const juce::MemoryBlock& object)
    {
        auto bytes = fixtures::buildZone (fixtures::ZoneShape()).bytes;
        subObjZone zone;
        zone.loadObject (bytes);
        bytes.copyFrom (object.getData(), zone.arpSectionOffset,
                        juce::jmin (object.getSize(), (size_t) (zone.riffSectionOffset - zone.arpSectionOffset)));
        return bytes;
    }

    class ArpEndToEndTest : public SimulatedLinkTest
    {
    protected:
        void settle()
        {
            for (int i = 0; i < 5; ++i)
            {
                exchange();
                MessageLoop::pump (10);
            }
        }

        int countArpRequests (int target) const
        {
            return instrument.countRequests ([target] (const Bytes& m)
            {
                return target == 1 ? (m.size() == 13 && m[5] == 0x02 && m[9] == 0x06)
                                   : (m.size() == 13 && m[5] == 0x0b && m[9] == 0x02);
            });
        }
    };
}

TEST_F (ArpEndToEndTest, AProgramChannelsArpeggiatorLoadsAndAPresetChoiceSendsOnceAndReloads)
{
    auto shape = fixtures::makeStepShape (20);
    shape.tempoHundredths = 9050;
    instrument.setReply (2, 3, 6, 0, fixtures::buildArpBlock (shape));

    ArpEditorOwner owner (model, 1, 3);
    settle();

    auto& panel = owner.panel();
    EXPECT_EQ (countArpRequests (1), 1);
    EXPECT_EQ (owner.control (Arp_Cont::mode).getValue(), 1);
    EXPECT_EQ (owner.control (Arp_Cont::tempo).getValue(), 90);
    EXPECT_EQ (owner.control (Arp_Cont::fraction).getValue(), 50);
    EXPECT_EQ (panel.getSequencerPane()->getStepCount(), 20);
    EXPECT_EQ (panel.getSequencerPane()->getVelocityLane().getStepValue (19), shape.steps[19].velocity);

    // The preset brings a classic arpeggiator.
    giveArpBank (model, { { 1, fixtures::makeNamedBody ("Classic", 80) } });
    instrument.setReply (2, 3, 6, 0, fixtures::buildArpBlock (ArpShape()));
    instrument.clearRequests();

    owner.frame->changeListenerCallback (panel.getPresetSelector());
    ControlTest::press (*owner.frame->getGridContainer()->getGrid(), 100.0f, 5.0f);
    settle();

    const auto presetSends = instrument.countRequests ([] (const Bytes& m)
    {
        return m.size() == 3 && m[0] == 0xb3 && m[1] == 114 && m[2] == 2;
    });
    EXPECT_EQ (presetSends, 1);
    EXPECT_EQ (countArpRequests (1), 1);
    EXPECT_EQ (owner.control (Arp_Cont::mode).getValue(), 0);
    EXPECT_FALSE (panel.getSequencerPane()->isVisible());
    EXPECT_NE (owner.frame->getGridContainer(), nullptr);
}

TEST_F (ArpEndToEndTest, ASetupZonesArpeggiatorLoadsFromTheZoneData)
{
    ArpShape shape;
    shape.keyLow = 48;
    shape.keyHigh = 72;
    shape.latch = 4;
    instrument.setReply (0x0b, 0, 2, 1, zoneWithArpeggiator (fixtures::buildArpObject (shape)));
    auto& setupCommon = model.store.multi->common->data;
    if (setupCommon.getSize() > ObjMultiClass::zoneCountPosition)
        setupCommon[ObjMultiClass::zoneCountPosition] = 4;

    ArpEditorOwner owner (model, 13, 1);
    ZoneArpFeeder feeder (model, owner);
    settle();

    EXPECT_EQ (countArpRequests (13), 1);
    EXPECT_EQ (owner.control (Arp_Cont::latch).getValue(), 4);
    EXPECT_EQ (owner.control (Arp_Cont::keyZoneLow).getValue(), 48);
    EXPECT_EQ (owner.control (Arp_Cont::keyZoneHigh).getValue(), 72);
    EXPECT_TRUE (owner.panel().getKeyRangeStrip() != nullptr && owner.panel().getKeyRangeStrip()->isVisible());
}

TEST_F (ArpEndToEndTest, ASilentInstrumentLeavesTheBuiltStateAndABackgroundPressAsksAgain)
{
    instrument.faults.silent = true;
    ArpEditorOwner owner (model, 1, 0);
    settle();

    EXPECT_EQ (owner.control (Arp_Cont::mode).getValue(), -1);
    EXPECT_TRUE (owner.control (Arp_Cont::state).isVisible());
    EXPECT_FALSE (owner.panel().getSequencerPane()->isVisible());

    ControlTest::press (owner.panel(), 900.0f, 300.0f);
    settle();
    EXPECT_EQ (countArpRequests (1), 2);
}
