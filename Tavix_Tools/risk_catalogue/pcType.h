#pragma once
// One choice of a risk input's definition: its text, its number and the further numbers some
// choices carry. Part of the catalogue's value model (riskData.h).

#include <QString>
#include <QUuid>
#include <vector>

namespace tavix {

// One choice of a parameter definition. A plain value: copies are independent.
struct PcType {
    QUuid id;
    QString text; // finished text, ready to show (looked up when the entry was built)
    double value = 0;
    // Further numbers of the choice: rows of other entries that the choice admits (Ci, Cldx,
    // Clix) or one probability per choice of another entry (Rs: PLD per Uw choice).
    std::vector<double> valueArray;

    PcType(QString text, double value, std::vector<double> valueArray = {}, QUuid id = QUuid::createUuid());

    bool operator==(const PcType&) const = default;
};

} // namespace tavix
