#pragma once
// Another user of a shared folder, played by a child process that takes that user's ids: a forked
// copy of the test that runs a piece of work, or a program started with QProcess.
#include "platform/fileAccess.h"
#include "platform/writeRights.h"

#include <QProcess>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// A test that plays other users takes their ids, which only root may: run by anyone else it says so
// and is skipped (run the tests as root, in a container or a virtual machine of their own).
#define TAVIX_NEEDS_ROOT()                                                                                             \
    do {                                                                                                               \
        if (::geteuid() != 0)                                                                                          \
            GTEST_SKIP() << "This test plays other users and takes their ids, which needs root: run it as root";       \
    } while (false)

namespace tavix::test {

// A user: its id and its groups, the first its own.
struct OtherUser {
    uid_t uid;
    std::vector<gid_t> groups;

    // Takes the user's ids in a child process; false when the system refuses.
    bool become() const
    {
        return ::setgroups(groups.size(), groups.data()) == 0 && ::setresgid(groups[0], groups[0], groups[0]) == 0
               && ::setresuid(uid, uid, uid) == 0;
    }
};

// The users a test plays, as the program asks the system for their groups while the object lives
// and who is in each group (none of them need be in the user database): a number not listed is a user the system does
// not know, in no group at all. A forked child keeps the answer of its parent.
class KnownUsers {
public:
    explicit KnownUsers(std::vector<OtherUser> users)
    {
        setUserGroupsForTesting([users](uid_t uid) {
            for (const OtherUser& user : users)
                if (user.uid == uid)
                    return user.groups;
            return std::vector<gid_t>{};
        });
        setGroupMembersForTesting([users](gid_t group) {
            std::vector<uid_t> members;
            for (const OtherUser& user : users)
                if (std::find(user.groups.begin(), user.groups.end(), group) != user.groups.end())
                    members.push_back(user.uid);
            return members;
        });
    }
    ~KnownUsers()
    {
        setUserGroupsForTesting({});
        setGroupMembersForTesting({});
    }
    KnownUsers(const KnownUsers&) = delete;
    KnownUsers& operator=(const KnownUsers&) = delete;
};

// The exit code of `work` run as `user` in a forked child; 255 when the child could not take the
// user's ids.
inline int runAs(const OtherUser& user, const std::function<int()>& work)
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(user.become() ? work() : 255);
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 254;
}

// Starts the program of `process` as `user` (the child takes the ids before it runs the program).
inline void startAs(QProcess& process, const OtherUser& user)
{
    process.setChildProcessModifier([user] {
        if (!user.become())
            ::_exit(255);
    });
}

} // namespace tavix::test
