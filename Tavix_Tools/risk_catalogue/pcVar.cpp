/*
 * Builds a parameter definition from its choices and texts, and compares two definitions field by
 * field.
 */
#include "risk_catalogue/pcVar.h"

#include <utility>

namespace tavix {

PcVar::PcVar(std::vector<PcType> list, QString title, QString shortTitle, QString symbol, int symbolStyle, int index,
             QUuid id)
    : id(id)
    , title(std::move(title))
    , shortTitle(std::move(shortTitle))
    , symbol(std::move(symbol))
    , symbolStyle(symbolStyle)
    , list(std::move(list))
    , index(index)
{
}

bool PcVar::operator==(const PcVar& other) const
{
    // Includes quantity and takenAs, which the constructor leaves unset; takenAs matches only the
    // same function pointer.
    return id == other.id && title == other.title && shortTitle == other.shortTitle && symbol == other.symbol
           && symbolStyle == other.symbolStyle && list == other.list && index == other.index
           && quantity == other.quantity && takenAs == other.takenAs;
}

} // namespace tavix
