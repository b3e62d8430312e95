/*
 * Plays the instrument for tests: receive records each editor message, then answers it either at
 * once or through the Worker thread, and answer sends it to one handler by its kind: zone-command
 * controllers, identity requests, object and data transfer requests, or setup and canned replies.
 * Setup header and zone requests are answered from the current setup once setCurrentSetup has run,
 * and anything else is looked up among the setReply data. Every reply passes through sendToEditor,
 * where the fault knobs disturb it. The lock guards the request log, the current setup and the
 * controller values.
 */
#include "simulator/V5310Simulator.h"

#include "link/ObjectMessages.h"

#include <algorithm>
#include <deque>

namespace
{
    using Bytes = V5310Simulator::Bytes;

    constexpr juce::uint8 sysExStart = 0xf0;
    constexpr juce::uint8 sysExEnd = 0xf7;
    constexpr int transferType = 0x5a;
    constexpr int objectRequest = 0x20;
    constexpr int dataRequest = 0x00;
    constexpr int reasonNotFound = 4;
    constexpr int reasonBeingEdited = 9;

    // Reads past the end as 0, so a short request parses as if padded with zeros.
    int byteAt (const Bytes& bytes, size_t index)
    {
        return index < bytes.size() ? bytes[index] : 0;
    }

    // Joins 7-bit groups, lowest first: bytes 0x10 0x01 with two groups give 0x10 | (1 << 7) =
    // 144.
    int lowFirst (const Bytes& bytes, size_t position, int groups)
    {
        int value = 0;
        for (int i = 0; i < groups; ++i)
            value |= (byteAt (bytes, position + (size_t) i) & 0x7f) << (7 * i);
        return value;
    }

    // Writes value as groups 7-bit groups, lowest first; bits above 7 * groups are dropped.
    void appendLowFirst (Bytes& bytes, int value, int groups)
    {
        for (int i = 0; i < groups; ++i)
            bytes.push_back ((juce::uint8) ((value >> (7 * i)) & 0x7f));
    }

    Bytes vendorHeader()
    {
        return { sysExStart, 0x07, 0x46, 0x07, 0x00 };
    }

    // Lays out the 12 bytes that the transfer parser reads back: sub-command at index 6, type at
    // 8-9 and id at 10-11.
    Bytes transferHeader (int subCommand, int type, int id)
    {
        auto bytes = vendorHeader();
        bytes.insert (bytes.end(), { (juce::uint8) transferType, (juce::uint8) subCommand, 0x00 });
        appendLowFirst (bytes, type, 2);
        appendLowFirst (bytes, id, 2);
        return bytes;
    }

    void appendBlock (Bytes& bytes, const juce::MemoryBlock& block)
    {
        const auto* data = static_cast<const juce::uint8*> (block.getData());
        bytes.insert (bytes.end(), data, data + block.getSize());
    }

    // Packs the request fields into one map key, 8 bits each for type, location, selector and
    // extra and 16 for id; type 0x0b, selector 2, extra 3 and id 0 give 0x0B0002030000.
    juce::int64 replyKey (int type, int location, int selector, int extra, int id)
    {
        return ((juce::int64) (type & 0xff) << 40) | ((juce::int64) (location & 0xff) << 32)
             | ((juce::int64) (selector & 0xff) << 24) | ((juce::int64) (extra & 0xff) << 16) | (id & 0xffff);
    }

    constexpr int setupMessage = 0x0b;
    constexpr int headerSelector = 0x00, zoneSelector = 0x02;
    constexpr int zoneCountByte = 67;
    constexpr int zoneIndexByte = 3;
    constexpr int maximumZones = 16;
    constexpr int duplicateCommand = 9, deleteCommand = 10;
    constexpr int lastCommandController = 119;

    bool isVendorMessage (const Bytes& bytes)
    {
        return bytes.size() >= 6 && bytes[0] == sysExStart && bytes[1] == 0x07 && bytes[2] == 0x46 && bytes[3] == 0x07;
    }
}

