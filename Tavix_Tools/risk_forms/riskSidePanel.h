#pragma once
// The risk side panel: a read-only column of risk bars, one per case and loss type, drawn from
// its view-model. A change of a risk moves the filled part of its bar linearly to the new width.
// Under the bars a line names the emptied inputs the risks took a fallback for.

#include "risk_forms/riskSidePanelModel.h"

#include <QHash>
#include <QWidget>

class QLabel;
class QVariantAnimation;

namespace tavix {

class RiskSidePanel : public QWidget {
    Q_OBJECT
public:
    explicit RiskSidePanel(DocumentController& document, QWidget* parent = nullptr);

    RiskSidePanelModel* model() const { return model_; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Where a bar area lies: group 0..3 (L1..L4), bar = case position, the tolerable row or the
    // risk row. Empty when there is no such row.
    QRect barArea(int group, int bar, bool tolerableRow) const;
    // The filled part of a bar area as drawn now (0..1).
    double shownFraction(int group, int bar, bool tolerableRow) const;
    bool animating() const;
    // What the bars are drawn for now: the values the filled parts move to and the percentages.
    const std::vector<RiskBarGroup>& shownGroups() const { return groups_; }
    // The line under the bars; hidden while no input is emptied.
    QLabel* emptiedInputsNote() const { return note_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Row {
        int group;
        int bar;
        bool tolerable;
        int y;
    };
    void refresh();
    std::vector<Row> rows() const;
    int contentHeight() const;
    void fillNote();
    int noteHeight(int panelWidth) const;
    // The width at which the size hints measure the note.
    int hintWidth() const;
    void placeNote();
    QString key(int group, int bar, bool tolerableRow) const;
    double target(int group, int bar, bool tolerableRow) const;

    RiskSidePanelModel* model_;
    std::vector<RiskBarGroup> groups_;
    // The filled parts at the start of the running move, by bar; the targets are in groups_.
    QHash<QString, double> from_;
    QVariantAnimation* animation_;
    QLabel* note_;
};

} // namespace tavix
