#include "zones_lines/listEditorFrame.h"

#include "forms/columnScroll.h"
#include "forms/cutTextTips.h"
#include "forms/wrappingLabel.h"
#include "platform/localization.h"

#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace tavix {

namespace {

QWidget* panelOrEmpty(const EditorPanelFactory& make, ListEditorModel* model, const char* name)
{
    QWidget* panel = make ? make(model->document()) : nullptr;
    if (!panel)
        panel = new QWidget();
    if (panel->objectName().isEmpty())
        panel->setObjectName(QLatin1String(name));
    return panel;
}

// The usual width of the list column and of the risk panel, and the list's narrow width on a page
// too narrow for both beside the detail panel (a small screen): long names are then cut in the list
// (the name field holds them whole).
constexpr int listColumnWidth = 200;
constexpr int sidePanelWidth = 200;
constexpr int narrowListColumn = 90;
// The risk panel's narrow width: its bars shorter, its figures still whole.
constexpr int narrowSidePanel = 110;

} // namespace

TitledColumn makeTitledColumn(QWidget* owner, const QString& boxName, qreal titleScale)
{
    auto* outer = new QVBoxLayout(owner);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(owner);
    scroll->setWidgetResizable(true);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    scroll->setFrameShape(QFrame::NoFrame);
    outer->addWidget(scroll);
    auto* inner = new QWidget();
    scroll->setWidget(inner);
    TitledColumn out{};
    out.page = new QVBoxLayout(inner);
    out.box = new QGroupBox(inner);
    out.box->setObjectName(boxName);
    out.page->addWidget(out.box);
    out.page->addStretch();
    out.column = new QVBoxLayout(out.box);
    // A long name wraps onto further lines, so that the panel keeps the page's width; a word wider
    // than the panel is cut at its edge and reads whole in the tooltip (and in the name field).
    out.title = new WrappingLabel(QString(), out.box);
    QFont large = out.title->font();
    large.setPointSizeF(large.pointSizeF() * titleScale);
    large.setBold(true);
    out.title->setFont(large);
    showCutTextInToolTip(out.title);
    out.column->addWidget(out.title);
    return out;
}

void showName(QLineEdit* field, const QString& text)
{
    if (field->text() != text) {
        const QSignalBlocker block(field);
        field->setText(text);
    }
}

ListEditorFrame::ListEditorFrame(ListEditorModel* model, const QString& headerKey, const QString& addTooltipKey,
                                 const QString& removeTooltipKey, QWidget* middle, const EditorPanels& panels,
                                 QWidget* parent)
    : QWidget(parent)
    , model_(model)
    , middle_(middle)
{
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);

    lockNote_ = new WrappingLabel(QString(), this);
    lockNote_->setObjectName(QStringLiteral("lockNote"));
    lockNote_->setTextFormat(Qt::PlainText);
    lockNote_->setContentsMargins(6, 4, 6, 4);
    page->addWidget(lockNote_);

    auto* columns = new QHBoxLayout();
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(0);
    page->addLayout(columns, 1);

    auto* listColumn = new QWidget(this);
    listColumn_ = listColumn;
    listColumn->setObjectName(QStringLiteral("listColumn"));
    listColumn->setMaximumWidth(listColumnWidth);
    auto* listLayout = new QVBoxLayout(listColumn);
    listLayout->setContentsMargins(0, 0, 0, 0);
    // Wraps where the column gives way.
    header_ = new WrappingLabel(localizedString(headerKey), listColumn);
    header_->setContentsMargins(6, 6, 6, 2);
    QFont bold = header_->font();
    bold.setBold(true);
    header_->setFont(bold);
    list_ = new QListWidget(listColumn);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    listLayout->addWidget(header_);
    listLayout->addWidget(list_, 1);
    auto* buttons = new QHBoxLayout();
    buttons->setContentsMargins(5, 5, 5, 5);
    add_ = new QToolButton(listColumn);
    add_->setText(QStringLiteral("+"));
    add_->setIcon(QIcon::fromTheme(QStringLiteral("list-add")));
    add_->setToolTip(systemLocalizedString(addTooltipKey));
    remove_ = new QToolButton(listColumn);
    remove_->setText(QString(QChar(0x2212)));
    remove_->setIcon(QIcon::fromTheme(QStringLiteral("list-remove")));
    remove_->setToolTip(systemLocalizedString(removeTooltipKey));
    buttons->addWidget(add_);
    buttons->addWidget(remove_);
    buttons->addStretch();
    listLayout->addLayout(buttons);

    middle_->setParent(this);
    side_ = panelOrEmpty(panels.sidePanel, model, "riskSidePanel");
    side_->setFixedWidth(sidePanelWidth);
    // The risk panel holds a row a case and risk: with five cases it was taller than a screen of
    // 600 px, and the window grew past its edge. It scrolls where the page is lower.
    sideScroll_ = new ColumnScroll(side_, this);
    sideScroll_->setContentWidth(sidePanelWidth);
    columns->addWidget(listColumn);
    columns->addWidget(middle_, 1);
    columns->addWidget(sideScroll_);

    divider_ = new QFrame(this);
    divider_->setFrameShape(QFrame::HLine);
    divider_->setFrameShadow(QFrame::Sunken);
    analysis_ = panelOrEmpty(panels.analysisPanel, model, "caseAnalysisPanel");
    analysis_->setParent(this);
    analysis_->setFixedHeight(100);
    page->addWidget(divider_);
    page->addWidget(analysis_);

    // The detail panel's content may come to need another width (another zone's tabs, a wrapped
    // name): the widths are shared anew.
    if (auto* scroll = middle_->findChild<QScrollArea*>(); scroll && scroll->widget())
        scroll->widget()->installEventFilter(this);

    connect(list_, &QListWidget::currentRowChanged, model_, [this](int row) {
        if (row >= 0)
            model_->select(row);
    });
    connect(add_, &QToolButton::clicked, model_, &ListEditorModel::requestAdd);
    connect(remove_, &QToolButton::clicked, model_, &ListEditorModel::requestRemove);
    connect(model_, &ListEditorModel::changed, this, &ListEditorFrame::refresh);
    refresh();
}