//==============================================================================
class V5310Simulator::Worker : public juce::Thread
{
public:
    explicit Worker (V5310Simulator& s) : juce::Thread ("V5310 simulator"), simulator (s) {}

    ~Worker() override { stopThread (2000); }

    // pending grows here and only shrinks after the answer is sent, so a request that has left the
    // queue but is still being answered keeps the worker busy.
    void post (const Bytes& request)
    {
        {
            const juce::ScopedLock sl (queueLock);
            queue.push_back (request);
            ++pending;
        }
        wakeUp.signal();
    }

    bool isIdle() const
    {
        const juce::ScopedLock sl (queueLock);
        return pending == 0;
    }

    void run() override
    {
        while (! threadShouldExit())
        {
            Bytes request;
            bool hasRequest = false;

            {
                const juce::ScopedLock sl (queueLock);
                if (! queue.empty())
                {
                    request = std::move (queue.front());
                    queue.pop_front();
                    hasRequest = true;
                }
            }

            if (! hasRequest)
            {
                // The 20 ms timeout lets the loop see threadShouldExit even when no request
                // arrives.
                wakeUp.wait (20);
                continue;
            }

            simulator.answer (request);

            // The lock is held after answer returns, so waitUntilIdle only sees 0 once every reply
            // of this request has gone to the editor.
            const juce::ScopedLock sl (queueLock);
            --pending;
        }
    }

private:
    V5310Simulator& simulator;
    juce::CriticalSection queueLock;
    std::deque<Bytes> queue;
    int pending = 0;
    juce::WaitableEvent wakeUp;
};

//==============================================================================
V5310Simulator::V5310Simulator() = default;

V5310Simulator::~V5310Simulator()
{
    // Stops the worker first so its thread cannot call answer on members being destroyed.
    stopThread();
}

void V5310Simulator::setReply (int type, int location, int selector, int extra, const juce::MemoryBlock& data, int id)
{
    // The id counts only for stored objects at location 0x20, the same rule answer uses for its
    // lookup.
    replies[replyKey (type, location, selector, extra, location == 0x20 ? id : 0)] = data;
}

void V5310Simulator::startThread()
{
    // A second call while running keeps the existing thread.
    if (worker == nullptr)
    {
        worker = std::make_unique<Worker> (*this);
        worker->startThread();
    }
}

void V5310Simulator::stopThread()
{
    worker.reset();
}

bool V5310Simulator::waitUntilIdle (int timeoutMs)
{
    // Without a worker the loop ends at once and the wait succeeds.
    const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) timeoutMs;

    while (worker != nullptr && ! worker->isIdle())
    {
        if (juce::Time::getMillisecondCounter() > end)
            return false;

        juce::Thread::sleep (1);
    }

    return true;
}

std::vector<Bytes> V5310Simulator::getRequests() const
{
    const juce::ScopedLock sl (lock);
    return requests;
}

void V5310Simulator::clearRequests()
{
    const juce::ScopedLock sl (lock);
    requests.clear();
}

// Counts over a copy, so matching runs without the lock held.
int V5310Simulator::countRequests (std::function<bool (const Bytes&)> matching) const
{
    const auto all = getRequests();
    return (int) std::count_if (all.begin(), all.end(), matching);
}

void V5310Simulator::receive (const Bytes& message)
{
    {
        // Every message is logged before any answer, including ones that get no reply.
        const juce::ScopedLock sl (lock);
        requests.push_back (message);
    }

    if (worker != nullptr)
        worker->post (message);
    else
        answer (message);
}

