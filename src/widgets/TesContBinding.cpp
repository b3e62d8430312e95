// Where a bound control's value lives in the current setup: its group code
// names the common part or a section of a zone, its field code the field.

#include "widgets/TesCont.h"

#include "model/MidiCntrState.h"
#include "model/RawBytes.h"

namespace
{
    // A byte of the common part whose position depends on the layout.
    struct LayoutByte { int newer; int older; };

    int commonPosition (const subObjMltCommon& common, LayoutByte position)
    {
        return common.newFormat ? position.newer : position.older;
    }

    // Group 3: the common bytes of the fields it names, or -1.
    int group3Position (int field)
    {
        switch (field)
        {
            case 15: return 38;
            case 16: return 39;
            case 22: return 46;
            case 24: return 48;
            case 26: case 27: case 28: case 30: case 31: case 32: case 34: case 35: case 36: case 54:
                return field;
            default:
                return -1;
        }
    }

    // Groups whose value is one byte of the common part.
    bool commonByteOfGroup (int group, LayoutByte& position)
    {
        switch (group)
        {
            case 27: position = { 301, 217 }; return true;
            case 29: position = { 307, 221 }; return true;
            case 31: position = { 303, 219 }; return true;
            case 33: position = { 309, 223 }; return true;
            case 271: position = { 312, 224 }; return true;
            case 311: position = { 313, 225 }; return true;
            default: return false;
        }
    }

    // Groups whose value is a signed 16-bit number of the common part.
    bool commonWordOfGroup (int group, LayoutByte& position)
    {
        switch (group)
        {
            case 272: position = { 294, 212 }; return true;
            case 312: position = { 296, 214 }; return true;
            default: return false;
        }
    }

    // The channels' FX allocation (group 13) and AUX sends (17, 23), field =
    // channel 0-15. The common part's numbers give the newer layout only; the
    // older one keeps these 18 bytes nearer the start, so both are read here.
    // Other fields of these groups name other common parameters.
    bool channelFxValue (const subObjMltCommon& common, int group, int channel, int& value)
    {
        constexpr int channelCount = 16;

        if ((group != 13 && group != 17 && group != 23) || ! juce::isPositiveAndBelow (channel, channelCount))
            return false;

        const auto at = [&common] (LayoutByte position) { return commonPosition (common, position); };

        if (group == 13)
        {
            // The allocation byte, plus its extra byte when the channel has one.
            const auto first = RawBytes::u8 (common.data, at ({ 70 + channel, 52 + channel }));
            value = first == 0 ? 0 : first + RawBytes::u8 (common.data, at ({ 86 + channel, 68 + channel }));
        }
        else
        {
            const auto firstSend = group == 17 ? LayoutByte { 102, 84 } : LayoutByte { 134, 116 };
            value = RawBytes::s16 (common.data, at (firstSend) + 2 * channel);
        }

        return true;
    }

    // Common parameter numbers: the base added to the field code.
    int commonParameterBase (int group)
    {
        switch (group)
        {
            case 13: return 3000;
            case 17: return 3300;
            case 19: return 3100;
            case 23: return 3400;
            case 25: return 3200;
            case 15: case 21: case 46: return 0;
            default: return -1;
        }
    }

    // Groups whose store side has nowhere to write.
    bool isReadOnlyCommonGroup (int group)
    {
        return group == 15 || group == 19 || group == 21 || group == 25 || group == 46;
    }

    // Group 43 stores: a header field's position in the zone's data and its width.
    struct HeaderByte { int position; bool word; bool inTail; };

    bool headerStorePosition (int field, HeaderByte& target)
    {
        switch (field)
        {
            case 2: target = { 2, false, false }; return true;
            case 3: target = { 3, false, false }; return true;
            case 4: target = { 5, false, false }; return true;
            case 11: target = { 11, true, false }; return true;
            case 12: target = { 13, false, false }; return true;
            case 13: target = { 14, false, false }; return true;
            case 14: target = { 15, false, false }; return true;
            case 17: target = { 18, false, false }; return true;
            case 18: target = { 19, false, false }; return true;
            case 19: target = { 20, false, false }; return true;
            case 21: target = { 21, true, false }; return true;
            case 22: target = { 23, false, false }; return true;
            case 26: target = { 11, false, true }; return true;
            case 28: target = { 15, false, true }; return true;
            case 31: target = { 27, true, false }; return true;
            case 33: target = { 29, true, false }; return true;
            case 34: target = { 31, false, false }; return true;
            case 35: target = { 32, false, false }; return true;
            case 36: target = { 33, false, false }; return true;
            case 37: target = { 34, false, false }; return true;
            case 38: target = { 35, false, false }; return true;
            case 93: target = { 0, true, true }; return true;
            default: return false;
        }
    }

