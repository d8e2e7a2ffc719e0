// A project whose names hold direction controls (an override, an isolate never closed, an isolate's
// end that closes nothing), opened in a window and shown on every page with every group open: in
// every text a widget shows (labels, buttons, fields, lists, tables and their headers, tooltips,
// the notes, the comparison and the check, the window title) the program's words after a name read
// in the direction they read before it. In the interface language the test run names
// (TAVIX_SHOT_LANG); pictures of the pages are kept under build/screenshots.
#include "app/ContentView.h"
#include "app/DocumentWindow.h"
#include "app/Tavix2App.h"
#include "app/sidebarHandler.h"
#include "building_model/buildingObject.h"
#include "case_analysis/caseComparisonView.h"
#include "case_analysis/checkRiskComponentView.h"
#include "document/documentController.h"
#include "document/lpsDoc.h"
#include "platform/settings.h"
#include "results/componentTableView.h"
#include "results/resultTableView.h"
#include "results/resultsView.h"
#include "risk_model/riskObject.h"
#include "support/bidi_state.h"
#include "support/document_windows.h"
#include "support/risk_cases.h"
#include "support/shots.h"
#include "support/test_support.h"
#include "support/wait.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <algorithm>
#include <utility>
#include <vector>
#include <gtest/gtest.h>

using namespace tavix;

namespace {

// The names of the project: an override that runs to the end of its text, an isolate opened and
// never closed, and an isolate's end with no isolate of its own.
const QString overridden = QStringLiteral("Ввод \u202ERLO линия");
const QString unclosed = QStringLiteral("Цех \u2067RLI 1");
const QString strayEnd = QStringLiteral("Склад PDI\u2069 2");

void addItemTexts(const QAbstractItemModel* model, const QModelIndex& parent, QStringList& out)
{
    for (int r = 0; r < model->rowCount(parent); ++r)
        for (int c = 0; c < model->columnCount(parent); ++c) {
            const QModelIndex index = model->index(r, c, parent);
            out << index.data(Qt::DisplayRole).toString() << index.data(Qt::ToolTipRole).toString();
            if (c == 0)
                addItemTexts(model, index, out);
        }
}

// Every text the widgets of `window` show or hold ready to show, shown or not.
QStringList widgetTexts(QWidget* window)
{
    QStringList out{window->windowTitle()};
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets << window;
    for (QWidget* w : widgets) {
        out << w->toolTip() << w->statusTip() << w->whatsThis();
        if (auto* label = qobject_cast<QLabel*>(w))
            out << label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            out << button->text();
        if (auto* field = qobject_cast<QLineEdit*>(w))
            out << field->text() << field->placeholderText();
        if (auto* edit = qobject_cast<QTextEdit*>(w))
            out << edit->toPlainText();
        if (auto* edit = qobject_cast<QPlainTextEdit*>(w))
            out << edit->toPlainText();
        if (auto* group = qobject_cast<QGroupBox*>(w))
            out << group->title();
        if (auto* combo = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < combo->count(); ++i)
                out << combo->itemText(i) << combo->itemData(i, Qt::ToolTipRole).toString();
        if (auto* tabs = qobject_cast<QTabBar*>(w))
            for (int i = 0; i < tabs->count(); ++i)
                out << tabs->tabText(i) << tabs->tabToolTip(i);
        if (auto* view = qobject_cast<QAbstractItemView*>(w); view && view->model()) {
            const QAbstractItemModel* model = view->model();
            addItemTexts(model, view->rootIndex(), out);
            for (int c = 0; c < model->columnCount(); ++c)
                out << model->headerData(c, Qt::Horizontal).toString();
            for (int r = 0; r < model->rowCount(); ++r)
                out << model->headerData(r, Qt::Vertical).toString();
        }
        if (auto* table = qobject_cast<ResultTableView*>(w)) {
            out << table->shownTexts();
            for (int r = 0; r < table->rowCount(); ++r)
                for (int c = 0; c < 4; ++c)
                    out << table->cellToolTip(r, c);
        }
        if (auto* table = qobject_cast<ComponentTableView*>(w)) {
            out << table->shownTexts() << table->headerTexts();
            for (int r = 0; r < table->rowCount(); ++r)
                for (int c = 0; c < table->headerTexts().size(); ++c)
                    out << table->cellToolTip(r, c);
        }
        if (auto* comparison = qobject_cast<CaseComparisonView*>(w))
            out << comparison->shownLines();
        if (auto* check = qobject_cast<CheckRiskComponentView*>(w))
            out << check->shownLines();
    }
    out.removeAll(QString());
    return out;
}

} // namespace