//==============================================================================
void V5310Simulator::answer (const Bytes& request)
{
    // silent drops every answer, but the request log still holds the message.
    if (faults.silent || request.empty())
        return;

    // Any three-byte control change, on any channel, is one step of a zone command.
    if (request.size() == 3 && (request[0] & 0xf0) == 0xb0)
    {
        takeController (request[1], request[2]);
        return;
    }

    if (request[0] != sysExStart)
        return;

    // The notes go out before every system-exclusive request, including ones that end up
    // unanswered.
    if (notesBetweenReplies && toEditor)
    {
        toEditor (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100));
        toEditor (juce::MidiMessage::noteOff (1, 60));
    }

    if (request.size() >= 5 && request[1] == 0x7e && request[3] == 0x06 && request[4] == 0x01)
    {
        answerIdentityRequest();
        return;
    }

    // Anything shorter than 13 bytes is too short to carry id, location, selector and extra, so it
    // gets no reply.
    if (! isVendorMessage (request) || request.size() < 13)
        return;

    const auto type = request[5];

    if (type == transferType)
    {
        answerTransferRequest (request);
        return;
    }

    if (byteAt (request, 11) != 0)
        return;

    // Object requests carry the id high group first, unlike the low-first fields of transfer
    // requests.
    const auto id = 128 * byteAt (request, 6) + byteAt (request, 7);
    const auto location = byteAt (request, 8);
    const auto selector = byteAt (request, 9);
    const auto extra = byteAt (request, 10);

    // The current setup takes precedence over setReply data for the requests it covers.
    if (answerFromCurrentSetup (type, location, selector, extra))
        return;
    const auto found = replies.find (replyKey (type, location, selector, extra, location == 0x20 ? id : 0));

    if (found == replies.end())
        return;

    const auto& data = found->second;

    // A canned setup header is split into a 20-byte name, zero-padded when the data is shorter,
    // and the rest from byte 20, then built like the live header reply.
    if (type == 0x0b && selector == 0x00 && location != 0x20)
    {
        juce::MemoryBlock name (data.getData(), juce::jmin ((size_t) 20, data.getSize()));
        name.setSize (20, true);
        juce::MemoryBlock rest;
        copyBlockFrom (rest, 20, data);
        sendToEditor (makeSetupHeaderReply (name, rest));
        return;
    }

    sendToEditor (makeObjectReply (type, id, location, selector, extra, data));
}

//==============================================================================
void V5310Simulator::setCurrentSetup (const juce::MemoryBlock& common, const std::vector<juce::MemoryBlock>& zones)
{
    const juce::ScopedLock sl (lock);
    hasCurrentSetup = true;
    currentCommon = common;
    // Makes sure byte 67 exists, so the zone count can always be read and written.
    currentCommon.ensureSize ((size_t) zoneCountByte + 1, true);
    currentZones = zones;
    // Always 16 slots: missing zones become empty blocks and extra ones are dropped.
    currentZones.resize ((size_t) maximumZones);
}

juce::MemoryBlock V5310Simulator::getCurrentCommon() const
{
    const juce::ScopedLock sl (lock);
    return currentCommon;
}

int V5310Simulator::getCurrentZoneCount() const
{
    const juce::ScopedLock sl (lock);
    // The count byte is read unsigned and clamped, so 200 gives 16; before any setup it is 0.
    return hasCurrentSetup ? juce::jmin (maximumZones, (int) (juce::uint8) currentCommon[zoneCountByte]) : 0;
}

std::vector<juce::MemoryBlock> V5310Simulator::getCurrentZones() const
{
    // The lock is re-entered by getCurrentZoneCount, which works because a CriticalSection can be
    // locked again by the same thread.
    const juce::ScopedLock sl (lock);
    const auto count = (size_t) getCurrentZoneCount();
    return { currentZones.begin(), currentZones.begin() + (std::ptrdiff_t) juce::jmin (count, currentZones.size()) };
}

int V5310Simulator::getZoneCommandCount() const
{
    const juce::ScopedLock sl (lock);
    return zoneCommands;
}