    // Group 4: the tempo of zone 0's first section, split into the parts
    // the editors show; a zone without that section gives 19, 1 and 0.
    int group4Value (const subObjZone* zone, int field)
    {
        constexpr int tempoPosition = 16;
        const auto located = zone != nullptr && (int) zone->data.getSize() >= subObjZone::minimumIndexedSize
                             && RawBytes::holds (zone->data, (juce::int64) zone->arpSectionOffset + tempoPosition, 2);
        const auto tempo = located ? RawBytes::u16 (zone->data, (juce::int64) zone->arpSectionOffset + tempoPosition) : -1;

        switch (field)
        {
            case 100: return tempo >= 2000 ? tempo / 100 : 19;
            case 101: return ! located || tempo < 2000 ? 1 : 0;
            case 102: return located ? tempo % 100 : 0;
            default: return 0;
        }
    }

    ObjMultiClass* currentSetup (MidiCntrState* model)
    {
        return model != nullptr ? model->store.multi : nullptr;
    }

    subObjZone* zoneOf (MidiCntrState* model, int zone)
    {
        auto* setup = currentSetup (model);

        if (setup == nullptr || zone < 0)
            return nullptr;

        const auto zoneCount = juce::jmin ((int) ObjMultiClass::maximumZones, setup->getCommonZoneCount());
        return zone < zoneCount ? setup->zones[zone] : nullptr;
    }

    bool isZoneGroup (int group)
    {
        switch (group)
        {
            case 7: case 37: case 70: case 441: case 35: case 39: case 41: case 111: case 43: case 470: case 50:
                return true;
            default:
                return false;
        }
    }
}

int TesCont::readBoundValue (int zone) const
{
    auto* setup = currentSetup (model);

    if (setup == nullptr || setup->common == nullptr)
        return 0;

    const auto& common = *setup->common;
    const int group = groupCode;
    const int field = fieldCode;

    if (group == 4)
        return group4Value (zoneOf (model, 0), field);

    if (group == 3)
    {
        const auto byte = group3Position (field);
        return byte < 0 ? 0 : RawBytes::u8 (common.data, byte);
    }

    LayoutByte place;

    if (commonByteOfGroup (group, place))
        return RawBytes::u8 (common.data, commonPosition (common, place));

    if (commonWordOfGroup (group, place))
        return RawBytes::s16 (common.data, commonPosition (common, place));

    if (int channelValue = 0; channelFxValue (common, group, field, channelValue))
        return channelValue;

    if (const auto base = commonParameterBase (group); base >= 0)
        return common.getParameter (base + field);

    if (! isZoneGroup (group))
        return 0;

    const auto* z = zoneOf (model, zone);

    if (z == nullptr)
        return 0;

    switch (group)
    {
        case 7: case 37: case 70: case 441: return z->getEntryParameter (field);
        case 39: case 41: case 111:         return z->getZoneRecordParameter (field);
        case 43:                            return z->getHeaderParameter (field);
        case 35:                            return z->getSectionBParameter (field);
        case 470:                           return z->getSectionAParameter (field);
        case 50:                            return common.getParameter (4600 + zone);
        default:                            return 0;
    }
}

void TesCont::writeBoundValue (int zone, int v)
{
    auto* setup = currentSetup (model);

    if (setup == nullptr || setup->common == nullptr)
        return;

    auto& common = *setup->common;
    const int group = groupCode;
    const int field = fieldCode;

    if (group == 3)
    {
        if (const auto byte = group3Position (field); byte >= 0)
            RawBytes::write8 (common.data, byte, v);
        return;
    }

    LayoutByte place;

    if (commonByteOfGroup (group, place))
        return RawBytes::write8 (common.data, commonPosition (common, place), v);

    if (commonWordOfGroup (group, place))
        return RawBytes::write16 (common.data, commonPosition (common, place), v);

    if (isReadOnlyCommonGroup (group))
        return;

    if (const auto base = commonParameterBase (group); base > 0)
        return common.setParameter (base + field, v);

    auto* z = zoneOf (model, zone);

    if (z == nullptr)
        return;

    switch (group)
    {
        case 7: case 37: case 70: case 441:
            z->setEntryParameter (field, v);
            break;
        case 39: case 41: case 111:
            z->setZoneRecordParameter (field, v);
            break;
        case 43:
        {
            HeaderByte target;

            if (! headerStorePosition (field, target))
                break;

            // The extra section is there only when the zone's loading found it.
            if (target.inTail && z->tailOffset <= 0)
                break;

            const auto at = (juce::int64) (target.inTail ? z->tailOffset : 0) + target.position;

            if (target.word)
                RawBytes::write16 (z->data, at, v);
            else
                RawBytes::write8 (z->data, at, v);
            break;
        }
        default:
            break; // groups 4, 35, 50 and 470 are shown, never stored
    }
}

void TesCont::loadValueFromModel (int zone)
{
    setValue (readBoundValue (zone));
}

void TesCont::storeValueToModel (int zone)
{
    writeBoundValue (zone, value);
}
