#pragma once

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

// The input as a file that lives in memory only, for the parsers that read a
// descriptor. Nothing is left behind when a run crashes.
class MemoryFile
{
public:
    explicit MemoryFile(std::string_view bytes) : m_fd(::memfd_create("fuzz", MFD_CLOEXEC))
    {
        // Read from its start, as a file just opened is.
        if (m_fd < 0 || !writeAll(bytes) || ::lseek(m_fd, 0, SEEK_SET) != 0)
            std::abort(); // no finding: the machine is out of something
    }
    MemoryFile(const MemoryFile &) = delete;
    MemoryFile &operator=(const MemoryFile &) = delete;
    ~MemoryFile() { ::close(m_fd); }

    [[nodiscard]] int fd() const { return m_fd; }
    // A name that opens the same file.
    [[nodiscard]] std::string path() const { return "/proc/self/fd/" + std::to_string(m_fd); }

    [[nodiscard]] std::string contents() const
    {
        struct stat st
        {
        };
        if (::fstat(m_fd, &st) != 0)
            std::abort();
        std::string bytes(std::size_t(st.st_size), '\0');
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::pread(m_fd, bytes.data() + done, bytes.size() - done, off_t(done));
            if (n <= 0)
                std::abort();
            done += std::size_t(n);
        }
        return bytes;
    }

private:
    bool writeAll(std::string_view bytes)
    {
        while (!bytes.empty()) {
            const ssize_t n = ::write(m_fd, bytes.data(), bytes.size());
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return false;
            bytes.remove_prefix(std::size_t(n));
        }
        return true;
    }

    int m_fd;
};
