#pragma once
// An entry of the sidebar: its identity and its title in the language in force when it was made.

#include <QString>
#include <QUuid>

namespace tavix {

// One entry. The title is the entry's key already looked up, in the language in force when the
// entry was made: the lists are built once per process, so their texts keep that language.
struct SideTitles {
    explicit SideTitles(const QString& key);

    QUuid id;
    QString title;

    bool operator==(const SideTitles& other) const { return id == other.id && title == other.title; }
};

} // namespace tavix
