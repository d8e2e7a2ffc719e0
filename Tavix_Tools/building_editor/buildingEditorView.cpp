/*
 * Assembles the building editor page and keeps its widgets in step with BuildingEditorModel. List
 * clicks, button presses and the Ad switch call into the model; the model's changed() runs
 * refresh(), which rewrites the list, the note, the remove button, the switch and the property
 * panel from it. refresh() blocks the list's and switch's signals while writing them, so its own
 * updates never loop back as new selections or toggles. The canvas and 3D view share the same
 * editor state and redraw by themselves.
 */
#include "building_editor/buildingEditorView.h"

#include "document/documentController.h"
#include "forms/filePanel.h"
#include "forms/images.h"
#include "building_editor/blockPropertiesView.h"
#include "building_editor/buildingCanvasView.h"
#include "building_editor/buildingView.h"
#include "building_model/buildingObject.h"
#include "platform/localization.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace tavix {

namespace {

// The panel of the building file operations: building files only.
QString chooseBuildingFile(QWidget* parent, QFileDialog::AcceptMode mode)
{
    // An empty string means the panel was cancelled; callers test isEmpty() before acting.
    return chooseFile(parent, mode, QStringLiteral("lpsb"), QStringLiteral("buildingFileDialog")).value_or(QString());
}

QToolButton* iconButton(const QString& name, const QString& image, const QString& help)
{
    auto* b = new QToolButton;
    b->setObjectName(name);
    b->setIcon(imageIcon(image));
    b->setIconSize(QSize(20, 20));
    b->setAutoRaise(true);
    b->setToolTip(help);
    return b;
}

} // namespace

BuildingEditorView::BuildingEditorView(DocumentController& document, BuildingBlockControlData* selection,
                                       QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("buildingEditor"));
    // Without a shared state the page makes one parented to itself, so it is deleted with the
    // page.
    if (!selection)
        selection = new BuildingBlockControlData(this);
    model_ = new BuildingEditorModel(document, *selection, this);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    split_ = new QSplitter(Qt::Horizontal);
    auto* split = split_;
    layout->addWidget(split);

    // Left: the block list over the property panel.
    auto* left = new QSplitter(Qt::Vertical);
    // The list column stays 200 to 300 wide; refresh() may raise its minimum within that range for
    // the property fields.
    left->setMinimumWidth(200);
    left->setMaximumWidth(300);
    auto* listPane = new QWidget;
    auto* listLayout = new QVBoxLayout(listPane);
    listLayout->setContentsMargins(0, 0, 0, 0);
    list_ = new QListWidget;
    list_->setObjectName(QStringLiteral("blockList"));
    listLayout->addWidget(list_);
    leftOut_ = new QLabel;
    leftOut_->setObjectName(QStringLiteral("blocksLeftOut"));
    leftOut_->setWordWrap(true);
    leftOut_->setTextFormat(Qt::PlainText);
    leftOut_->hide();
    listLayout->addWidget(leftOut_);
    auto* buttons = new QHBoxLayout;
    addRect_ = iconButton(QStringLiteral("addRectBlock"), QStringLiteral("cube"),
                          systemLocalizedString("buildingEditor.addRectBlock"));
    addRound_ = iconButton(QStringLiteral("addRoundBlock"), QStringLiteral("cylinder"),
                           systemLocalizedString("buildingEditor.addRoundBlock"));
    remove_ = iconButton(QStringLiteral("removeBlock"), QStringLiteral("trash"),
                         systemLocalizedString("buildingEditor.removeBlock"));
    buttons->addStretch(1);
    buttons->addWidget(addRect_);
    buttons->addWidget(addRound_);
    buttons->addWidget(remove_);
    buttons->addStretch(1);
    listLayout->addLayout(buttons);
    left->addWidget(listPane);
    propertiesScroll_ = new QScrollArea;
    propertiesScroll_->setWidgetResizable(true);
    left->addWidget(propertiesScroll_);
    // When space is shared out, the list gets a quarter of the column's height and the property
    // panel three quarters.
    left->setStretchFactor(0, 1);
    left->setStretchFactor(1, 3);
    split->addWidget(left);

    // Right: the plan with the Ad switch in its top-left corner, over the 3D view.
    right_ = new QSplitter(Qt::Vertical);
    auto* right = right_;
    canvas_ = new BuildingCanvasView(document, *selection);
    // The Ad box is laid out inside the canvas itself, so it sits over the plan's top-left corner
    // instead of taking room beside it.
    auto* canvasLayout = new QVBoxLayout(canvas_);
    canvasLayout->setContentsMargins(0, 0, 0, 0);
    auto* adBox = new QWidget;
    adBox->setObjectName(QStringLiteral("adBox"));
    adBox->setAutoFillBackground(true);
    QPalette pal = adBox->palette();
    // Half-transparent grey, so the plan shows through the box.
    pal.setColor(QPalette::Window, QColor::fromRgbF(0.5f, 0.5f, 0.5f, 0.5f));
    adBox->setPalette(pal);
    auto* adLayout = new QHBoxLayout(adBox);
    adLayout->setContentsMargins(10, 5, 5, 5);
    showAd_ = new QCheckBox(systemLocalizedString("buildingEditor.showAd"));
    showAd_->setObjectName(QStringLiteral("showAd"));
    adLayout->addWidget(showAd_);
    canvasLayout->addWidget(adBox, 0, Qt::AlignLeft | Qt::AlignTop);
    canvasLayout->addStretch(1);
    right->addWidget(canvas_);
    view3d_ = new BuildingView(document, *selection);
    right->addWidget(view3d_);
    right->setStretchFactor(0, 1);
    right->setStretchFactor(1, 1);
    split->addWidget(right);
    split->setStretchFactor(0, 0);
    split->setStretchFactor(1, 1);
    // The list column and both right panes cannot be dragged shut.
    split->setCollapsible(0, false);
    right->setCollapsible(0, false);
    right->setCollapsible(1, false);

    // The selection is the list's selected row, not its current row: the list makes its first row
    // current when it takes the keyboard focus, which must not select a block.
    connect(list_, &QListWidget::itemSelectionChanged, model_, [this] {
        const auto items = list_->selectedItems();
        // A non-empty selection is taken by its first item's row; an empty one clears the model's
        // selection.
        model_->select(items.isEmpty() ? std::nullopt : std::optional<int>(list_->row(items.front())));
    });
    connect(addRect_, &QToolButton::clicked, model_, &BuildingEditorModel::addRectBlock);
    connect(addRound_, &QToolButton::clicked, model_, &BuildingEditorModel::addRoundBlock);
    connect(remove_, &QToolButton::clicked, model_, &BuildingEditorModel::removeSelected);
    connect(showAd_, &QCheckBox::toggled, model_, &BuildingEditorModel::setShowAd);
    connect(model_, &BuildingEditorModel::changed, this, &BuildingEditorView::refresh);
    refresh();
}

