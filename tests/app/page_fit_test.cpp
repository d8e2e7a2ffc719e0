// The pages of the risk assessment at the window's first size (1200 x 800), in the interface
// language the test run names (TAVIX_SHOT_LANG, "ru" or "uk"; the catalogue's texts are looked up
// once per process, so each language runs in a process of its own): no result table, comparison
// row, zone panel or line panel runs past the page's right edge, and long texts wrap where they
// would have been cut. Pictures of the pages are kept under build/screenshots.
#include "app/ContentView.h"
#include "app/DocumentWindow.h"
#include "app/Tavix2App.h"
#include "app/sidebarHandler.h"
#include "case_analysis/caseComparisonView.h"
#include "document/documentController.h"
#include "document/lpsDoc.h"
#include "forms/formPickerView.h"
#include "forms/paramLabelLine.h"
#include "forms/wrappingComboBox.h"
#include "platform/settings.h"
#include "results/resultsView.h"
#include "risk_model/riskArchive.h"
#include "risk_model/riskObject.h"
#include "support/shots.h"
#include "zones_lines/comDialogView.h"
#include "zones_lines/communicationView.h"
#include "zones_lines/zoneParamPanel.h"
#include "zones_lines/zonesView.h"

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace tavix;
using test::shotPath;

namespace {

// A new document at the window's first size, with a variant that differs from the basic case in a
// choice of each zone (long choice texts, in the comparison's zone rows), of a line and of the
// structure, and every risk assessed.
struct Window {
    DocumentWindow* window = nullptr;

    Window()
    {
        settings::setString("language", test::shotLanguage());
        prepareApplication(*qApp);
        window = DocumentWindow::openWindow();
        LpsProject& project = window->controller().doc().project();
        RiskObject& basic = *project.rsk().front();
        basic.Rt2()->setBoolField(true);
        basic.Rt3()->setBoolField(true);
        basic.Rt4()->setBoolField(true);
        auto variant = std::make_shared<RiskObject>();
        copyObject(*variant, basic);
        variant->zones()[0]->Ks3()[1]->setIndex(1);
        variant->zones()[1]->Pspd()[0]->setIndex(2);
        variant->lines()[0]->LRs()->setIndex(2);
        // Well protected: its R1 of some 1e-8 shows in the badge with its digits.
        variant->Pb()->setIndex(6);
        variant->Peb()->setIndex(1);
        project.setRsk({project.rsk().front(), variant});
    }
    ~Window()
    {
        // Nothing to keep: the document was made for the test.
        window->controller().setModified(false);
        window->close();
    }

    QWidget* show(int tag)
    {
        QTreeWidget* list = window->contentView()->sidebarList();
        list->setCurrentItem(window->contentView()->itemForTag(tag));
        settle();
        return window->contentView()->currentPage()->page();
    }

    static void settle()
    {
        // Wrapped texts take their height in a second pass of the layouts.
        for (int i = 0; i < 3; ++i) {
            QApplication::processEvents();
            QTest::qWait(20);
        }
    }
};

// The widgets whose right edge lies past the right edge of the scroll area's viewport, named by
// their class and, for labels, their text.
QStringList pastTheRightEdge(const QScrollArea* scroll, const QList<QWidget*>& widgets)
{
    QStringList past;
    const int edge = scroll->viewport()->width();
    for (const QWidget* w : widgets) {
        if (!w->isVisibleTo(scroll->widget()))
            continue;
        const int right = w->mapTo(scroll->viewport(), QPoint(w->width(), 0)).x();
        if (right > edge) {
            const auto* label = qobject_cast<const QLabel*>(w);
            past << QStringLiteral("%1 %2 ends at %3 of %4").arg(w->metaObject()->className(), label ? label->text() : QString()).arg(right).arg(edge);
        }
    }
    return past;
}

template <typename T>
QList<QWidget*> widgetsOf(const QWidget* parent)
{
    QList<QWidget*> out;
    for (T* w : parent->findChildren<T*>())
        out << w;
    return out;
}

// Every choice of every shown picker reads whole at the picker's width; the picker is put back to
// the case's choice afterwards.
QStringList cutChoices(const QWidget* page)
{
    QStringList cut;
    for (FormPickerView* view : page->findChildren<FormPickerView*>()) {
        auto* picker = qobject_cast<WrappingComboBox*>(view->picker());
        if (!picker || !picker->isVisibleTo(page->window()))
            continue;
        for (int i = 0; i < picker->count(); ++i) {
            picker->setCurrentIndex(i);
            if (picker->cutsText())
                cut << picker->currentText();
        }
        view->refresh();
    }
    return cut;
}

// Titles of the panel's parameters that break onto a second line although their line has the
// room for them whole.
QStringList needlesslyWrapped(const QWidget* page)
{
    QStringList wrapped;
    for (ParamLabelLine* line : page->findChildren<ParamLabelLine*>()) {
        const QLabel* title = line->titleLabel();
        if (!title->isVisibleTo(page->window()) || title->text().isEmpty())
            continue;
        const bool twoLines = title->height() >= 2 * title->fontMetrics().lineSpacing();
        if (twoLines && line->sizeHint().width() <= line->width())
            wrapped << title->text();
    }
    return wrapped;
}

// The scroll areas of the zone or line panel: nothing sticks out and nothing scrolls sideways; long
// titles wrap only where they have to, and every choice reads whole.
void expectPanelFits(QWidget* page, const char* what)
{
    SCOPED_TRACE(what);
    Window::settle();
    for (QScrollArea* scroll : page->findChildren<QScrollArea*>()) {
        if (!scroll->isVisible() || !scroll->widget())
            continue;
        EXPECT_EQ(scroll->horizontalScrollBar()->maximum(), 0) << "the panel scrolls sideways";
        EXPECT_EQ(pastTheRightEdge(scroll, widgetsOf<QWidget>(scroll->widget())), QStringList());
    }
    EXPECT_EQ(needlesslyWrapped(page), QStringList());
    EXPECT_EQ(cutChoices(page), QStringList());
}

} // namespace

