/*
 * Reads user files through raw descriptors so that nothing ever blocks, throws or allocates past a
 * limit. readRegularFile opens the file without waiting, uses fstat on that same descriptor to
 * refuse anything but a regular file within largestSize, and only then passes the descriptor, size
 * and result block to a reader callback. readUserFile fills a block of the file's size at once.
 * readUserFileHead grows its block by doubling until the caller's predicate is satisfied, then
 * drains the rest. Descriptor closes the file on every return path.
 */
#include "library/BankFileReading.h"

#include "model/FreshMemory.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
    using Outcome = UserFileRead::Outcome;

    // Closes the descriptor it was given when it goes.
    struct Descriptor
    {
        explicit Descriptor (int opened) noexcept : fd (opened) {}
        ~Descriptor() { if (fd >= 0) ::close (fd); }
        Descriptor (const Descriptor&) = delete;
        Descriptor& operator= (const Descriptor&) = delete;

        // A failed open leaves -1 here, and the destructor skips it.
        const int fd;
    };

    // Reads exactly count bytes into target; false when the file ends early or a read fails.
    bool readExactly (int fd, char* target, size_t count)
    {
        size_t filled = 0;

        while (filled < count)
        {
            const auto got = ::read (fd, target + filled, count - filled);

            // A signal that interrupts the read before any byte arrives is retried rather than
            // taken as a failure.
            if (got < 0 && errno == EINTR)
                continue;

            // Zero means the file ended before count bytes; a negative value is any other read
            // error.
            if (got <= 0)
                return false;

            filled += (size_t) got;
        }

        return true;
    }

    // Reads count bytes without keeping them.
    bool readAndDrop (int fd, size_t count)
    {
        // The remainder is drained through this one fixed buffer, so even a large remainder
        // allocates no more.
        constexpr size_t piece = 64 * 1024;
        juce::HeapBlock<char> buffer (piece);

        for (size_t left = count; left > 0;)
        {
            const auto now = std::min (left, piece);

            if (! readExactly (fd, buffer.get(), now))
                return false;

            left -= now;
        }

        return true;
    }

    // Turns an allocation failure of setSize into false, so no caller sees an exception; the new
    // bytes are not zeroed.
    bool resize (juce::MemoryBlock& block, size_t size)
    {
        try
        {
            block.setSize (size, false);
            return true;
        }
        catch (const std::bad_alloc&)
        {
            return false;
        }
    }

    UserFileRead unreadable()
    {
        return { Outcome::unreadable, {} };
    }

    // Opens a file as readUserFile describes and hands a regular file of at
    // most largestSize bytes, not empty, to readContent (descriptor, size,
    // block), which fills the block and returns false when the file does not
    // read.
    template <typename ReadContent>
    UserFileRead readRegularFile (const juce::File& file, juce::int64 largestSize, ReadContent&& readContent)
    {
        // A default File counts as missing, not unreadable.
        if (file == juce::File())
            return {};

        // Without O_NONBLOCK, opening a FIFO waits for a writer that never comes.
        const Descriptor descriptor (::open (file.getFullPathName().toRawUTF8(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));

        // Only "no such file" counts as missing; any other refusal, such as a permission error, is
        // unreadable.
        if (descriptor.fd < 0)
            return errno == ENOENT || errno == ENOTDIR ? UserFileRead {} : unreadable();

        struct stat info {};

        if (::fstat (descriptor.fd, &info) != 0 || ! S_ISREG (info.st_mode))
            return unreadable();

        const auto size = (juce::int64) info.st_size;

        // The size is checked before anything is allocated, so a block never exceeds largestSize.
        if (size < 0 || size > largestSize)
            return unreadable();

        UserFileRead result { Outcome::read, {} };

        // An empty file skips the reader and comes back as read, with no data.
        if (size > 0 && ! readContent (descriptor.fd, (size_t) size, result.data))
            return unreadable();

        return result;
    }
}

UserFileRead readUserFile (const juce::File& file, juce::int64 largestSize)
{
    return readRegularFile (file, largestSize, [] (int fd, size_t size, juce::MemoryBlock& content)
    {
        if (! resize (content, size))
            return false;

        FreshMemory::adviseHugePages (content.getData(), content.getSize());
        FreshMemory::mapPages (content.getData(), content.getSize());
        return readExactly (fd, static_cast<char*> (content.getData()), size);
    });
}

UserFileRead readUserFileHead (const juce::File& file, juce::int64 largestSize, const HeadIsEnough& isEnough)
{
    return readRegularFile (file, largestSize, [&isEnough] (int fd, size_t size, juce::MemoryBlock& head)
    {
        constexpr size_t firstPiece = 64 * 1024;

        // Example for a 300 KiB file: wanted goes 64, 128, 256, 300 KiB, and each pass reads only
        // the wanted - held new bytes after those already held.
        for (auto wanted = std::min (size, firstPiece);; wanted = std::min (size, 2 * wanted))
        {
            const auto held = head.getSize();

            if (! resize (head, wanted) || ! readExactly (fd, static_cast<char*> (head.getData()) + held, wanted - held))
                return false;

            if (wanted == size)
                return true;

            // The rest is still read, so a file that fails partway gets the same outcome as with
            // readUserFile.
            if (isEnough (head))
                return readAndDrop (fd, size - wanted);
        }
    });
}

juce::MemoryBlock readUserFileTail (const juce::File& file, size_t count)
{
    // Missing and unreadable are not told apart here; every failure gives an empty block.
    const Descriptor descriptor (::open (file.getFullPathName().toRawUTF8(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    struct stat info {};

    if (descriptor.fd < 0 || ::fstat (descriptor.fd, &info) != 0 || ! S_ISREG (info.st_mode))
        return {};

    // A negative st_size is clamped to 0.
    const auto size = (size_t) std::max ((off_t) 0, info.st_size);
    const auto wanted = std::min (size, count);
    juce::MemoryBlock tail (wanted);

    // For a 100-byte file and count 10, this seeks to 90 and reads 10 bytes.
    if (::lseek (descriptor.fd, (off_t) (size - wanted), SEEK_SET) < 0
        || ! readExactly (descriptor.fd, static_cast<char*> (tail.getData()), wanted))
        return {};

    return tail;
}

juce::MemoryBlock readBankFile (const juce::File& file, juce::int64 largestSize)
{
    return readUserFile (file, largestSize).data;
}
