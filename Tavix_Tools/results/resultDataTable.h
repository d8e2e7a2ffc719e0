#pragma once
// One row of the result page's input-data, collection-area and event tables, the builders of the
// rows of a risk input, and the widths of a row's four cells. The widgets of resultsView draw the
// row as it is given here.

#include "risk_catalogue/riskData.h"

#include <QString>
#include <QUuid>
#include <vector>

namespace tavix {

// One row of the input-data, collection-area and event tables.
struct ResultDataTable {
    QUuid id = QUuid::createUuid();
    QString name;
    QString comment;
    QString symbol; // drawn with the first symbolStyle characters normal, the rest as subscript
    int symbolStyle = 1;
    QString value;
};

// A parameter chosen from a list: its title, the chosen choice's text, symbol + suffix, value "%.4f".
// Here and in every table of the page a number other than zero never reads as zero: a value that
// the fixed form would show without a significant digit is written in exponent form instead
// (formatFixedNonZero: 1e-05 reads "1.0e-05", not "0.0000").
ResultDataTable resultListParamRow(const RiskParam& item, const QString& symbolSuffix = {});
// A value with a comment of the caller's: title, comment, symbol + suffix, the value as plain number
// (an emptied one as the number the computation takes in its place).
ResultDataTable resultTextParamRow(const RiskParam& item, const QString& comment = {},
                                   const QString& symbolSuffix = {});
// The row of a catalogue entry's default choice.
ResultDataTable resultDTable(const PcVar& item, const QString& symbolSuffix = {});

// The frame widths of the four cells of a row over a total width: symbol 100, value 150, and the
// name and comment sharing the rest.
struct ResultRowWidths {
    double name;
    double comment;
    double symbol;
    double value;
};
ResultRowWidths resultRowWidths(double width);
// The same with the name and comment cells fitted to the texts of a table: for each of its rows
// the widths its name and its comment take on one line. The two cells share their room so that the
// table is as short as it can be, its texts wrapping where they must: equally while every text fits
// its half, otherwise a long name beside short comments (or the other way round) takes the room
// they do not need. Neither cell gets less than an eighth of the room.
struct ResultTextNeed {
    double name;
    double comment;
};
ResultRowWidths resultRowWidths(double width, const std::vector<ResultTextNeed>& rows);
inline constexpr double resultCellHeight = 30;

} // namespace tavix
