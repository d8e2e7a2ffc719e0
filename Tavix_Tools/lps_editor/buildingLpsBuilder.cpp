#include "lps_editor/buildingLpsBuilder.h"

#include "building_editor/blockPropertiesView.h"
#include "building_editor/buildingView.h"
#include "building_model/buildingObject.h"
#include "forms/wheelGuard.h"
#include "lps_editor/buildingLpsViewController.h"
#include "platform/localization.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QScrollArea>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSplitter>
#include <QVBoxLayout>

namespace tavix {

namespace {

std::optional<int> rowOf(const QListWidget* list)
{
    const auto selected = list->selectedItems();
    if (selected.isEmpty())
        return std::nullopt;
    return list->row(selected.front());
}

// A row that draws a line across the list; it cannot be chosen, so it carries no selection value.
void appendDivider(QListWidget* list)
{
    auto* item = new QListWidgetItem(list);
    item->setFlags(Qt::NoItemFlags);
    auto* line = new QFrame;
    line->setObjectName(QStringLiteral("listDivider"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    item->setSizeHint(QSize(0, line->sizeHint().height() + 6));
    list->setItemWidget(item, line);
}

// Fills a list with the given rows (and, asked for, a divider row after them) and selects one of
// them; keeps the items when only the selection differs, so that a refresh does not reset the
// list's scrolling.
void fillList(QListWidget* list, const QStringList& rows, std::optional<int> chosen, bool divider = false)
{
    const QSignalBlocker blocker(list);
    bool same = list->count() == rows.size() + (divider ? 1 : 0);
    for (int i = 0; same && i < rows.size(); ++i)
        same = list->item(i)->text() == rows[i];
    if (!same) {
        list->clear();
        list->addItems(rows);
        if (divider)
            appendDivider(list);
    }
    list->clearSelection();
    if (chosen) {
        list->setCurrentRow(*chosen, QItemSelectionModel::ClearAndSelect);
    } else {
        list->setCurrentRow(-1, QItemSelectionModel::Clear);
    }
}

} // namespace

BuildingLpsBuilder::BuildingLpsBuilder(DocumentController& document, BuildingLpsControlData* selection, QWidget* parent)
    : QWidget(parent)
    , model_(new LpsEditorModel(document, selection, this))
{
    setObjectName(QStringLiteral("lpsEditor"));
    BuildingLpsControlData& state = model_->selection();

    // Left column: the class and the blocks over the properties of a block.
    // The width goes on a frame around the splitter: a splitter sets its own size limits from its
    // parts.
    auto* leftColumn = new QWidget;
    leftColumn->setObjectName(QStringLiteral("lpsLeftColumn"));
    leftColumn->setMinimumWidth(190);
    leftColumn->setMaximumWidth(220);
    auto* leftLayout = new QVBoxLayout(leftColumn);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    auto* left = new QSplitter(Qt::Vertical);
    left->setChildrenCollapsible(false);
    leftLayout->addWidget(left);
    auto* upper = new QWidget;
    auto* upperLayout = new QVBoxLayout(upper);
    upperLayout->setContentsMargins(0, 0, 0, 0);
    upperLayout->addWidget(new QLabel(systemLocalizedString("lpsinfo.class")));
    classPicker_ = new QComboBox;
    classPicker_->setObjectName(QStringLiteral("lpsClassPicker"));
    classPicker_->addItems(LpsEditorModel::classChoices());
    takeWheelOnlyWithFocus(classPicker_);
    upperLayout->addWidget(classPicker_);
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    upperLayout->addWidget(line);
    blocks_ = new QListWidget;
    blocks_->setObjectName(QStringLiteral("lpsBlockList"));
    blocks_->setFrameShape(QFrame::NoFrame);
    blocks_->setSelectionMode(QAbstractItemView::SingleSelection);
    upperLayout->addWidget(blocks_, 1);
    left->addWidget(upper);
    propertiesScroll_ = new QScrollArea;
    propertiesScroll_->setWidgetResizable(true);
    // The panel is wider than the column: it scrolls sideways rather than being cut off.
    propertiesScroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    left->addWidget(propertiesScroll_);

    // Right column. Each 3D view follows the building and the state by itself: the LPS view shows
    // the chosen block, the building editor's view every block. The LPS view is made last, so its
    // controller is the one the state holds as registered.
    auto* right = new QSplitter(Qt::Vertical);
    right->setChildrenCollapsible(false);
    BuildingObject& building = model_->building();
    buildingView_ = new BuildingView(document, state);
    lpsView_ = new BuildingView(document, state, nullptr, new BuildingLpsViewController(building, state));
    lpsView_->setObjectName(QStringLiteral("buildingLpsView"));

    auto* top = new QWidget;
    auto* stack = new QGridLayout(top);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->addWidget(lpsView_, 0, 0);
    elementPanel_ = new QFrame;
    elementPanel_->setObjectName(QStringLiteral("lpsElementPanel"));
    elementPanel_->setAttribute(Qt::WA_StyledBackground);
    elementPanel_->setStyleSheet(QStringLiteral("#lpsElementPanel { background-color: rgba(128, 128, 128, 128); }"));
    auto* panelLayout = new QHBoxLayout(elementPanel_);
    panelLayout->setContentsMargins(10, 5, 5, 5);
    elements_ = new QListWidget;
    elements_->setObjectName(QStringLiteral("lpsElementList"));
    elements_->setFixedWidth(150);
    elements_->setFrameShape(QFrame::NoFrame);
    elements_->setSelectionMode(QAbstractItemView::SingleSelection);
    // White names on the list's own darkened, see-through ground.
    elements_->setStyleSheet(QStringLiteral("QListWidget { background-color: rgba(0, 0, 0, 60); color: white; }"));
    panelLayout->addWidget(elements_);
    stack->addWidget(elementPanel_, 0, 0, Qt::AlignTop | Qt::AlignLeft);
    right->addWidget(top);
    right->addWidget(buildingView_);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(leftColumn);
    layout->addWidget(right, 1);

    connect(classPicker_, &QComboBox::activated, model_, &LpsEditorModel::chooseLpsClassRow);
    connect(blocks_, &QListWidget::itemSelectionChanged, model_, [this] { model_->chooseBlockRow(rowOf(blocks_)); });
    connect(elements_, &QListWidget::itemSelectionChanged, model_,
            [this] { model_->chooseElementRow(rowOf(elements_)); });
    connect(model_, &LpsEditorModel::changed, this, &BuildingLpsBuilder::refresh);
    refresh();
}

void BuildingLpsBuilder::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Every time the page comes on screen (not when the window comes back from being minimised)
    // the structure is bound to the building anew.
    if (!event->spontaneous())
        model_->appear();
}

void BuildingLpsBuilder::refresh()
{
    {
        const QSignalBlocker blocker(classPicker_);
        classPicker_->setCurrentIndex(model_->lpsClassRow());
    }
    fillList(blocks_, model_->blockRows(), model_->chosenBlockRow(), true);
    fillList(elements_, model_->elementRows(), model_->chosenElementRow());
    refreshProperties();
}

void BuildingLpsBuilder::refreshProperties()
{
    const auto block = model_->propertiesBlock();
    if (!block) {
        // A building without blocks has no properties to show; the panel says so.
        if (!noBlock_) {
            noBlock_ = new QLabel(localizedString("lpseditor.noBlock"));
            noBlock_->setObjectName(QStringLiteral("lpsNoBlock"));
            noBlock_->setWordWrap(true);
            noBlock_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
            propertiesScroll_->setWidget(noBlock_);
            properties_ = nullptr;
        }
        return;
    }
    if (!properties_) {
        properties_ = new BlockPropertiesView(model_->document(), block, model_->selection(), true);
        propertiesScroll_->setWidget(properties_);
        noBlock_ = nullptr;
    } else if (properties_->model()->block() != block) {
        properties_->setBlock(block);
    }
}

} // namespace tavix
