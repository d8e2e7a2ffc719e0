#pragma once
// An open file descriptor of the system, closed when it goes: the files that the program checks
// and reads itself, and the locks it holds, are opened with flags that QFile does not offer.

#include <cerrno>
#include <unistd.h>

namespace tavix {

class Descriptor {
public:
    explicit Descriptor(int fd)
        : fd_(fd)
    {
    }
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int fd() const { return fd_; }
    // Closes it now, giving the error the system keeps for the close (a network disk may report
    // its last write only here); 0 when none.
    int close()
    {
        const int result = ::close(fd_);
        fd_ = -1;
        return result == 0 ? 0 : errno;
    }

    // Gives the descriptor to a caller that keeps it open past this object.
    int release()
    {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }

private:
    int fd_;
};

} // namespace tavix
