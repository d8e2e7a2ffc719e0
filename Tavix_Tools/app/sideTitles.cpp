/*
 * Gives each sidebar entry a fresh id and its looked-up title.
 */
#include "app/sideTitles.h"

#include "platform/localization.h"

namespace tavix {

SideTitles::SideTitles(const QString& key)
    : id(QUuid::createUuid())
    , title(localizedString(key))
{
}

} // namespace tavix