// The zone command arrives as nine controllers; the last one (119) sets it off.
void V5310Simulator::takeController (int controller, int value)
{
    const juce::ScopedLock sl (lock);
    // A controller never set reads as 0 through operator[], so 111 need not arrive, but 115 must
    // be 4.
    controllerValues[controller] = value;

    if (controller != lastCommandController || controllerValues[115] != 4 || controllerValues[111] != 0)
        return;

    ++zoneCommands;
    // Controller 113 carries the high part offset by 64: 113 = 64 and 114 = 3 select zone 3, and
    // values of 113 below 64 give a negative zone that carryOutZoneCommand rejects.
    const auto zone = ((controllerValues[113] - 64) << 7) | controllerValues[114];

    if (hasCurrentSetup && ! ignoreZoneCommands.load())
        carryOutZoneCommand (controllerValues[112], zone);
}

void V5310Simulator::carryOutZoneCommand (int command, int zone)
{
    // Runs with the lock held by takeController, and only once a setup exists, so the count byte
    // is in range.
    const auto count = getCurrentZoneCount();
    auto& countByte = static_cast<char*> (currentCommon.getData())[zoneCountByte];

    // Duplication needs a free slot; the copy goes to index count with its own index byte
    // renumbered. With 4 zones, duplicating zone 1 puts a copy numbered 4 at slot 4 and the count
    // becomes 5.
    if (command == duplicateCommand && count < maximumZones && juce::isPositiveAndBelow (zone, count))
    {
        auto copy = currentZones[(size_t) zone];
        if (copy.getSize() > (size_t) zoneIndexByte)
            copy[zoneIndexByte] = (char) count;
        currentZones[(size_t) count] = copy;
        countByte = (char) (count + 1);
    }
    else if (command == deleteCommand && juce::isPositiveAndBelow (zone, count))
    {
        currentZones.erase (currentZones.begin() + zone);
        currentZones.resize ((size_t) maximumZones);

        // Zones after the deleted one move down a slot and get their index byte renumbered; with 5
        // zones, deleting zone 1 renumbers the old zones 2 to 4 as 1 to 3.
        for (int i = zone; i < count - 1; ++i)
            if (currentZones[(size_t) i].getSize() > (size_t) zoneIndexByte)
                currentZones[(size_t) i][zoneIndexByte] = (char) i;

        countByte = (char) (count - 1);
    }
}

bool V5310Simulator::answerFromCurrentSetup (int type, int location, int selector, int extra)
{
    Bytes reply;

    {
        const juce::ScopedLock sl (lock);

        // Only edit-buffer setup requests (type 0x0b, location 0) for the header or a zone are
        // covered here.
        if (! hasCurrentSetup || type != setupMessage || location != 0 || (selector != headerSelector && selector != zoneSelector))
            return false;

        if (selector == headerSelector)
        {
            juce::MemoryBlock name (currentCommon.getData(), 20), header;
            // The 45 header bytes run from byte 23 up to and including the zone count at byte 67.
            header.append (static_cast<const char*> (currentCommon.getData()) + 23, 45);
            reply = makeSetupHeaderReply (name, header);
        }
        else if (extra < getCurrentZoneCount())
        {
            reply = makeObjectReply (setupMessage, 0, 0, zoneSelector, extra, currentZones[(size_t) extra]);
        }
    }

    // A zone beyond the count is not answered at all.
    sendToEditor (reply);
    // Returns true even when reply stayed empty, so a zone beyond the count never falls back to
    // setReply data; the reply is sent after the lock is released.
    return true;
}

void V5310Simulator::answerIdentityRequest()
{
    sendToEditor (makeIdentityReply (familyLow, familyHigh, memberLow, memberHigh));
}

