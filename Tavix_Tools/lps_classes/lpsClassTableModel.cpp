/*
 * Supplies every text and both chart data sets of the LPS class page from three inputs: one chosen
 * class, a typed rod height and a typed soil resistivity. calculate() copies the class's sphere
 * radius and refills the height and resistivity point lists. The chart getters copy those lists,
 * so the charts change only after a calculate(). Setting the class recalculates. The two number
 * fields only store their value and emit changed(), because their results are computed on request
 * by the text getters. Every change ends in changed(), which the view answers by reading all texts
 * again.
 */
#include "lps_classes/lpsClassTableModel.h"

#include "forms/fieldEntry.h"
#include "platform/localization.h"
#include "platform/numbers.h"

namespace tavix {

namespace {

// Both number fields show and read at most two fraction digits.
constexpr int kFieldDigits = 2;

QString meter()
{
    return localizedString("text.meterSymbol");
}

// The ring above (U+02DA) follows every angle on the class page and its chart.
const QString kAngleSign = QString(QChar(0x02DA));

QString angleValueText(double degrees)
{
    return formatFixed(degrees, 2) + kAngleSign;
}

} // namespace

QString metreText(const QString& number)
{
    return number + meter();
}

LpsClassTableModel::LpsClassTableModel(QObject* parent)
    : QObject(parent)
{
}

// Comparing first means that picking the class already chosen neither rebuilds the data sets nor
// emits changed().
void LpsClassTableModel::setLpsClass(LpsLevel level)
{
    if (level == lpsClass_)
        return;
    lpsClass_ = level;
    calculate();
}

void LpsClassTableModel::chooseClass(int index)
{
    const auto& all = LpsLevel::allCases();
    // The bounds check runs before the cast, so a negative index never turns into a huge size_t.
    if (index < 0 || index >= static_cast<int>(all.size()))
        return;
    setLpsClass(all[static_cast<std::size_t>(index)]);
}

void LpsClassTableModel::setRodHeight(double metres)
{
    // Only the stored value changes and no recalculation runs: angleText() and the depth texts
    // read rodHeight_ and ro_ when asked, and neither chart uses them.
    rodHeight_ = metres;
    emit changed();
}

void LpsClassTableModel::setRo(double ohmMetres)
{
    ro_ = ohmMetres;
    emit changed();
}

std::optional<QString> LpsClassTableModel::enter(const QString& text, double& field, Quantity quantity)
{
    // readFieldEntry also receives the field's present value. The result is empty only for an
    // accepted number; otherwise refusalText builds the message from the entry and the typed text.
    const FieldEntry entry = readFieldEntry(text, fieldFormatter(kFieldDigits), quantity, NumberSign::nonNegative,
                                            field);
    if (entry.kind == FieldEntry::Number)
        field = entry.number;
    emit changed(); // also for a refused entry: the field shows the kept value again
    if (entry.kind == FieldEntry::Number)
        return std::nullopt;
    return refusalText(entry, text);
}

std::optional<QString> LpsClassTableModel::enterRodHeight(const QString& text)
{
    return enter(text, rodHeight_, Quantity::length);
}
std::optional<QString> LpsClassTableModel::enterRo(const QString& text)
{
    return enter(text, ro_, Quantity::resistivity);
}

void LpsClassTableModel::calculate()
{
    // The radius must be copied before fillDataSet(), whose loop runs up to sphereSize_. The
    // signal comes last, so listeners see both lists complete.
    sphereSize_ = lpsClass_.sphereSize();
    fillDataSet();
    fillEarthSet();
    emit changed();
}

void LpsClassTableModel::fillDataSet()
{
    dataset_.clear();
    const QString height = localizedString("text.Height");
    // Heights run from 0 to the radius inclusive in whole metres, so a radius of 60 gives 61
    // points. Each point takes the class angle at that height, the bare digits as its label, and
    // the localized height word plus metreText as its description.
    for (int h = 0; h <= sphereSize_; ++h) {
        const QString digits = QString::number(h);
        dataset_.push_back({lpsClass_.angle(h), digits, height + QLatin1Char(' ') + metreText(digits)});
    }
}

void LpsClassTableModel::fillEarthSet()
{
    earthset_.clear();
    const QString roText = localizedString("lpsinfo.ro");
    const QString unit = localizedString("lpsinfo.roUnit");
    // The resistivities are fixed, 100 to 3000 in steps of 100, giving 30 points. They do not
    // follow the typed ro_; only the class changes the lengths.
    for (int rho = 100; rho <= 3000; rho += 100) {
        const QString digits = QString::number(rho);
        earthset_.push_back(
            {lpsClass_.earthMinLength(rho), digits, roText + QLatin1Char(' ') + digits + QLatin1Char(' ') + unit});
    }
}

// ---- texts ----

QString LpsClassTableModel::pageTitle() const
{
    return localizedString("lpsinfo.class");
}
// The keys of the two box titles ("lpsinfо.title", "lpsinfо.calc") are spelt with the Cyrillic letter
// "о" after "lpsinf", as the string tables of stored translations hold them; a Latin "o" finds no text.
QString LpsClassTableModel::classBoxTitle() const
{
    return systemLocalizedString("lpsinfо.title");
}
QString LpsClassTableModel::classPickerCaption() const
{
    return systemLocalizedString("lpsinfo.class");
}

QStringList LpsClassTableModel::classChoices() const
{
    QStringList out;
    for (const LpsLevel& level : LpsLevel::allCases())
        out << level.className();
    return out;
}

int LpsClassTableModel::classIndex() const
{
    // This is right only while raw values start at 1 and run in the order of allCases(), since the
    // view uses the result as the picker's index.
    return lpsClass_.rawValue() - 1;
}
QString LpsClassTableModel::classNameText() const
{
    return lpsClass_.className();
}

QString LpsClassTableModel::sphereCaption() const
{
    return systemLocalizedString("lpsinfo.sphere");
}
QString LpsClassTableModel::sphereText() const
{
    return QString::number(lpsClass_.sphereSize()) + QLatin1Char(' ') + meter();
}

QString LpsClassTableModel::maxRodCaption() const
{
    return systemLocalizedString("lpsinfo.maxRod");
}
QString LpsClassTableModel::maxRodText() const
{
    // Prefixing "<" to sphereText() makes the rod limit read as less than the sphere radius, with
    // the same number and unit.
    return QStringLiteral("<") + sphereText();
}

QString LpsClassTableModel::meshCaption() const
{
    return systemLocalizedString("lpsinfo.mesh");
}
QString LpsClassTableModel::meshText() const
{
    const QString side = QString::number(lpsClass_.meshSize());
    // The Cyrillic letter "х" serves as the multiplication sign of the mesh size.
    return side + QChar(0x0445) + side + QLatin1Char(' ') + meter();
}

QString LpsClassTableModel::distanceCaption() const
{
    return systemLocalizedString("lpsinfo.distanceDC");
}
QString LpsClassTableModel::distanceText() const
{
    return QString::number(lpsClass_.downDistance()) + QLatin1Char(' ') + meter();
}

QString LpsClassTableModel::currentCaption() const
{
    return systemLocalizedString("lpsinfo.current");
}
QString LpsClassTableModel::currentText() const
{
    // The class values are kiloamperes: 3 kA for class I up to 16 kA for class IV.
    return formatFixed(lpsClass_.minPeakCurrent(), 0) + QLatin1Char(' ') + systemLocalizedString("lpsinfo.currentUnit");
}

QString LpsClassTableModel::calcBoxTitle() const
{
    return systemLocalizedString("lpsinfо.calc");
}
QString LpsClassTableModel::rodHeightCaption() const
{
    return systemLocalizedString("lpsinfo.rodHeight");
}
QString LpsClassTableModel::rodHeightFieldText() const
{
    return fieldFormatter(kFieldDigits).format(rodHeight_);
}

bool LpsClassTableModel::angleApplies() const
{
    // The class data and the charts use the class's own radius, whatever calculate() last copied.
    return !(rodHeight_ > lpsClass_.sphereSize());
}

QString LpsClassTableModel::angleText() const
{
    const QString head = localizedString("lpsinfo.angleProtect") + QStringLiteral(" - ");
    // angleApplies() is checked first, so lpsClass_.angle() is only asked for heights up to the
    // radius.
    if (!angleApplies())
        return head + localizedString("lpsinfo.angleNotApplicable");
    return head + angleValueText(lpsClass_.angle(rodHeight_));
}

QString LpsClassTableModel::roCaption() const
{
    return systemLocalizedString("lpsinfo.ro");
}
QString LpsClassTableModel::roFieldText() const
{
    return fieldFormatter(kFieldDigits).format(ro_);
}

QString LpsClassTableModel::deepHCaption() const
{
    return localizedString("lpsinfo.deepH");
}
QString LpsClassTableModel::deepHText() const
{
    // Computed from the typed ro_ at each call, unlike the earth chart, whose resistivities are
    // fixed.
    return metreText(formatFixed(lpsClass_.earthMinLength(ro_), 2));
}
QString LpsClassTableModel::deepVCaption() const
{
    return localizedString("lpsinfo.deepV");
}
QString LpsClassTableModel::deepVText() const
{
    // A vertical electrode may be half as long as a horizontal one.
    return metreText(formatFixed(lpsClass_.earthMinLength(ro_) * 0.5, 2));
}

// ---- charts ----

ChartData LpsClassTableModel::angleChart() const
{
    ChartData c;
    // Copied from dataset_ as the last calculate() left it; the rod height and ro_ play no part in
    // this chart.
    c.points = dataset_;
    c.title = localizedString("lpsinfo.angleProtect");
    c.subtitle = localizedString("lpsinfo.onHeight");
    c.horizontalTitle = localizedString("lpsinfo.height");
    c.verticalTitle = localizedString("lpsinfo.angle");
    c.verticalGridLines = 7;
    c.horizontalGridLines = 7;
    c.verticalAxisLabels = 7;
    c.floor = 10;
    c.ceiling = 85;
    // The same formatter as angleText(), so the chart's values carry the ring sign too.
    c.valueFormat = angleValueText;
    return c;
}

ChartData LpsClassTableModel::earthChart() const
{
    ChartData c;
    // Copied from earthset_, so the typed ro_ is not marked on this chart.
    c.points = earthset_;
    c.title = localizedString("lpsinfo.deepGRod");
    c.subtitle = localizedString("lpsinfo.onRo");
    c.horizontalTitle = localizedString("lpsinfo.ro") + QStringLiteral(", ") + localizedString("lpsinfo.roUnit");
    c.verticalTitle = localizedString("lpsinfo.deep") + QStringLiteral(", ") + meter();
    c.verticalGridLines = 12;
    c.horizontalGridLines = 8;
    c.verticalAxisLabels = 8;
    c.floor = 0;
    c.ceiling = 80;
    // The metre symbol is appended as text, never made part of a format.
    c.valueFormat = [](double metres) { return formatFixed(metres, 2) + QLatin1Char(' ') + meter(); };
    return c;
}

} // namespace tavix