TEST(PageNames, TheWordsAfterANameReadAsBefore)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    settings::setString("language", test::shotLanguage());
    prepareApplication(*qApp);
    const QStringList names{overridden, unclosed, strayEnd};
    const QString path = dir.filePath("names.lps");
    {
        // Every named thing of the project bears one of the names; the basic case and a variant
        // that differs in a line and in each zone, so that the comparison names them; the basic
        // case's line loses its length below, so that the side panel's note names the line.
        LpsProject project;
        RiskObject& basic = *project.rsk().front();
        basic.Rt2()->setBoolField(true);
        basic.Rt3()->setBoolField(true);
        basic.Rt4()->setBoolField(true);
        basic.setName(overridden);
        for (std::size_t i = 0; i < basic.zones().size(); ++i)
            basic.zones()[i]->setName(names[qsizetype((i + 1) % 3)]);
        for (std::size_t i = 0; i < basic.lines().size(); ++i)
            basic.lines()[i]->setName(names[qsizetype(i % 3)]);
        auto variant = test::copyOf(basic);
        variant->setName(strayEnd);
        variant->zones()[0]->Ks3()[1]->setIndex(1);
        variant->zones()[1]->Pspd()[0]->setIndex(2);
        variant->lines()[0]->LRs()->setIndex(2);
        project.setRsk({project.rsk().front(), variant});
        for (std::size_t i = 0; i < project.building().blocks().size(); ++i)
            project.building().blocks()[i]->setName(names[qsizetype(i % 3)]);
        ASSERT_TRUE(project.saveProject(path));
    }
    testing::internal::CaptureStderr();
    DocumentWindow* window = DocumentWindow::openWindow(path);
    testing::internal::GetCapturedStderr();
    ASSERT_NE(window, nullptr);
    // The basic case's first line loses its length, as a user empties the field.
    RiskObject* basicCase = window->controller().doc().project().rsk().front().get();
    window->controller().editCase(basicCase, [&] { basicCase->lines()[0]->LL()->setRawDouble(std::nullopt); });
    window->resize(1200, 800);
    window->show();

    QStringList leaks;
    QStringList seen;
    const auto check = [&](const QString& where) {
        QApplication::processEvents();
        for (const QString& text : widgetTexts(window)) {
            if (seen.contains(text))
                continue;
            seen << text;
            if (const std::optional<QString> leak = test::bidiLeak(text, names))
                leaks << where + QStringLiteral(": ") + *leak + QStringLiteral(" in \"") + text + QLatin1Char('"');
        }
    };
    // Every page with the basic case shown, then the pages of a case with the variant's.
    std::vector<std::pair<int, int>> visits;
    for (int tag : {10, 11, 12, 13, 14, 15, 16, 50, 51, 52, 53, 100})
        visits.emplace_back(0, tag);
    for (int tag : {10, 11, 12, 14})
        visits.emplace_back(1, tag);
    for (const auto& [shownCase, tag] : visits) {
        window->controller().doc().docState().setCurrentCase(shownCase);
        window->controller().doc().docState().setCurrentView(tag);
        ASSERT_TRUE(test::waitUntil([&] { return window->contentView()->currentPage()->tag() == tag; }));
        QWidget* page = window->contentView()->currentPage()->page();
        for (CollapsibleGroup* group : page->findChildren<CollapsibleGroup*>())
            group->setOpen(true);
        const QString where = QStringLiteral("case %1, page %2").arg(shownCase).arg(tag);
        check(where);
        // Wrapped texts take their height in a second pass of the layouts.
        for (int turn = 0; turn < 3; ++turn) {
            QApplication::processEvents();
            QTest::qWait(20);
        }
        if (shownCase == 0)
            window->grab().save(test::shotPath(QStringLiteral("names-page%1").arg(tag)));
        if (auto* results = qobject_cast<ResultsView*>(page); results && shownCase == 0) {
            results->areasTable()->grab().save(test::shotPath(QStringLiteral("names-areas")));
            results->eventsTable()->grab().save(test::shotPath(QStringLiteral("names-events")));
        }
        // Each zone and line in turn: their panels name the lines.
        for (QListWidget* list : page->findChildren<QListWidget*>())
            for (int row = 0; row < list->count(); ++row) {
                list->setCurrentRow(row);
                check(where + QStringLiteral(" row %1").arg(row));
            }
    }
    EXPECT_TRUE(leaks.isEmpty()) << leaks.join(QLatin1Char('\n')).toStdString();
    // The walk met the names where they join the program's words.
    EXPECT_TRUE(
        std::any_of(seen.begin(), seen.end(), [](const QString& t) { return t.contains(u"RLO") && t.size() > 20; }));

    window->controller().setModified(false);
    window->close();
}
