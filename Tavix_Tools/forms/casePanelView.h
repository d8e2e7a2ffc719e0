#pragma once
// The case selector at the top of the risk pages: a thin widget over CasePanelModel, like every
// form control. It builds its children once, fills them in refresh() with signals blocked, and
// hands every user edit to the model.

#include "forms/casePanelModel.h"

#include <QGroupBox>
#include <QList>
#include <QWidget>

class QAbstractButton;
class QButtonGroup;
class QHBoxLayout;

namespace tavix {

// The case selector: a titled box with one segment per case.
class CasePanelView : public QWidget {
    Q_OBJECT
public:
    explicit CasePanelView(DocumentController& document, QWidget* parent = nullptr);

    CasePanelModel* model() const { return model_; }
    QGroupBox* box() const { return box_; }
    QList<QAbstractButton*> segments() const;
    void refresh();

private:
    CasePanelModel* model_;
    QGroupBox* box_;
    QHBoxLayout* segmentRow_;
    QButtonGroup* group_;
};

} // namespace tavix
