#include "app/ContentView.h"

#include "document/documentController.h"

#include "forms/cutTextTips.h"
#include "forms/images.h"
#include "document/lpsDoc.h"
#include "app/sidebarHandler.h"
#include "app/sideBar.h"
#include "platform/localization.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QSplitter>
#include <QStyle>
#include <QToolTip>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace tavix {

namespace {
constexpr int kTagRole = Qt::UserRole + 1;
constexpr int kSectionRole = Qt::UserRole + 2;
// The sidebar takes a quarter of the window, between its least width and this.
constexpr int narrowestSidebar = 200;
constexpr int widestSidebar = 300;
} // namespace

ContentView::ContentView(DocumentController& document, QWidget* parent)
    : QWidget(parent)
    , document_(document)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    splitter_ = new QSplitter(Qt::Horizontal, this);
    splitter_->setChildrenCollapsible(false);
    layout->addWidget(splitter_);

    sidebar_ = new QWidget;
    sidebar_->setObjectName(QStringLiteral("sidebar"));
    sidebar_->setMinimumWidth(narrowestSidebar);
    auto* side = new QVBoxLayout(sidebar_);
    side->setContentsMargins(6, 6, 0, 6);
    auto* logo = new QLabel;
    logo->setObjectName(QStringLiteral("logo"));
    logo->setPixmap(imagePixmap(QStringLiteral("logo.veltrano-red"), QSize(150, 60)));
    logo->setAlignment(Qt::AlignCenter);
    side->addWidget(logo);
    title_ = new QLabel;
    title_->setObjectName(QStringLiteral("navigationTitle"));
    QFont titleFont = title_->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.2);
    title_->setFont(titleFont);
    side->addWidget(title_);

    list_ = new QTreeWidget;
    list_->setObjectName(QStringLiteral("sidebarList"));
    list_->setHeaderHidden(true);
    list_->setRootIsDecorated(false);
    list_->setIndentation(8);
    list_->setFrameShape(QFrame::NoFrame);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    // The sections stay open: the list has no arrow that would bring a closed one back.
    list_->setItemsExpandable(false);
    list_->setExpandsOnDoubleClick(false);
    for (const SideBar& section : appSidebar()) {
        auto* header = new QTreeWidgetItem(list_);
        header->setData(0, kSectionRole, section.sectionTitle);
        header->setFlags(Qt::ItemIsEnabled);
        QFont bold = header->font(0);
        bold.setBold(true);
        header->setFont(0, bold);
        for (const SideTitles& entry : section.links) {
            auto* item = new QTreeWidgetItem(header);
            item->setData(0, kTagRole, tagOf(section, entry).value_or(-1));
            item->setData(0, kSectionRole, entry.title);
        }
    }
    list_->expandAll();
    // An entry too long for the sidebar's width ends in a mark and shows its whole text in a
    // tooltip; the list never scrolls sideways, where the rest of an entry would lie unmarked.
    list_->setTextElideMode(Qt::ElideRight);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->viewport()->installEventFilter(this);
    side->addWidget(list_, 1);
    splitter_->addWidget(sidebar_);

    detail_ = new QWidget;
    detail_->setObjectName(QStringLiteral("detail"));
    auto* detailLayout = new QVBoxLayout(detail_);
    detailLayout->setContentsMargins(0, 0, 0, 0);
    splitter_->addWidget(detail_);
    splitter_->setStretchFactor(1, 1);
    splitter_->setSizes({widestSidebar, 900});
    // Once the user has set the sidebar's width, it stays.
    connect(splitter_, &QSplitter::splitterMoved, this, [this] { sidebarSet_ = true; });

    connect(list_, &QTreeWidget::itemSelectionChanged, this, [this] {
        const auto selected = list_->selectedItems();
        if (selected.isEmpty()) {
            // A click on a section header, or the arrow keys onto one, cleared the selection while
            // the page stays: its entry keeps the highlight.
            highlightShownEntry();
            return;
        }
        const QVariant tag = selected.first()->data(0, kTagRole);
        if (tag.isValid() && document_.docState().currentView() != tag.toInt())
            document_.docState().setCurrentView(tag.toInt());
    });
    connect(&document_, &DocumentController::projectReplaced, this, [this] {
        shownTag_ = -1;
        showState();
    });
    connect(&document_, &DocumentController::docStateChanged, this, [this] { showState(); });

    refreshTexts();
    showState();
}