void V5310Simulator::answerTransferRequest (const Bytes& request)
{
    const auto subCommand = byteAt (request, 6);

    if (subCommand == objectRequest)
    {
        answerObjectRequest (request);
        return;
    }

    if (subCommand != dataRequest)
        return;

    const auto type = lowFirst (request, 8, 2);
    const auto id = lowFirst (request, 10, 2);
    const auto offset = lowFirst (request, 12, 3);
    const auto length = lowFirst (request, 15, 3);
    const auto* object = findObject (type, id);

    if (object == nullptr)
    {
        // A missing object gets sub-command 3 without the reason byte that an object request's
        // refusal carries.
        sendToEditor (makeTransferMessage (3, type, id));
        return;
    }

    // What is carried is the part of the object from offset on, capped at length: size 100, offset
    // 90 and length 32 give 10, and an offset past the end gives 0.
    const auto available = juce::jlimit (0, length, (int) object->data.getSize() - offset);
    juce::MemoryBlock carried (static_cast<const char*> (object->data.getData()) + juce::jmin (offset, (int) object->data.getSize()),
                               (size_t) juce::jmax (0, available));

    // The fault changes only the bytes carried; the chunk still announces the unchanged available
    // length.
    if (faults.chunkShortBy > 0)
        carried.setSize ((size_t) juce::jmax (0, (int) carried.getSize() - faults.chunkShortBy));

    if (faults.chunkLongBy > 0)
        carried.setSize (carried.getSize() + (size_t) faults.chunkLongBy, true);

    sendToEditor (makeDataChunk (type, id, offset, available, carried));
}

void V5310Simulator::answerObjectRequest (const Bytes& request)
{
    const auto type = lowFirst (request, 8, 2);
    const auto id = lowFirst (request, 10, 2);
    const auto refused = std::find (refusedIds.begin(), refusedIds.end(), id) != refusedIds.end();
    const auto* object = findObject (type, id);

    if (refused || object == nullptr)
    {
        auto refusal = makeTransferMessage (3, type, id);
        // The reason byte goes just before F7; a refused id wins over a present object.
        refusal.insert (refusal.end() - 1, (juce::uint8) (refused ? reasonBeingEdited : reasonNotFound));
        sendToEditor (refusal);
        return;
    }

    const auto size = faults.zeroSizeHeaders ? 0 : (int) object->data.getSize();
    sendToEditor (makeObjectHeader (type, id, size, object->name));
}

const V5310Simulator::StoredObject* V5310Simulator::findObject (int type, int id) const
{
    const auto bank = banks.find (type);

    if (bank == banks.end())
        return nullptr;

    const auto object = bank->second.find (id);
    // The pointer stays valid only while banks is not changed.
    return object == bank->second.end() ? nullptr : &object->second;
}

void V5310Simulator::sendAcknowledge()
{
    sendToEditor (makeTransferMessage (2, 0, 0));
}

//==============================================================================
void V5310Simulator::sendToEditor (const Bytes& message)
{
    if (! toEditor || message.empty())
        return;

    // Channel and other non-system-exclusive messages go out untouched by the fault knobs.
    if (message[0] != sysExStart)
    {
        toEditor (juce::MidiMessage (message.data(), (int) message.size()));
        return;
    }

    auto bytes = message;

    // The faults are applied in order: maker bytes, then truncation, then the missing F7, then the
    // clock byte, then the split.
    if (faults.wrongMaker && isVendorMessage (bytes))
    {
        bytes[2] = 0x47;
        bytes[3] = 0x08;
    }

    if (faults.truncateRepliesTo > 0 && bytes.size() > (size_t) faults.truncateRepliesTo)
        bytes.resize ((size_t) faults.truncateRepliesTo);

    // After truncation the last byte is usually not F7 any more, so endless then changes nothing.
    if (faults.endless && bytes.back() == sysExEnd)
        bytes.pop_back();

    // The timing clock 0xF8 goes in at the middle index, so a 14-byte reply gets it at index 7.
    if (faults.realTimeInside && bytes.size() > 2)
        bytes.insert (bytes.begin() + (std::ptrdiff_t) (bytes.size() / 2), 0xf8);

    // A second piece shorter than four bytes could not be told from a channel message.
    if (faults.splitAt > 0 && bytes.size() >= (size_t) faults.splitAt + 4)
    {
        // With splitAt 10 the reply must hold at least 14 bytes: the first piece gets bytes 0-9
        // and the second the rest.
        toEditor (juce::MidiMessage (bytes.data(), faults.splitAt));
        toEditor (juce::MidiMessage (bytes.data() + faults.splitAt, (int) bytes.size() - faults.splitAt));
        return;
    }

    toEditor (juce::MidiMessage (bytes.data(), (int) bytes.size()));
}