void BuildingEditorView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The splitters share out the first real size: the list column 250 points (of 200 to 300),
    // the plan and the 3D view half the height each. Later the user's dragging holds.
    if (!sized_ && width() > 400 && height() > 200) {
        sized_ = true;
        split_->setSizes({250, width() - 250});
        right_->setSizes({height() / 2, height() - height() / 2});
    }
}

void BuildingEditorView::refresh()
{
    const QString note = model_->leftOutNote();
    leftOut_->setText(note);
    leftOut_->setVisible(!note.isEmpty());

    {
        // The blocker keeps these writes from firing itemSelectionChanged, which would call
        // select() and change the state while it is being shown.
        const QSignalBlocker block(list_);
        const std::vector<QString> rows = model_->rows();
        // Items are reused in place: surplus rows are deleted from the end, existing ones are
        // retitled only when the name differs, and missing ones are appended.
        while (list_->count() > int(rows.size()))
            delete list_->takeItem(list_->count() - 1);
        for (int i = 0; i < int(rows.size()); ++i) {
            if (i < list_->count()) {
                if (list_->item(i)->text() != rows[std::size_t(i)])
                    list_->item(i)->setText(rows[std::size_t(i)]);
            } else {
                list_->addItem(rows[std::size_t(i)]);
            }
        }
        const auto selected = model_->selectedRow();
        if (selected) {
            list_->setCurrentRow(*selected);
        } else {
            // Both the current row and the selection are cleared, so no row looks highlighted.
            list_->setCurrentRow(-1);
            list_->clearSelection();
        }
    }
    remove_->setEnabled(model_->canRemove());
    {
        const QSignalBlocker block(showAd_);
        // Blocked so that mirroring the state does not call setShowAd() back.
        showAd_->setChecked(model_->showAd());
    }
    const auto block = model_->shownBlock();
    if (!block) {
        // A building without blocks (only a file brings one): there is nothing to edit.
        if (properties_) {
            // takeWidget() hands the panel back without deleting it; deleteLater() then disposes
            // of it once control returns to the event loop.
            propertiesScroll_->takeWidget();
            properties_->deleteLater();
            properties_ = nullptr;
        }
    } else if (!properties_) {
        // The panel is made once; later changes of the shown block retarget it with setBlock()
        // instead of remaking it.
        properties_ = new BlockPropertiesView(model_->document(), block, model_->state());
        propertiesScroll_->setWidget(properties_);
        // The block's fields keep the width they need: the column widens for them, up to its
        // widest, and beyond that its properties scroll sideways where the user sees it.
        const int needed = properties_->minimumSizeHint().width()
                           + propertiesScroll_->verticalScrollBar()->sizeHint().width()
                           + 2 * propertiesScroll_->frameWidth();
        QWidget* column = propertiesScroll_->parentWidget();
        // The clamp keeps the new minimum within the column's range: with the column at 200 to
        // 300, a need of 240 gives 240, one of 340 gives 300 and the fields scroll sideways, one
        // of 150 gives 200.
        column->setMinimumWidth(std::clamp(needed, column->minimumWidth(), column->maximumWidth()));
    } else if (properties_->model()->block() != block) {
        // Only a different block is passed on, so a refresh that keeps the same block leaves the
        // panel as it is.
        properties_->setBlock(block);
    }
}

void BuildingEditorView::saveBuilding()
{
    const QString path = chooseBuildingFile(this, QFileDialog::AcceptSave);
    // A cancelled panel gives an empty path, and nothing is written.
    if (!path.isEmpty())
        model_->saveBuilding(path);
}

void BuildingEditorView::loadBuilding()
{
    const QString path = chooseBuildingFile(this, QFileDialog::AcceptOpen);
    if (!path.isEmpty())
        model_->loadBuilding(path);
}

} // namespace tavix
