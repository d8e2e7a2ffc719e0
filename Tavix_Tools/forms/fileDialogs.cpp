#include "forms/fileDialogs.h"

#include "platform/localization.h"

#include <QDateTime>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLayout>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QTreeView>
#include <algorithm>
#include <initializer_list>

namespace tavix {

namespace {

enum Column { name, size, type, time };

// The size of a file in the decimal units the language names: its binary units have no name in
// Russian or Ukrainian, and Qt would write them in English.
QString sizeText(const QLocale& locale, qint64 bytes)
{
    return locale.formattedDataSize(bytes, 2, QLocale::DataSizeSIFormat);
}

QString timeText(const QLocale& locale, const QDateTime& time)
{
    return locale.toString(time, QLocale::ShortFormat);
}

// The columns of a file dialog's list in the interface language of the dialog's making, a project
// file named as such.
class FileColumns final : public QIdentityProxyModel {
public:
    explicit FileColumns(QObject* parent)
        : QIdentityProxyModel(parent)
        , locale_(interfaceLanguage())
        , projectType_(localizedString("fileDialog.projectType"))
    {
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || !files || !index.isValid() || index.column() == Column::name)
            return QIdentityProxyModel::data(index, role);
        const QModelIndex source = mapToSource(index);
        const bool folder = files->isDir(source);
        if (index.column() == Column::size && !folder)
            return sizeText(locale_, files->size(source));
        if (index.column() == Column::time) {
            const QDateTime modified = files->lastModified(source);
            if (modified.isValid())
                return timeText(locale_, modified);
        }
        if (index.column() == Column::type && !folder
            && files->fileName(source.siblingAtColumn(Column::name))
                   .endsWith(QLatin1String(".lps"), Qt::CaseInsensitive))
            return projectType_;
        return QIdentityProxyModel::data(index, role);
    }

private:
    const QLocale locale_;
    const QString projectType_;
};

// The widest texts a column may show before the folder is read: the longest size of each unit, a
// time whose every field has two digits, the types the program names itself.
QStringList expectedTexts(Column column)
{
    const QLocale locale(interfaceLanguage());
    switch (column) {
    case Column::size: {
        QStringList sizes;
        for (qint64 bytes : {999LL, 999'990LL, 999'990'000LL, 999'990'000'000LL})
            sizes << sizeText(locale, bytes);
        return sizes;
    }
    case Column::type: return {localizedString("fileDialog.projectType"), localizedString("fileDialog.folder")};
    case Column::time: return {timeText(locale, QDateTime(QDate(2028, 12, 28), QTime(22, 58)))};
    case Column::name: break;
    }
    return {};
}

// Widens the size, type and time columns of the dialog's list to what they show (and to `expected`
// texts besides), and the dialog with them, within its screen: Qt gives them the widths of English
// samples ("128.88 GB", "mp3Folder"), and cut "10,…KiB" and "Пр…БЗ".
void fitColumns(QFileDialog& dialog, bool expected)
{
    auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!list)
        return;
    QHeaderView* header = list->header();
    // The margins an item's text keeps at either side within its cell.
    const int margins = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1) + 2;
    for (Column column : {Column::size, Column::type, Column::time}) {
        int needed = std::max(header->sectionSizeHint(column),
                              static_cast<const QAbstractItemView*>(list)->sizeHintForColumn(column));
        if (expected)
            for (const QString& text : expectedTexts(column))
                needed = std::max(needed, list->fontMetrics().horizontalAdvance(text) + margins);
        if (needed > header->sectionSize(column))
            header->resizeSection(column, needed);
    }
    // The list shows every column where the dialog is as wide as they are together (the widths a
    // dialog used last are kept by Qt, and come back at the next one's making), with room for a
    // scroll bar downwards.
    if (!dialog.isVisible() && dialog.layout())
        dialog.layout()->activate();
    const QScrollBar* downwards = list->verticalScrollBar();
    const int wider = header->length() + (downwards->isVisible() ? 0 : downwards->sizeHint().width())
                      - list->viewport()->width();
    if (wider <= 0)
        return;
    int width = dialog.width() + wider;
    if (const QScreen* screen = dialog.screen()) {
        const QRect area = screen->availableGeometry();
        const int frame = dialog.isVisible() ? dialog.frameGeometry().width() - dialog.width() : 0;
        width = std::min(width, area.width() - frame);
        dialog.resize(width, dialog.height());
        if (dialog.isVisible() && dialog.frameGeometry().right() > area.right())
            dialog.move(std::max(area.left(), area.right() + 1 - dialog.frameGeometry().width()), dialog.y());
    } else {
        dialog.resize(width, dialog.height());
    }
}

} // namespace

void prepareFileDialog(QFileDialog& dialog)
{
    dialog.setProxyModel(new FileColumns(&dialog));
    fitColumns(dialog, true);
    // The folder is read after the dialog opens, and the types of its files later still: what they
    // show may be wider. Measured once a batch of them has come.
    auto* refit = new QTimer(&dialog);
    refit->setSingleShot(true);
    refit->setInterval(0);
    QObject::connect(refit, &QTimer::timeout, &dialog, [&dialog] { fitColumns(dialog, false); });
    QAbstractItemModel* listed = dialog.proxyModel();
    QObject::connect(listed, &QAbstractItemModel::rowsInserted, refit, qOverload<>(&QTimer::start));
    QObject::connect(listed, &QAbstractItemModel::dataChanged, refit, qOverload<>(&QTimer::start));
    QObject::connect(listed, &QAbstractItemModel::layoutChanged, refit, qOverload<>(&QTimer::start));
}

} // namespace tavix
