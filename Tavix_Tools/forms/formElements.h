#pragma once
// The reusable controls of the risk pages: the symbol of a parameter, the help mark, the choice
// picker, the number and text fields, the case selector and the structure dimension panel. Each is
// a thin widget over its view-model: it builds its children once, fills them in
// refresh() with signals blocked, and hands every user edit to the model.

#include "forms/casePanelModel.h"
#include "forms/numberFieldModel.h"
#include "forms/numberLineEdit.h"
#include "forms/pickerModel.h"
#include "forms/textFieldModel.h"
#include "forms/textParamModel.h"

#include <QGroupBox>
#include <QWidget>
#include <functional>

class QAbstractButton;
class QButtonGroup;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QStackedWidget;
class QToolButton;

namespace tavix {

// A parameter symbol: a head in the surrounding font and a small lowered subscript. Shows nothing
// and takes no space for an empty symbol or the style -1. The inputs are held: the view keeps
// showing what it was made with.
class FormattedSymbolView : public QWidget {
    Q_OBJECT
public:
    FormattedSymbolView(const QString& symbol, int symbolStyle, const QString& prefix = {},
                        const QString& suffix = {}, QWidget* parent = nullptr);

    bool hasContent() const { return hasContent_; }
    QString headText() const;
    QString subscriptText() const;
    QLabel* subscriptLabel() const { return tail_; }

private:
    bool hasContent_ = false;
    QLabel* head_ = nullptr;
    QLabel* tail_ = nullptr;
};

// A caption and a question-mark symbol whose tooltip explains it.
class HelpText : public QWidget {
    Q_OBJECT
public:
    HelpText(const QString& text, const QString& helpText, QWidget* parent = nullptr);
    void setTexts(const QString& text, const QString& helpText);

    QLabel* captionLabel() const { return caption_; }
    QLabel* markLabel() const { return mark_; }

private:
    QLabel* caption_;
    QLabel* mark_;
};

// The label line of a parameter control: title, and unless the catalogue hides the symbol, two
// blanks and the symbol (and for a picker "=" and the value).
class ParamLabelLine : public QWidget {
    Q_OBJECT
public:
    ParamLabelLine(const QString& symbol, int symbolStyle, bool withValue, QWidget* parent = nullptr);
    void fill(const QString& title, bool showsSymbol, const QString& value = {});

    QLabel* titleLabel() const { return title_; }
    QLabel* valueLabel() const { return value_; }
    FormattedSymbolView* symbolView() const { return symbol_; }
    // The line as read: title, then "  ", symbol, "=" and value where shown.
    QString shownText() const;

private:
    QLabel* title_;
    QLabel* blanks_;
    FormattedSymbolView* symbol_;
    QLabel* equals_ = nullptr;
    QLabel* value_ = nullptr;
};

// The choice picker of a parameter.
class FormPickerView : public QWidget {
    Q_OBJECT
public:
    FormPickerView(DocumentController& document, ParamBinding param, CaseAccessor rsk, bool disabled = false,
                   const QString& customLabel = {}, QWidget* parent = nullptr);

    PickerModel* model() const { return model_; }
    ParamLabelLine* labelLine() const { return line_; }
    QComboBox* picker() const { return picker_; }
    void refresh();

protected:
    void showEvent(QShowEvent* event) override;

private:
    PickerModel* model_;
    ParamLabelLine* line_;
    QComboBox* picker_;
};

// The number field of a parameter. The label line and the field lie one below the other, or side
// by side in a row of fields.
class FormDoubleParam : public QWidget {
    Q_OBJECT
public:
    FormDoubleParam(DocumentController& document, const QString& label, ParamBinding param, CaseAccessor rsk,
                    int digits = 3, bool disabled = false, Qt::Orientation orientation = Qt::Vertical,
                    QWidget* parent = nullptr);

    NumberFieldModel* model() const { return model_; }
    ParamLabelLine* labelLine() const { return line_; }
    NumberLineEdit* field() const { return field_; }
    void refresh();

private:
    NumberFieldModel* model_;
    ParamLabelLine* line_;
    NumberLineEdit* field_;
};

// A labelled text field bound to a text of an owner.
class FormTextField : public QWidget {
    Q_OBJECT
public:
    FormTextField(DocumentController& document, const QString& label, TextBinding field, CaseAccessor rsk,
                  bool disabled = false, QWidget* parent = nullptr);

    TextFieldModel* model() const { return model_; }
    QLineEdit* field() const { return field_; }
    void refresh();

private:
    TextFieldModel* model_;
    QLabel* label_;
    QLineEdit* field_;
};

// A labelled text field bound to the free text of a parameter.
class FormTextParam : public QWidget {
    Q_OBJECT
public:
    FormTextParam(DocumentController& document, const QString& label, ParamBinding param, CaseAccessor rsk,
                  bool disabled = false, QWidget* parent = nullptr);

    TextParamModel* model() const { return model_; }
    ParamLabelLine* labelLine() const { return line_; }
    QLineEdit* field() const { return field_; }
    void refresh();

private:
    TextParamModel* model_;
    ParamLabelLine* line_;
    QLineEdit* field_;
};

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