QTreeWidgetItem* ContentView::itemForTag(int tag) const
{
    for (int s = 0; s < list_->topLevelItemCount(); ++s) {
        QTreeWidgetItem* header = list_->topLevelItem(s);
        for (int e = 0; e < header->childCount(); ++e)
            if (header->child(e)->data(0, kTagRole).toInt() == tag)
                return header->child(e);
    }
    return nullptr;
}

void ContentView::highlightShownEntry()
{
    // Only the highlight: the current item stays where the keys put it, so that the next key
    // press moves on from there.
    const std::optional<int> view = document_.docState().currentView();
    QTreeWidgetItem* item = view ? itemForTag(*view) : nullptr;
    if (!item)
        return;
    QSignalBlocker block(list_);
    list_->selectionModel()->select(list_->indexFromItem(item), QItemSelectionModel::ClearAndSelect);
}

void ContentView::refreshTexts()
{
    title_->setText(systemLocalizedString("Veltrano Tools"));
    // Section headers follow the language in force; the entries hold texts looked up once, when
    // the lists were made, and are looked up again only in case they are keys themselves.
    for (int s = 0; s < list_->topLevelItemCount(); ++s) {
        QTreeWidgetItem* header = list_->topLevelItem(s);
        header->setText(0, localizedString(header->data(0, kSectionRole).toString()));
        for (int e = 0; e < header->childCount(); ++e) {
            QTreeWidgetItem* item = header->child(e);
            item->setText(0, localizedString(item->data(0, kSectionRole).toString()));
        }
    }
}

void ContentView::showState()
{
    const std::optional<int> view = document_.docState().currentView();
    {
        QSignalBlocker block(list_);
        list_->clearSelection();
        if (view) {
            if (QTreeWidgetItem* item = itemForTag(*view)) {
                item->setSelected(true);
                list_->setCurrentItem(item);
            }
        }
    }
    const int tag = view.value_or(-1);
    if (tag == shownTag_ && handler_)
        return;
    // A page may itself choose another entry: it goes once control has left it.
    if (handler_) {
        handler_->hide();
        detail_->layout()->removeWidget(handler_);
        handler_->deleteLater();
    }
    handler_ = nullptr;
    shownTag_ = tag;
    // No entry selected: the detail column stays empty. A tag without an entry (16) still has its page.
    if (view) {
        handler_ = new SidebarHandler(document_, *view, detail_);
        detail_->layout()->addWidget(handler_);
    }
}

bool ContentView::entryCut(const QTreeWidgetItem* item) const
{
    // The room the item view draws an entry's text in: its cell, less the text's margins.
    const int margin = list_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list_) + 1;
    const int room = list_->visualItemRect(item).width() - 2 * margin;
    return QFontMetrics(item->font(0)).horizontalAdvance(item->text(0)) > room;
}

bool ContentView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == list_->viewport() && event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const QTreeWidgetItem* item = list_->itemAt(help->pos());
        if (item && entryCut(item))
            QToolTip::showText(help->globalPos(), plainToolTip(item->text(0)), list_->viewport(),
                               list_->visualItemRect(item));
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void ContentView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The sidebar gives way on a small screen, so that the page keeps the room for its controls;
    // from the window's first size on, before it is shown (a window opened later is given its
    // size once, before it shows, and no resize after).
    if (sidebarSet_ || sidebar_->isHidden())
        return;
    const int sidebar = std::clamp(width() / 4, narrowestSidebar, widestSidebar);
    if (splitter_->sizes().value(0) != sidebar)
        splitter_->setSizes({sidebar, std::max(0, width() - sidebar - splitter_->handleWidth())});
}

void ContentView::toggleSidebar()
{
    sidebar_->setVisible(!sidebar_->isVisible());
}

} // namespace tavix
