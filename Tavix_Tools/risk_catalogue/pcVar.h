#pragma once
// The definition of one risk input: its texts, its symbol and its choices. The catalogue
// (riskData.h) builds one of each once, held by a shared pointer; the values made of a catalogue
// entry share it (riskParam.h).

#include "platform/quantity.h"
#include "risk_catalogue/pcType.h"

#include <QString>
#include <QUuid>
#include <memory>
#include <optional>
#include <vector>

namespace tavix {

// One parameter definition. A plain value: copies are independent. A definition held by a shared
// pointer (every catalogue entry) is shared by the values made of it; any other is copied into
// the value (shared_from_this tells the two apart; a copy of an entry is never shared).
struct PcVar : std::enable_shared_from_this<PcVar> {
    QUuid id;
    QString title;
    QString shortTitle;
    QString symbol;           // fixed text such as "KS1", never looked up
    int symbolStyle = 1;      // leading characters drawn in normal size, the rest as subscript; -1: no symbol
    std::vector<PcType> list; // the choices in offered order; empty for a free number or switch
    int index = 0;            // the default choice
    // The kind of quantity of a free number (and of the tolerable risk, whose choices give way to a
    // typed number): the bound its field keeps to. None for the pure choices and switches.
    std::optional<Quantity> quantity;
    // How the computation takes the number, where it takes another than the one held (a line length
    // of 0 or beyond 1000 m counts as 1000 m); none: as it is. What an emptied field shows in its
    // place comes through this too, so that it names the number the computation takes.
    double (*takenAs)(double) = nullptr;

    explicit PcVar(std::vector<PcType> list, QString title = {}, QString shortTitle = {}, QString symbol = {},
                   int symbolStyle = 1, int index = 0, QUuid id = QUuid::createUuid());

    // The fields, not the sharing.
    bool operator==(const PcVar& other) const;
};

} // namespace tavix
