#pragma once
// An open file descriptor of the system, closed when it goes: the files that the program checks
// and reads itself, and the locks it holds, are opened with flags that QFile does not offer.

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

private:
    int fd_;
};

} // namespace tavix