//==============================================================================
Bytes V5310Simulator::makeIdentityReply (int familyLow, int familyHigh, int memberLow, int memberHigh)
{
    // Family bytes go to indices 6-7 and member bytes to 8-9 of this 15-byte reply.
    return { sysExStart, 0x7e, 0x00, 0x06, 0x02, 0x07,
             (juce::uint8) familyLow, (juce::uint8) familyHigh, (juce::uint8) memberLow, (juce::uint8) memberHigh,
             0x00, 0x00, 0x00, 0x00, sysExEnd };
}

Bytes V5310Simulator::makeObjectReply (int type, int id, int location, int selector, int extra,
                                       const juce::MemoryBlock& data)
{
    juce::MemoryBlock payload;
    buildObjectMessage (id, type, location, selector, extra, data, 1, payload);

    auto bytes = vendorHeader();
    const auto* raw = static_cast<const juce::uint8*> (payload.getData());
    // The payload's bytes from index 4 on follow the five-byte vendor header.
    bytes.insert (bytes.end(), raw + 4, raw + payload.getSize());
    return bytes;
}

Bytes V5310Simulator::makeSetupHeaderReply (const juce::MemoryBlock& name20, const juce::MemoryBlock& data45)
{
    auto bytes = makeObjectReply (0x0b, 0, 0, 0x00, 0, {});
    // The name goes in unpacked, 20 bytes as given, and only the 45 header bytes are packed into
    // 7-bit form.
    bytes.pop_back();  // F7
    appendBlock (bytes, name20);

    juce::MemoryBlock packed;
    pack7BitData (packed, data45);
    appendBlock (bytes, packed);
    bytes.push_back (sysExEnd);
    return bytes;
}

Bytes V5310Simulator::makeObjectHeader (int type, int id, int size, const juce::String& name)
{
    auto bytes = transferHeader (5, type, id);
    appendLowFirst (bytes, size, 3);
    bytes.push_back (0x00);

    const auto padded = name.paddedRight (' ', 20);
    // Exactly 20 characters: short names are padded with spaces, longer ones are cut, and each
    // character is masked to 7 bits.
    for (int i = 0; i < 20; ++i)
        bytes.push_back ((juce::uint8) (padded[i] & 0x7f));

    bytes.push_back (sysExEnd);
    return bytes;
}

Bytes V5310Simulator::makeDataChunk (int type, int id, int offset, int length, const juce::MemoryBlock& carried)
{
    auto bytes = transferHeader (1, type, id);
    appendLowFirst (bytes, offset, 3);
    appendLowFirst (bytes, length, 3);

    juce::MemoryBlock packed;
    pack7BitData (packed, carried);
    appendBlock (bytes, packed);

    // The sum covers the bytes actually carried, after any fault, not the announced length: bytes
    // 0x80 and 0x01 sum to 129 and are sent as 0x01 0x01.
    int sum = 0;
    for (size_t i = 0; i < carried.getSize(); ++i)
        sum += static_cast<const juce::uint8*> (carried.getData())[i];

    bytes.push_back ((juce::uint8) (sum & 0x7f));
    bytes.push_back ((juce::uint8) ((sum >> 7) & 0x7f));
    bytes.push_back (sysExEnd);
    return bytes;
}

Bytes V5310Simulator::makeTransferMessage (int subCommand, int type, int id)
{
    // A bare 13-byte transfer message with no payload; a refusal's reason byte is inserted before
    // its F7 afterwards.
    auto bytes = transferHeader (subCommand, type, id);
    bytes.push_back (sysExEnd);
    return bytes;
}
