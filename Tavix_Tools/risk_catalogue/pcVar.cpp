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

} // namespace tavix
