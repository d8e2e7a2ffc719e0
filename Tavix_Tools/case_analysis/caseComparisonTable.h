#pragma once
// One row of the comparison of the cases (caseComparisonModel.h): a protection parameter whose
// choice is not the same in all cases, with the choice of every case.

#include "case_analysis/caseCheckModel.h"

#include <QString>
#include <QStringList>
#include <QUuid>
#include <cstdint>

namespace tavix {

// One parameter whose choice differs between the cases.
struct CaseComparisonTable {
    QUuid id = QUuid::createUuid();
    ParamDialog dialog = ParamDialog::general;
    std::int64_t entity = -1; // line or zone position in the basic case's list; -1 for general
    QString symbol;
    QString title;      // the entry's title followed directly by a comment
    QStringList values; // one choice text per case, the basic case first
};

} // namespace tavix
