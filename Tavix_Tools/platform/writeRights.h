#pragma once
// Who may write a file or a folder, as the system decides it: its owner, the groups the system
// lists for a user, the mode, and the access control list under its mask. The door for the disk
// asks it whether a folder is the user's alone; the copy of a save cut short whether one who may
// write the file made it. Below the door; asks the user and group databases, nothing more.

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>
#include <sys/stat.h>
#include <sys/types.h>
#include <vector>

namespace tavix {

// Whether the user may write the file, by its mode or its access control list, read as the system
// checks it with the groups the system lists for that user.
bool userMayWrite(uid_t uid, const QByteArray& file, const struct stat& status);

// Whether the system lists no member of the group but the user: no other user has it as his own
// group, and its entry lists no other. On a system where all users share one group, that group is
// no one's alone.
bool groupOfUserAlone(gid_t group, uid_t user);

// The first one the file's access control list names besides the user, by name: another user, or a
// group that is not the user's alone; none where it names no one else (or the file has only its
// mode).
std::optional<QString> listedBesides(const QByteArray& file, uid_t user);

// The name the system knows a group by, else the group's number.
QString groupNameOf(gid_t gid);

// Answers in place of the user database which groups a user is in: tests play users the system does
// not know. An empty function (the default) asks the system.
void setUserGroupsForTesting(std::function<std::vector<gid_t>(uid_t)> lookup);
// Answers in place of the user and group databases who is in a group: as their own group, or listed
// in it. An empty function (the default) asks the system.
void setGroupMembersForTesting(std::function<std::vector<uid_t>(gid_t)> lookup);

} // namespace tavix
