#pragma once
// The result page of a risk case as data: the rows of its input-data, collection-area and event
// tables, the cells of its component tables R1..R4, and the page model that decides the table
// width, the section headings and which sections appear. The widgets of resultsView draw exactly
// what these give; every text and number the page shows is decided here.

#include "document/caseNames.h"
#include "document/shownCaseModel.h"
#include "risk_catalogue/riskData.h"
#include "risk_model/riskTypes.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <optional>
#include <vector>

namespace tavix {

class LpsProject;
class RiskObject;
class UADocState;

// One row of the input-data, collection-area and event tables.
struct ResultDataTable {
    QUuid id = QUuid::createUuid();
    QString name;
    QString comment;
    QString symbol;      // drawn with the first symbolStyle characters normal, the rest as subscript
    int symbolStyle = 1;
    QString value;
};

// A parameter chosen from a list: its title, the chosen choice's text, symbol + suffix, value "%.4f".
// Here and in every table of the page a number other than zero never reads as zero: a value that
// the fixed form would show without a significant digit is written in exponent form instead
// (formatFixedNonZero: 1e-05 reads "1.0e-05", not "0.0000").
ResultDataTable resultListParamRow(const RiskParam& item, const QString& symbolSuffix = {});
// A value with a comment of the caller's: title, comment, symbol + suffix, the value as plain number.
ResultDataTable resultTextParamRow(const RiskParam& item, const QString& comment = {}, const QString& symbolSuffix = {});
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

// One item of an input-data or computed-value table, in the order the page lays them out.
struct ResultTableItem {
    enum class Kind {
        Title,    // in the title font
        Subtitle, // in the third-level title font
        Space,    // a flexible space of the default minimum length
        Row,
    };
    Kind kind;
    QString text; // Title and Subtitle
    ResultDataTable row; // Row

    static ResultTableItem title(QString text) { return {Kind::Title, std::move(text), {}}; }
    static ResultTableItem subtitle(QString text) { return {Kind::Subtitle, std::move(text), {}}; }
    static ResultTableItem space() { return {Kind::Space, {}, {}}; }
    static ResultTableItem of(ResultDataTable row) { return {Kind::Row, {}, std::move(row)}; }
};
using ResultTableItems = std::vector<ResultTableItem>;

// The input data of the structure: flash density, size or given area, Cd, Pb, Peb.
ResultTableItems resultSourceTable(const RiskObject& rsk);
// Per line: its name, then length, factors, withstand voltage, screen class and adjacent structure.
ResultTableItems resultSourceLines(const RiskObject& rsk);
// Per zone: its title, persons and hours, factors, and (outside LPZ 0) PSPD and KS3 per line.
ResultTableItems resultSourceZones(const RiskObject& rsk);
// Collection areas of the structure and of every line.
ResultTableItems resultCalcBasicAd(const RiskObject& rsk);
// Annual dangerous events on and near the structure and for every line.
ResultTableItems resultCalcBasicNd(const RiskObject& rsk);

// A component table R1..R4 as it is drawn: every column of width columnWidth, one damage column,
// one component column, one per zone and the total.
struct ComponentTableRow {
    QString damage;       // "D1", "D2", "D3", "Total"
    QString symbol;       // "Rb", "R2", "CL"; drawn with the first character normal
    QString description;  // the help of the question mark
    QStringList values;   // one per entry of the row: riskValueText of each
};
struct ComponentTable {
    double columnWidth = 0;
    QStringList header;   // damage, component, "Z1".., total
    // The unit of the values ("×10⁻⁵": they are held in units of rtDivider), named under the header
    // of every column of values, so that 0.676 is not read as an absolute risk.
    QString unit;
    std::vector<ComponentTableRow> rows;
};
// The table of the loss's result table as the case holds it. The R1 table first has the case
// recompute its result tables (the page shows it above the others, so they are fresh too).
ComponentTable componentTable(RiskObject& rsk, RiskLoses loss, double width = 1100);

// "%.3f" of a risk value (in units of rtDivider), "-" when absent; a value too small for three
// decimals in exponent form ("1.0e-04").
QString riskValueText(const std::optional<double>& value);

// The width of every table of the page for the width the page's host gives it.
double resultTableWidth(double available);

// What the result page shows of the current case.
class ResultsPageModel : public ShownCaseModel {
    Q_OBJECT
public:
    explicit ResultsPageModel(DocumentController& document, QObject* parent = nullptr);

    // The sections of the risks, in page order: R1 always, R2..R4 when the case assesses them.
    std::vector<RiskLoses> riskSections() const;
    // The heading of a risk section: the section text, the help of its question mark, and
    // " - " + the case title.
    QString sectionText(RiskLoses loss) const;
    QString sectionHelp(RiskLoses loss) const;
    QString sectionCaseText() const;
};

} // namespace tavix
