#include "library/BankFileReading.h"

#include <cerrno>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

#if JUCE_LINUX
 #include <sys/mman.h>
#endif

namespace
{
    using Outcome = UserFileRead::Outcome;

    void adviseHugePages (void* data, size_t size)
    {
       #if JUCE_LINUX && defined (MADV_HUGEPAGE)
        constexpr size_t hugePage = (size_t) 2 << 20;
        const auto start = ((size_t) data + hugePage - 1) & ~(hugePage - 1);
        const auto end = ((size_t) data + size) & ~(hugePage - 1);

        if (end > start)
            madvise (reinterpret_cast<void*> (start), end - start, MADV_HUGEPAGE);
       #else
        juce::ignoreUnused (data, size);
       #endif
    }

    // Closes the descriptor it was given when it goes.
    struct Descriptor
    {
        explicit Descriptor (int fd) noexcept : fd (fd) {}
        ~Descriptor() { if (fd >= 0) ::close (fd); }
        Descriptor (const Descriptor&) = delete;
        Descriptor& operator= (const Descriptor&) = delete;

        const int fd;
    };

    // Fills the block from the descriptor; false when the file ends early or a read fails.
    bool readWhole (int fd, juce::MemoryBlock& block)
    {
        auto* target = static_cast<char*> (block.getData());
        size_t filled = 0;

        while (filled < block.getSize())
        {
            const auto got = ::read (fd, target + filled, block.getSize() - filled);

            if (got < 0 && errno == EINTR)
                continue;

            if (got <= 0)
                return false;

            filled += (size_t) got;
        }

        return true;
    }

    UserFileRead unreadable()
    {
        return { Outcome::unreadable, {} };
    }
}

UserFileRead readUserFile (const juce::File& file, juce::int64 largestSize)
{
    if (file == juce::File())
        return {};

    // Without O_NONBLOCK, opening a FIFO waits for a writer that never comes.
    const Descriptor descriptor (::open (file.getFullPathName().toRawUTF8(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));

    if (descriptor.fd < 0)
        return errno == ENOENT || errno == ENOTDIR ? UserFileRead {} : unreadable();

    struct stat info {};

    if (::fstat (descriptor.fd, &info) != 0 || ! S_ISREG (info.st_mode))
        return unreadable();

    const auto size = (juce::int64) info.st_size;

    if (size < 0 || size > largestSize)
        return unreadable();

    UserFileRead result { Outcome::read, {} };

    if (size == 0)
        return result;

    try
    {
        result.data.setSize ((size_t) size, false);
    }
    catch (const std::bad_alloc&)
    {
        return unreadable();
    }

    adviseHugePages (result.data.getData(), result.data.getSize());

    if (! readWhole (descriptor.fd, result.data))
        return unreadable();

    return result;
}

juce::MemoryBlock readBankFile (const juce::File& file, juce::int64 largestSize)
{
    return readUserFile (file, largestSize).data;
}
