#include "platform/writeRights.h"

#include "platform/accessResults.h"
#include "platform/fileAccess.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <grp.h>
#include <pwd.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace tavix {

namespace {

std::function<std::vector<uid_t>(gid_t)>& memberLookup()
{
    static std::function<std::vector<uid_t>(gid_t)> lookup;
    return lookup;
}

std::function<std::vector<gid_t>(uid_t)>& groupLookup()
{
    static std::function<std::vector<gid_t>(uid_t)> lookup;
    return lookup;
}

// The groups of the user as the system lists them: the user database's entry of the number, then
// the group list of that name and its own group. A number the database does not know is in no group.
std::vector<gid_t> groupsOf(uid_t uid)
{
    if (groupLookup())
        return groupLookup()(uid);
    const long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    QByteArray buffer(size > 0 ? size : 16384, '\0');
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(uid, &entry, buffer.data(), std::size_t(buffer.size()), &found) != 0 || !found)
        return {};
    int count = 64;
    std::vector<gid_t> groups(std::size_t(count), 0);
    if (::getgrouplist(found->pw_name, found->pw_gid, groups.data(), &count) < 0) {
        groups.assign(std::size_t(count), 0);
        if (::getgrouplist(found->pw_name, found->pw_gid, groups.data(), &count) < 0)
            return {found->pw_gid};
    }
    groups.resize(std::size_t(count));
    return groups;
}

// Whether the user is a member of the group, as the system lists the user's groups: nothing about the
// file or its folder says it (a folder's list may let anyone make files in a team's folder).
bool memberOf(uid_t uid, gid_t group)
{
    const std::vector<gid_t> groups = groupsOf(uid);
    return std::find(groups.begin(), groups.end(), group) != groups.end();
}

// One entry of an access control list as the system stores it in system.posix_acl_access.
struct AccessEntry {
    quint16 tag;
    quint16 perm;
    quint32 id;
};
constexpr quint16 userTag = 0x02, groupObjTag = 0x04, groupTag = 0x08, maskTag = 0x10, otherTag = 0x20;
constexpr quint16 writeBit = 0x02;

// The entries of the file's access control list; none where it has only its mode.
std::vector<AccessEntry> accessEntries(const QByteArray& file)
{
    QByteArray acl;
    const bool listed =
        askWhole([&](char* buffer,
                     std::size_t
                         size) { return ::getxattr(file.constData(), "system.posix_acl_access", buffer, size); },
                 acl);
    std::vector<AccessEntry> entries;
    if (listed && acl.size() >= 4 && (acl.size() - 4) % 8 == 0)
        for (qsizetype at = 4; at < acl.size(); at += 8) {
            AccessEntry e{};
            std::memcpy(&e.tag, acl.constData() + at, 2);
            std::memcpy(&e.perm, acl.constData() + at + 2, 2);
            std::memcpy(&e.id, acl.constData() + at + 4, 4);
            entries.push_back(e);
        }
    return entries;
}

} // namespace

bool groupOfUserAlone(gid_t group, uid_t user)
{
    if (memberLookup()) {
        const std::vector<uid_t> members = memberLookup()(group);
        return std::all_of(members.begin(), members.end(), [user](uid_t member) { return member == user; });
    }
    const long groupSize = ::sysconf(_SC_GETGR_R_SIZE_MAX);
    QByteArray buffer(groupSize > 0 ? std::max<long>(groupSize, 16384) : 65536, '\0');
    ::group entry{};
    ::group* found = nullptr;
    while (::getgrgid_r(group, &entry, buffer.data(), std::size_t(buffer.size()), &found) == ERANGE)
        buffer.resize(buffer.size() * 2);
    const QString own = userNameOf(user);
    if (found)
        for (char** member = found->gr_mem; member && *member; ++member)
            if (QString::fromLocal8Bit(*member) != own)
                return false;
    // Every user whose own group it is, as the system lists its users.
    QByteArray userBuffer(16384, '\0');
    passwd userEntry{};
    passwd* next = nullptr;
    bool alone = true;
    int result = 0;
    ::setpwent();
    while (alone && (result = ::getpwent_r(&userEntry, userBuffer.data(), std::size_t(userBuffer.size()), &next)) == 0
           && next)
        alone = !(next->pw_gid == group && next->pw_uid != user);
    ::endpwent();
    // A list the system could not give whole names no one for sure.
    return alone && (result == 0 || result == ENOENT);
}

std::optional<QString> listedBesides(const QByteArray& file, uid_t user)
{
    for (const AccessEntry& e : accessEntries(file)) {
        if (e.tag == userTag && uid_t(e.id) != user)
            return userNameOf(uid_t(e.id));
        if (e.tag == groupTag && !groupOfUserAlone(gid_t(e.id), user))
            return groupNameOf(gid_t(e.id));
    }
    return std::nullopt;
}

QString groupNameOf(gid_t gid)
{
    const long size = ::sysconf(_SC_GETGR_R_SIZE_MAX);
    QByteArray buffer(size > 0 ? std::max<long>(size, 16384) : 65536, '\0');
    ::group entry{};
    ::group* found = nullptr;
    while (::getgrgid_r(gid, &entry, buffer.data(), std::size_t(buffer.size()), &found) == ERANGE)
        buffer.resize(buffer.size() * 2);
    return found ? QString::fromLocal8Bit(found->gr_name) : QString::number(gid);
}

// Whether the user may write the file, by its mode or, where it has one, its access control list
// (read as the system checks it: the owner, a named user under the mask, the groups under the
// mask, the others).
bool userMayWrite(uid_t uid, const QByteArray& file, const struct stat& status)
{
    if (uid == status.st_uid)
        return true;
    const std::vector<AccessEntry> entries = accessEntries(file);
    if (entries.empty()) {
        if (memberOf(uid, status.st_gid))
            return (status.st_mode & S_IWGRP) != 0;
        return (status.st_mode & S_IWOTH) != 0;
    }
    quint16 mask = 0x07;
    for (const AccessEntry& e : entries)
        if (e.tag == maskTag)
            mask = e.perm;
    for (const AccessEntry& e : entries)
        if (e.tag == userTag && e.id == uid)
            return (e.perm & mask & writeBit) != 0;
    bool inAGroup = false;
    for (const AccessEntry& e : entries) {
        const bool groupEntry = e.tag == groupObjTag || e.tag == groupTag;
        if (!groupEntry || !memberOf(uid, e.tag == groupObjTag ? status.st_gid : gid_t(e.id)))
            continue;
        if (e.perm & mask & writeBit)
            return true;
        inAGroup = true;
    }
    if (inAGroup)
        return false;
    for (const AccessEntry& e : entries)
        if (e.tag == otherTag)
            return (e.perm & writeBit) != 0;
    return false;
}

void setUserGroupsForTesting(std::function<std::vector<gid_t>(uid_t)> lookup)
{
    groupLookup() = std::move(lookup);
}

void setGroupMembersForTesting(std::function<std::vector<uid_t>(gid_t)> lookup)
{
    memberLookup() = std::move(lookup);
}

} // namespace tavix
