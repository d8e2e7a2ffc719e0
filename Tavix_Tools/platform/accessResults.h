#pragma once
// The results of an access put together the one way: a failure with the system's error, what is no
// regular file told by its kind, the stamp of a file as the system gives it; and a whole regular
// file read from its start. Shared by the rooms of a file's way in and out, below all of them.

#include "platform/fileAccess.h"

#include <QByteArray>
#include <cerrno>
#include <cstddef>
#include <sys/stat.h>

namespace tavix {

// The kind of thing a mode names.
FileAccess::Kind kindOf(mode_t mode);
// The stamp of the file the status was taken of.
FileStamp stampOf(const struct stat& status);

template <typename Access>
Access failed(FileAccess::Status status, int error)
{
    Access access;
    access.status = status;
    access.error = error;
    return access;
}

template <typename Access>
Access notRegular(mode_t mode)
{
    Access access;
    access.status = FileAccess::Status::notRegular;
    access.kind = kindOf(mode);
    return access;
}

// Reads the whole regular file from its start; false with errno set when the system cannot.
bool readAll(int fd, qint64 size, QByteArray& bytes);

// The whole answer of a call that fills a buffer of the size it is given (a list of attribute
// names, an attribute's value), asked again while the answer grows; false with errno set.
template <typename Call>
bool askWhole(const Call& call, QByteArray& answer)
{
    for (int attempt = 0; attempt < 8; ++attempt) {
        const ssize_t size = call(nullptr, 0);
        if (size < 0)
            return false;
        answer.resize(qsizetype(size));
        if (size == 0)
            return true;
        const ssize_t got = call(answer.data(), std::size_t(size));
        if (got >= 0) {
            answer.resize(qsizetype(got));
            return true;
        }
        if (errno != ERANGE)
            return false;
    }
    errno = ERANGE;
    return false;
}

} // namespace tavix
