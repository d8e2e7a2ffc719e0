#pragma once
// The view-model of the LPS class reference page: the chosen class, the rod height and soil
// resistivity that the user types, every text the page shows and the data of its two charts.
// Nothing of it reaches the project document; a new page starts afresh.

#include "lps_classes/chartData.h"
#include "tool_parts/lpsLevel.h"

#include "platform/quantity.h"

#include <QObject>
#include <QStringList>
#include <vector>

namespace tavix {

class LpsClassTableModel : public QObject {
    Q_OBJECT
public:
    explicit LpsClassTableModel(QObject* parent = nullptr);

    // ---- state ----
    LpsLevel lpsClass() const { return lpsClass_; }
    // Upper end of the heights of the angle chart: the sphere radius of the class, as copied by
    // the last calculate().
    int sphereSize() const { return sphereSize_; }
    double rodHeight() const { return rodHeight_; }
    double ro() const { return ro_; }
    const std::vector<ChartPoint>& dataset() const { return dataset_; }
    const std::vector<ChartPoint>& earthset() const { return earthset_; }

    // ---- actions ----
    // A new class recalculates the page; the class already chosen changes nothing.
    void setLpsClass(LpsLevel level);
    // The entry at `index` of classChoices(); an index outside them is ignored.
    void chooseClass(int index);
    void setRodHeight(double metres);
    void setRo(double ohmMetres);
    // The user left `text` in a number field: a number the field's formatter reads is taken,
    // unless it is below zero or beyond the largest length or soil resistivity;
    // anything else (empty text included) keeps the value, the field shows it again and the reason
    // is returned for the field to show.
    std::optional<QString> enterRodHeight(const QString& text);
    std::optional<QString> enterRo(const QString& text);
    // The page's title came on screen.
    void titleShown() { calculate(); }

    // Copies the sphere radius of the class, then rebuilds both charts.
    void calculate();
    void fillDataSet();
    void fillEarthSet();

    // ---- texts ----
    QString pageTitle() const;
    QString classBoxTitle() const;
    QString classPickerCaption() const;
    QStringList classChoices() const;
    int classIndex() const;
    QString classNameText() const;
    QString sphereCaption() const;
    QString sphereText() const;
    QString maxRodCaption() const;
    QString maxRodText() const;
    QString meshCaption() const;
    QString meshText() const;
    QString distanceCaption() const;
    QString distanceText() const;
    QString currentCaption() const;
    QString currentText() const;

    QString calcBoxTitle() const;
    QString rodHeightCaption() const;
    QString rodHeightFieldText() const;
    // The protection angle for the typed rod height. The angle method covers rods up to the
    // sphere radius only; for a taller rod the text says so instead of giving a number.
    QString angleText() const;
    bool angleApplies() const;
    QString roCaption() const;
    QString roFieldText() const;
    QString deepHCaption() const;
    QString deepHText() const;
    QString deepVCaption() const;
    QString deepVText() const;

    // ---- charts ----
    ChartData angleChart() const;
    ChartData earthChart() const;

signals:
    void changed();

private:
    std::optional<QString> enter(const QString& text, double& field, Quantity quantity);

    LpsLevel lpsClass_ = LpsLevel::LPS4;
    int sphereSize_ = 60;
    double rodHeight_ = 5;
    double ro_ = 1100;
    std::vector<ChartPoint> dataset_;
    std::vector<ChartPoint> earthset_;
};

// The text of a length: the number, then the metre symbol with no blank ("5.00м").
QString metreText(const QString& number);

} // namespace tavix