void ListEditorFrame::refresh()
{
    {
        const QSignalBlocker block(list_);
        const QStringList names = model_->rowNames();
        while (list_->count() > names.size())
            delete list_->takeItem(list_->count() - 1);
        for (int i = 0; i < names.size(); ++i) {
            if (i < list_->count()) {
                if (list_->item(i)->text() != names[i])
                    list_->item(i)->setText(names[i]);
            } else {
                list_->addItem(names[i]);
            }
        }
        const std::optional<int> row = model_->selectedRow();
        list_->setCurrentRow(row.value_or(-1));
        if (!row)
            list_->clearSelection();
    }
    add_->setEnabled(model_->canAdd());
    remove_->setEnabled(model_->canRemove());
    const QString note = model_->lockNote();
    lockNote_->setText(note);
    lockNote_->setVisible(!note.isEmpty());
    const bool analysis = model_->showsAnalysis();
    divider_->setVisible(analysis);
    analysis_->setVisible(analysis);
}

void ListEditorFrame::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    model_->appear();
    shareTheWidth();
}

void ListEditorFrame::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    shareTheWidth();
}

bool ListEditorFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::LayoutRequest)
        shareTheWidth();
    return QWidget::eventFilter(watched, event);
}

int ListEditorFrame::middleNeeds() const
{
    const auto* scroll = middle_->findChild<QScrollArea*>();
    if (!scroll || !scroll->widget())
        return middle_->minimumSizeHint().width();
    return scroll->widget()->minimumSizeHint().width() + scroll->verticalScrollBar()->sizeHint().width()
           + 2 * scroll->frameWidth();
}

void ListEditorFrame::shareTheWidth()
{
    const bool roomy = listColumnWidth + sideScroll_->widthFor(sidePanelWidth) + middleNeeds() <= width();
    const int side = roomy ? sidePanelWidth : narrowSidePanel;
    // The list's header wraps, a word to a line at the most.
    int header = 0;
    for (const QString& word : header_->text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
        header = std::max(header, header_->fontMetrics().horizontalAdvance(word));
    const QMargins margins = header_->contentsMargins();
    const int narrowList = std::max(narrowListColumn, header + margins.left() + margins.right());
    const int list = roomy ? listColumnWidth : narrowList;
    sideScroll_->setContentWidth(side);
    if (listColumn_->maximumWidth() != list)
        listColumn_->setMaximumWidth(list);
}

} // namespace tavix
