#pragma once
// The definition of one risk input: its texts, its symbol and its choices. The catalogue
// (riskData.h) builds one of each once; every value holds a copy of its own.

#include "platform/quantity.h"
#include "risk_catalogue/pcType.h"

#include <QString>
#include <QUuid>
#include <optional>
#include <vector>

namespace tavix {

// One parameter definition. A plain value: copies are independent; every RiskParam holds its own.
struct PcVar {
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

    explicit PcVar(std::vector<PcType> list, QString title = {}, QString shortTitle = {}, QString symbol = {},
                   int symbolStyle = 1, int index = 0, QUuid id = QUuid::createUuid());

    bool operator==(const PcVar&) const = default;
};

} // namespace tavix
