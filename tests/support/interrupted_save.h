#pragma once
// A save cut short as a crash or a power cut cuts it: a child process saves the file and is killed
// at the step of the save the test names, leaving on disk what that moment leaves.
#include "platform/fileAccess.h"
#include "platform/carefulWriting.h"
#include "platform/diskDoor.h"

#include <QByteArray>
#include <QString>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace tavix::test {

inline SaveStep& stepToDieAt()
{
    static SaveStep step = SaveStep::beforeTrim;
    return step;
}

// Whether the child saving `bytes` to the path was killed at the step (and not before or after it).
inline bool saveKilledAt(const QString& path, const QByteArray& bytes, SaveStep step)
{
    const pid_t child = ::fork();
    if (child == 0) {
        stepToDieAt() = step;
        setSaveStepHookForTesting([](SaveStep reached) {
            if (reached == stepToDieAt())
                ::raise(SIGKILL);
        });
        writeFileSafely(path, bytes);
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

} // namespace tavix::test