TEST(PageFit, ResultPageKeepsItsTablesAndTheComparisonWithinThePage)
{
    Window w;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.window));
    ASSERT_EQ(w.window->size(), QSize(1200, 800));
    w.show(14);
    auto* results = w.window->findChild<ResultsView*>();
    ASSERT_NE(results, nullptr);
    for (CollapsibleGroup* group : {results->sourceGroup(), results->linesGroup(), results->zonesGroup(), results->calculatedGroup()})
        group->setOpen(true);
    Window::settle();

    QScrollArea* scroll = results->scrollArea();
    EXPECT_EQ(scroll->horizontalScrollBar()->maximum(), 0) << "the page scrolls sideways";
    QList<QWidget*> rows = widgetsOf<ResultRowView>(results) + widgetsOf<ComponentRowView>(results);
    ASSERT_NE(results->comparison(), nullptr);
    rows << results->comparison() << widgetsOf<QLabel>(results->comparison());
    EXPECT_EQ(pastTheRightEdge(scroll, rows), QStringList());

    // The names and comments of the source and computed tables read whole, on as many lines as
    // they need: no text is cut, so none needs its tooltip.
    results->grab();
    for (ResultRowView* row : results->findChildren<ResultRowView*>())
        for (int i : {0, 1}) {
            QLabel* text = row->cell(i)->label();
            EXPECT_LE(text->heightForWidth(text->width()), text->height()) << text->text().toStdString();
            EXPECT_EQ(text->toolTip(), QString()) << text->text().toStdString();
        }
    EXPECT_FALSE(results->comparison()->shownLines().isEmpty());

    QScrollBar* bar = scroll->verticalScrollBar();
    bar->setValue(0);
    Window::settle();
    w.window->grab().save(shotPath(QStringLiteral("fit-results-source")));
    scroll->ensureWidgetVisible(results->zonesGroup(), 0, 0);
    Window::settle();
    w.window->grab().save(shotPath(QStringLiteral("fit-results-zones")));
    scroll->ensureWidgetVisible(results->comparison(), 0, 0);
    Window::settle();
    w.window->grab().save(shotPath(QStringLiteral("fit-results-comparison")));
}

TEST(PageFit, ZoneAndLinePanelsKeepTheirChoicesWithinThePage)
{
    Window w;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.window));

    QWidget* page = w.show(12);
    auto* zones = qobject_cast<ZonesView*>(page);
    ASSERT_NE(zones, nullptr);
    for (int zone = 0; zone < zones->frame()->list()->count(); ++zone) {
        zones->frame()->list()->setCurrentRow(zone);
        ZoneParamPanel* panel = zones->panel();
        for (int tab = 0; tab < panel->lineTabs()->count(); ++tab) {
            panel->lineTabs()->setCurrentIndex(tab);
            for (int loss = 0; loss < panel->lossTabs()->tabs()->count(); ++loss) {
                panel->lossTabs()->tabs()->setCurrentIndex(loss);
                expectPanelFits(page, qPrintable(QStringLiteral("zone %1, line tab %2, loss tab %3").arg(zone).arg(tab).arg(loss)));
            }
        }
    }
    if (auto* scroll = zones->panel()->findChild<QScrollArea*>()) {
        zones->frame()->list()->setCurrentRow(0);
        zones->panel()->lineTabs()->setCurrentIndex(0);
        Window::settle();
        scroll->ensureWidgetVisible(zones->panel()->internalLinesBox(), 0, 0);
        Window::settle();
        w.window->grab().save(shotPath(QStringLiteral("fit-zones")));
    }

    page = w.show(11);
    auto* lines = qobject_cast<CommunicationView*>(page);
    ASSERT_NE(lines, nullptr);
    for (int line = 0; line < lines->frame()->list()->count(); ++line) {
        lines->frame()->list()->setCurrentRow(line);
        expectPanelFits(page, qPrintable(QStringLiteral("line %1").arg(line)));
    }
    lines->frame()->list()->setCurrentRow(0);
    Window::settle();
    if (auto* scroll = lines->dialog()->findChild<QScrollArea*>()) {
        scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum() / 2);
        Window::settle();
    }
    w.window->grab().save(shotPath(QStringLiteral("fit-lines")));
}
