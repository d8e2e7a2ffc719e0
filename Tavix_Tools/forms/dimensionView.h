#pragma once
// The structure dimension panel: configuration buttons, the dimension fields, the typed areas and
// the model page that computes Ad and Am from the building model.

#include "forms/dimensionPanelModel.h"
#include "forms/formDoubleParam.h"

#include <QGroupBox>
#include <functional>

class QBoxLayout;
class QLabel;
class QPushButton;
class QSlider;
class QStackedLayout;
class QToolButton;

namespace tavix {

// The structure dimension panel.
class DimensionView : public QGroupBox {
    Q_OBJECT
public:
    // Shows a modal message (title, text) and returns once the user has dismissed it.
    using Alert = std::function<void(const QString& title, const QString& text)>;

    DimensionView(DocumentController& document, const QString& labelKey, bool noBuildingChoice, CaseAccessor rsk,
                  BuildingAccessor building, DimensionBindings bindings, QWidget* parent = nullptr);

    DimensionPanelModel* model() const { return model_; }
    // Tests answer the alerts themselves; the default shows a warning box.
    void setAlert(Alert alert) { alert_ = std::move(alert); }

    QList<QToolButton*> configButtons() const { return buttons_; }
    QLabel* pageTitleLabel() const { return pageTitle_; }
    QList<FormDoubleParam*> visibleFields() const;
    QLabel* helpLabel() const { return help_; }
    QSlider* precisionSlider() const { return slider_; }
    QPushButton* computeButton() const { return compute_; }
    QLabel* resultAdLabel() const { return resultAd_; }
    QLabel* resultAmLabel() const { return resultAm_; }
    void refresh();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void computePressed();
    // The length, width and height stand side by side where each field keeps the room for a value
    // of some six figures beside its whole title, else one below the other (a small screen).
    void arrangeDimensions();
    // Marks the button of the configuration in force, and only it.
    void showChoice();
    QWidget* fieldsPage(const QList<FormDoubleParam*>& fields, Qt::Orientation rowOrColumn);
    QWidget* modelPage();

    DimensionPanelModel* model_;
    Alert alert_;
    QList<QToolButton*> buttons_;
    QLabel* pageTitle_;
    QWidget* pages_;
    QStackedLayout* stack_;
    QWidget* emptyPage_;
    QWidget* flatPage_;
    QBoxLayout* flatRow_ = nullptr;
    QWidget* complexPage_;
    QWidget* modelPage_;
    QList<FormDoubleParam*> flatFields_;
    QList<FormDoubleParam*> complexFields_;
    QWidget* computation_ = nullptr;
    QLabel* help_ = nullptr;
    QLabel* precisionLabel_ = nullptr;
    QLabel* precisionBad_ = nullptr;
    QLabel* precisionGood_ = nullptr;
    QSlider* slider_ = nullptr;
    QPushButton* compute_ = nullptr;
    QLabel* resultAd_ = nullptr;
    QLabel* resultAm_ = nullptr;
};

} // namespace tavix
