// The pages of the risk assessment at the window's first size (1200 x 800), in the interface
// language the test run names (TAVIX_SHOT_LANG, "ru" or "uk"; the catalogue's texts are looked up
// once per process, so each language runs in a process of its own): no result table, comparison
// row, zone panel or line panel runs past the page's right edge, and long texts wrap where they
// would have been cut; the forms a variant locks show their values at full contrast. Pictures of
// the pages are kept under build/screenshots.
#include "app/ContentView.h"
#include "app/DocumentWindow.h"
#include "app/Tavix2App.h"
#include "app/sidebarHandler.h"
#include "case_analysis/caseComparisonView.h"
#include "document/documentController.h"
#include "document/lpsDoc.h"
#include "forms/casePanelView.h"
#include "forms/formPickerView.h"
#include "forms/paramLabelLine.h"
#include "forms/wrappingComboBox.h"
#include "platform/settings.h"
#include "results/resultsView.h"
#include "risk_forms/riskSidePanel.h"
#include "risk_model/riskArchive.h"
#include "risk_model/riskTypes.h"
#include "risk_model/riskObject.h"
#include "scene/scene3dModule.h"
#include "support/shots.h"
#include "zones_lines/comDialogView.h"
#include "zones_lines/communicationView.h"
#include "zones_lines/listEditorFrame.h"
#include "zones_lines/zoneParamPanel.h"
#include "zones_lines/zonesView.h"
#include "support/render_support.h"
#include "support/risk_cases.h"
#include "support/test_support.h"
#include "support/tool_tips.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QToolTip>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace tavix;
using test::shotPath;

namespace {

// A new document at the window's first size, with a variant that differs from the basic case in a
// choice of each zone (long choice texts, in the comparison's zone rows), of a line and of the
// structure, and every risk assessed; `cases` of them in all, the further ones copies of the variant.
struct Window {
    DocumentWindow* window = nullptr;

    explicit Window(int cases = 2)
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
        std::vector<RiskObjectPtr> all{project.rsk().front(), variant};
        while (int(all.size()) < cases) {
            auto copy = std::make_shared<RiskObject>();
            copyObject(*copy, *variant);
            all.push_back(copy);
        }
        project.setRsk(all);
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
            past << QStringLiteral("%1 %2 ends at %3 of %4")
                        .arg(w->metaObject()->className(), label ? label->text() : QString())
                        .arg(right)
                        .arg(edge);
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

// The texts of the locked (disabled) controls in sight on a page that read below 4.5:1 on the page
// as drawn: labels, group titles, the values of fields and pickers (inside their frames), each with
// its ratio.
QStringList faintLockedTextsInSight(QWidget* page)
{
    const QImage shown = page->grab().toImage();
    QStringList faint;
    const auto measure = [&](const QWidget* w, const QString& text, QRect area) {
        if (text.trimmed().isEmpty() || w->visibleRegion().boundingRect() != w->rect())
            return;
        area.translate(w->mapTo(page, QPoint(0, 0)));
        const double ratio = test::textContrast(shown, area);
        if (ratio < 4.5)
            faint << QStringLiteral("%1 \"%2\" %3").arg(w->metaObject()->className(), text).arg(ratio, 0, 'f', 2);
    };
    for (QWidget* w : page->findChildren<QWidget*>()) {
        if (w->isEnabled() || !w->isVisibleTo(page))
            continue;
        if (auto* label = qobject_cast<QLabel*>(w)) {
            measure(w, label->text(), w->rect());
        } else if (auto* field = qobject_cast<QLineEdit*>(w)) {
            measure(w, field->text(), w->rect().adjusted(4, 4, -4, -4));
        } else if (auto* picker = qobject_cast<QComboBox*>(w)) {
            QStyleOptionComboBox option;
            option.initFrom(picker);
            measure(w, picker->currentText(),
                    w->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, w));
        } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
            QStyleOptionGroupBox option;
            option.initFrom(group);
            option.text = group->title();
            option.subControls = QStyle::SC_GroupBoxLabel;
            measure(w, group->title(),
                    w->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, w));
        }
    }
    return faint;
}

// The same over the whole page: its scrolled parts are brought into sight one after the other.
QStringList faintLockedTexts(QWidget* page)
{
    QStringList faint = faintLockedTextsInSight(page);
    for (QScrollArea* scroll : page->findChildren<QScrollArea*>()) {
        QScrollBar* bar = scroll->verticalScrollBar();
        if (!scroll->isVisible() || bar->maximum() == 0)
            continue;
        for (int at = 0;; at = std::min(at + bar->pageStep(), bar->maximum())) {
            bar->setValue(at);
            Window::settle();
            faint << faintLockedTextsInSight(page);
            if (at == bar->maximum())
                break;
        }
        bar->setValue(0);
    }
    faint.removeDuplicates();
    return faint;
}

} // namespace

// While a variant exists, the basic case's forms are locked: their controls cannot be changed, yet
// every value and title reads at 4.5:1 at least (the platform's greyed texts read at 1.6:1).
TEST(PageFit, LockedFormsShowTheirValuesAtFullContrast)
{
    Window w;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.window));
    for (int tag : {10, 11, 12, 13}) {
        SCOPED_TRACE(tag);
        QWidget* page = w.show(tag);
        ASSERT_NE(page, nullptr);
        int locked = 0;
        for (QWidget* child : page->findChildren<QWidget*>())
            locked += !child->isEnabled() && child->isVisibleTo(page);
        EXPECT_GT(locked, 0) << "the basic case's form is locked";
        const QStringList faint = faintLockedTexts(page);
        EXPECT_TRUE(faint.isEmpty()) << faint.join('\n').toStdString();
        w.window->grab().save(shotPath(QStringLiteral("locked-page%1").arg(tag)));
    }
}

// A change of case builds the page anew: the side panel's note of emptied fields, measured once at
// a width the new panel did not have yet, made the window taller at each change, past the screen's
// edge. The window keeps its height, and the case button chosen with the arrow keys keeps the focus.
TEST(PageFit, AChangeOfCaseKeepsTheWindowAndTheFocus)
{
    Window w;
    for (const RiskObjectPtr& rsk : w.window->controller().doc().project().rsk())
        rsk->Ng()->setRawDouble(std::nullopt);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.window));
    w.show(10);
    const auto segments = [&w] {
        auto* selector = w.window->findChild<CasePanelView*>();
        return selector ? selector->segments() : QList<QAbstractButton*>();
    };
    const auto choose = [&](int index) {
        QTest::mouseClick(segments()[index], Qt::LeftButton);
        Window::settle();
    };
    // The variant's page (it holds the case's analysis as well), as low as the window may be, as
    // it is on a screen of 1200 x 800: any growth shows in the window's height.
    ASSERT_EQ(segments().size(), 2);
    choose(1);
    w.window->resize(w.window->width(), w.window->minimumHeight());
    Window::settle();
    const QRect before = w.window->geometry();
    for (int index : {0, 1, 0, 1}) {
        SCOPED_TRACE(index);
        ASSERT_EQ(segments().size(), 2);
        choose(index);
        ASSERT_EQ(w.window->controller().shownCaseIndex(), index);
        auto* note = w.window->findChild<RiskSidePanel*>()->emptiedInputsNote();
        EXPECT_TRUE(note->isVisible());
        EXPECT_EQ(w.window->geometry(), before);
    }
    w.window->grab().save(shotPath(QStringLiteral("fit-change-of-case")));

    // The arrow keys choose the other case: its button has the focus, shown as the keyboard's.
    w.window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.window));
    segments()[1]->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    Window::settle();
    ASSERT_EQ(w.window->controller().shownCaseIndex(), 0);
    EXPECT_EQ(QApplication::focusWidget(), segments()[0]);
    EXPECT_TRUE(w.window->testAttribute(Qt::WA_KeyboardFocusChange));
    EXPECT_EQ(w.window->geometry(), before);
}

// The cases page scrolls only where it has to: no empty scroll bar stands beside it.
TEST(PageFit, TheCasesPageShowsAScrollBarOnlyToScroll)
{
    Window w;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.window));
    w.show(13);
    auto* scroll = w.window->contentView()->currentPage()->findChild<QScrollArea*>(QStringLiteral("pageScroll"));
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->verticalScrollBar()->maximum(), 0) << "the page fits at the window's first size";
    EXPECT_FALSE(scroll->verticalScrollBar()->isVisible());
}

// A long name of a line or a zone wraps in the panel's title, or, where a word is wider than the
// panel, is cut there and reads whole in the title's tooltip (and in the name field): the panel
// keeps the page's width, the side panel stays in sight and the long choices keep wrapping.
TEST(PageFit, LongNamesKeepTheirPanelsWithinThePage)
{
    Window w;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.window));
    RiskObject& basic = *w.window->controller().doc().project().rsk().front();
    const QString lineName = QStringLiteral("Кабельная линия электроснабжения от трансформаторной подстанции ТП-1");
    const QString zoneNames[] = {QStringLiteral("Трансформаторная подстанция ТП"),
                                 QStringLiteral("ЭлектрощитоваяПодстанцияТП1234")};
    basic.lines()[0]->setName(lineName);
    basic.zones()[0]->setName(zoneNames[0]);
    basic.zones()[1]->setName(zoneNames[1]);

    const auto expectWithinThePage = [&w](QWidget* page, ListEditorFrame* frame, QLabel* title, const QString& name) {
        SCOPED_TRACE(name.toStdString());
        expectPanelFits(page, "long name");
        for (QWidget* part : {static_cast<QWidget*>(frame), frame->sidePanel()}) {
            const int right = part->mapTo(w.window, QPoint(part->width(), 0)).x();
            EXPECT_LE(right, w.window->width()) << part->metaObject()->className();
        }
        w.window->grab();
        EXPECT_EQ(title->text(), name);
        const QRect needed = title->fontMetrics().boundingRect(QRect(0, 0, title->width(), 1 << 20), Qt::TextWordWrap,
                                                               name);
        const bool whole = needed.width() <= title->width() && needed.height() <= title->height();
        EXPECT_TRUE(whole || title->toolTip() == name) << "width " << title->width();
    };

    auto* lines = qobject_cast<CommunicationView*>(w.show(11));
    ASSERT_NE(lines, nullptr);
    lines->frame()->list()->setCurrentRow(0);
    expectWithinThePage(lines, lines->frame(), lines->dialog()->titleLabel(), lineName);
    w.window->grab().save(shotPath(QStringLiteral("fit-long-line-name")));

    auto* zones = qobject_cast<ZonesView*>(w.show(12));
    ASSERT_NE(zones, nullptr);
    for (int zone : {0, 1}) {
        zones->frame()->list()->setCurrentRow(zone);
        expectWithinThePage(zones, zones->frame(), zones->panel()->titleLabel(), zoneNames[zone]);
        w.window->grab().save(shotPath(QStringLiteral("fit-long-zone-name-%1").arg(zone)));
    }
}

TEST(PageFit, ResultPageKeepsItsTablesAndTheComparisonWithinThePage)
{
    Window w;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.window));
    ASSERT_EQ(w.window->size(), QSize(1200, 800));
    w.show(14);
    auto* results = w.window->findChild<ResultsView*>();
    ASSERT_NE(results, nullptr);
    for (CollapsibleGroup* group :
         {results->sourceGroup(), results->linesGroup(), results->zonesGroup(), results->calculatedGroup()})
        group->setOpen(true);
    Window::settle();

    QScrollArea* scroll = results->scrollArea();
    EXPECT_EQ(scroll->horizontalScrollBar()->maximum(), 0) << "the page scrolls sideways";
    QList<QWidget*> rows = widgetsOf<ResultTableView>(results) + widgetsOf<ComponentTableView>(results);
    ASSERT_NE(results->comparison(), nullptr);
    rows << results->comparison() << widgetsOf<QLabel>(results->comparison());
    EXPECT_EQ(pastTheRightEdge(scroll, rows), QStringList());

    // The names and comments of the source and computed tables read whole, on as many lines as
    // they need: no text is cut, so none needs its tooltip.
    results->grab();
    for (ResultTableView* table : results->findChildren<ResultTableView*>())
        for (int r = 0; r < table->rowCount(); ++r)
            for (int i : {0, 1}) {
                const QString text = table->rowTexts(r)[i];
                EXPECT_EQ(table->cellToolTip(r, i), QString()) << text.toStdString();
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

// With ten zones every column header and every figure of the R tables and of the yearly cost reads
// whole within its cell (from seven zones on "Повреждение" and "Компонента" were cut and read only
// in their tooltips; the cost's unit wraps after its slash), and the tables stay within the page.
TEST(PageFit, ResultTablesOfTenZonesShowEveryHeaderAndFigureWhole)
{
    Window w;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.window));
    for (const RiskObjectPtr& rsk : w.window->controller().doc().project().rsk())
        while (rsk->zones().size() < 10)
            test::addZone(*rsk, QStringLiteral("Z"));
    w.show(14);
    auto* results = w.window->findChild<ResultsView*>();
    ASSERT_NE(results, nullptr);
    Window::settle();
    w.window->grab();

    int headers = 0;
    QList<QWidget*> tables;
    for (ComponentTableView* table : results->findChildren<ComponentTableView*>()) {
        if (!table->isVisibleTo(results))
            continue;
        ++headers;
        tables << table;
        EXPECT_EQ(table->headerTexts().size(), 13);
        for (int column = 0; column < table->headerTexts().size(); ++column) {
            SCOPED_TRACE(table->headerTexts()[column].toStdString());
            EXPECT_EQ(table->cellToolTip(-1, column), QString()) << "read whole within its cell";
            // The figures too, the totals as well (an R2 total of 21767.149 ran past its cell).
            for (int row = 0; row < table->rowCount(); ++row)
                EXPECT_EQ(table->cellToolTip(row, column), QString())
                    << table->rowTexts(row)[column].toStdString() << " read whole within its cell";
        }
    }
    EXPECT_GE(headers, 5) << "R1 to R4 and the cost";
    EXPECT_TRUE(results->costTable()->isVisibleTo(results));
    EXPECT_EQ(pastTheRightEdge(results->scrollArea(), tables), QStringList()) << "and within the page";
    results->scrollArea()->ensureWidgetVisible(results->sectionsWidget(), 0, 0);
    Window::settle();
    w.window->grab().save(shotPath(QStringLiteral("fit-results-ten-zones")));
    results->scrollArea()->ensureWidgetVisible(results->costTable(), 0, 0);
    Window::settle();
    w.window->grab().save(shotPath(QStringLiteral("fit-results-ten-zones-cost")));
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
                expectPanelFits(page,
                                qPrintable(
                                    QStringLiteral("zone %1, line tab %2, loss tab %3").arg(zone).arg(tab).arg(loss)));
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

// On a screen of 800 x 600 the window takes the screen, and the panels around a page (the sidebar,
// the list of lines or zones, the risk panel) give way: the detail panels of the lines and zones
// keep a usable width and scroll only downwards, and the general form's texts are not cut at the
// right. Runs on that screen only (app_fit_test_small_*).
TEST(SmallScreen, PagesKeepAUsableWidth)
{
    Window w;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.window));
    if (w.window->screen()->size().width() > 800)
        GTEST_SKIP() << "runs on a screen of 800 x 600";
    ASSERT_LE(w.window->width(), 800);
    // The narrowest detail panel whose pickers and fields still read: a title and a picker side
    // by side in a line of the panel.
    constexpr int usableWidth = 300;

    const auto expectFits = [](QWidget* page, const char* what) {
        SCOPED_TRACE(what);
        Window::settle();
        for (QScrollArea* scroll : page->findChildren<QScrollArea*>()) {
            if (!scroll->isVisible() || !scroll->widget())
                continue;
            EXPECT_EQ(scroll->horizontalScrollBar()->maximum(), 0) << "the page scrolls sideways";
            EXPECT_EQ(pastTheRightEdge(scroll, widgetsOf<QWidget>(scroll->widget())), QStringList());
        }
        EXPECT_EQ(cutChoices(page), QStringList());
    };

    QWidget* general = w.show(10);
    expectFits(general, "general");
    // Every label of the general form reads whole: none is narrower than its one line or its
    // wrapped lines need.
    for (QLabel* label : general->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(general) || label->text().isEmpty() || !label->pixmap().isNull())
            continue;
        const QRect needed = label->fontMetrics().boundingRect(QRect(0, 0, label->contentsRect().width(), 1 << 20),
                                                               label->wordWrap() ? Qt::TextWordWrap : 0, label->text());
        EXPECT_LE(needed.width(), label->contentsRect().width()) << label->text().toStdString();
    }
    w.window->grab().save(shotPath(QStringLiteral("small-general")));
    if (auto* form = general->findChild<QScrollArea*>()) {
        form->verticalScrollBar()->setValue(form->verticalScrollBar()->maximum());
        Window::settle();
        w.window->grab().save(shotPath(QStringLiteral("small-general-below")));
    }

    // The general page with the building model's areas: the model's panel beside the risk panel.
    for (const RiskObjectPtr& rsk : w.window->controller().doc().project().rsk())
        rsk->setBuilding(BuildingConfig::model);
    w.show(13);
    expectFits(w.show(10), "general, the building model's areas");
    w.window->grab().save(shotPath(QStringLiteral("small-general-model")));
    // The cases page, and the building model with its block's properties.
    for (int tag : {13, 15}) {
        w.show(tag);
        expectFits(w.window->contentView()->currentPage(), qPrintable(QStringLiteral("page %1").arg(tag)));
        w.window->grab().save(shotPath(QStringLiteral("small-page%1").arg(tag)));
    }

    for (int tag : {11, 12}) {
        QWidget* page = w.show(tag);
        ListEditorFrame* frame = page->findChild<ListEditorFrame*>();
        ASSERT_NE(frame, nullptr);
        for (int row = 0; row < frame->list()->count(); ++row) {
            frame->list()->setCurrentRow(row);
            expectFits(page, qPrintable(QStringLiteral("page %1, row %2").arg(tag).arg(row)));
            EXPECT_GE(frame->middle()->width(), usableWidth) << "page " << tag;
        }
        frame->list()->setCurrentRow(0);
        Window::settle();
        w.window->grab().save(shotPath(QStringLiteral("small-page%1").arg(tag)));
    }
}

// Whether `part` of `w` (the whole of it where none is named) can be brought into sight: each
// scroll area around it scrolled to it, no part of it lies under an edge of what holds it.
bool canBeSeen(QWidget* w, QRect part = {})
{
    if (part.isEmpty())
        part = w->rect();
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
        auto* scroll = qobject_cast<QScrollArea*>(p);
        if (!scroll || !scroll->widget() || !scroll->widget()->isAncestorOf(w))
            continue;
        const QPoint centre = w->mapTo(scroll->widget(), part.center());
        scroll->ensureVisible(centre.x(), centre.y(), part.width() / 2 + 1, part.height() / 2 + 1);
    }
    Window::settle();
    return w->isVisible() && QRegion(part).subtracted(w->visibleRegion()).isEmpty();
}

// With five cases the risk panel beside the lines and zones asked for its whole height: the window
// grew to 640 px on a screen of 600, and a change of case took it lower still, so that the list's
// "+" and "-", the last risk bars and the results' sideways scroll bar lay under the screen's edge.
// On every page, through changes of case and of page, the window's frame stays within the work
// area, and those controls can be brought into sight.
TEST(SmallScreen, EveryPageKeepsTheWindowWithinTheScreenThroughChangesOfCaseAndPage)
{
    for (int cases : {3, 5}) {
        SCOPED_TRACE(cases);
        Window w(cases);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.window));
        if (w.window->screen()->size().height() > 600)
            GTEST_SKIP() << "runs on a screen of 800 x 600";
        const QRect area = w.window->screen()->availableGeometry();
        const auto expectOnScreen = [&](int tag, int index) {
            const QRect frame = w.window->frameGeometry();
            EXPECT_TRUE(area.contains(frame)) << "page " << tag << ", case " << index << ": the frame ends at "
                                              << frame.bottom() << " of " << area.bottom();
        };
        for (const PageRoute& route : navigationTable()) {
            if (!w.window->contentView()->itemForTag(route.tag))
                continue;
            SCOPED_TRACE(route.tag);
            w.show(route.tag);
            expectOnScreen(route.tag, -1);
            if (!route.caseSelector)
                continue;
            for (int index : {1, 0, cases - 1, 2}) {
                SidebarHandler* handler = w.window->contentView()->currentPage();
                auto* selector = handler->findChild<CasePanelView*>();
                ASSERT_NE(selector, nullptr);
                ASSERT_EQ(selector->segments().size(), cases);
                QTest::mouseClick(selector->segments()[index], Qt::LeftButton);
                Window::settle();
                ASSERT_EQ(w.window->controller().shownCaseIndex(), index);
                expectOnScreen(route.tag, index);
                QWidget* page = w.window->contentView()->currentPage()->page();
                if (auto* frame = page->findChild<ListEditorFrame*>()) {
                    EXPECT_TRUE(canBeSeen(frame->addButton())) << "+";
                    EXPECT_TRUE(canBeSeen(frame->removeButton())) << "-";
                }
                if (auto* panel = page->findChild<RiskSidePanel*>()) {
                    const std::vector<RiskBarGroup>& groups = panel->shownGroups();
                    ASSERT_EQ(groups.size(), 4u);
                    const QRect last = panel->barArea(3, int(groups[3].bars.size()) - 1, false);
                    EXPECT_TRUE(canBeSeen(panel, last)) << "the last R4 bar";
                }
                if (auto* results = qobject_cast<ResultsView*>(page)) {
                    QScrollBar* sideways = results->scrollArea()->horizontalScrollBar();
                    EXPECT_TRUE(!sideways->isVisible() || canBeSeen(sideways)) << "the sideways scroll bar";
                }
            }
            w.window->grab().save(shotPath(QStringLiteral("small-five-cases-page%1-%2").arg(route.tag).arg(cases)));
        }
    }
}

// The widget stacked above `w` or one of its parents that covers part of it, named by its class
// and object name; empty where none does.
QString coveredBy(const QWidget* w, const QWidget* page)
{
    for (const QWidget* a = w; a && a != page; a = a->parentWidget()) {
        const QWidget* parent = a->parentWidget();
        if (!parent)
            break;
        const QRect shown(w->mapTo(parent, QPoint(0, 0)), w->size());
        const QObjectList& siblings = parent->children();
        for (qsizetype i = siblings.indexOf(const_cast<QWidget*>(a)) + 1; i < siblings.size(); ++i) {
            const auto* above = qobject_cast<const QWidget*>(siblings[i]);
            if (above && !above->isWindow() && above->isVisible() && above->geometry().intersects(shown))
                return QStringLiteral("%1 %2").arg(above->metaObject()->className(), above->objectName());
        }
    }
    return {};
}

// The labels of a page that do not read whole: narrower than their text (unless cut with a mark
// and whole in their tooltip), lying partly outside what holds them, or partly under another panel.
// The line that stands in for a 3D view the display cannot show lies under the tools' panels, as
// the view would.
QStringList cutLabels(QWidget* page)
{
    QStringList cut;
    for (QLabel* label : page->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(page) || label->text().isEmpty() || !label->pixmap().isNull()
            || label->text() == scene3DUnavailableText())
            continue;
        const QString what = QStringLiteral("\"%1\"").arg(label->text());
        const QSize room = label->contentsRect().size();
        const bool narrow = label->wordWrap() ? label->heightForWidth(label->width()) > label->height()
                                              : label->sizeHint().width() > label->width();
        if (narrow && label->toolTip() != label->text())
            cut << what + QStringLiteral(" needs %1 of %2").arg(label->sizeHint().width()).arg(room.width());
        if (!QRegion(label->rect()).subtracted(label->visibleRegion()).isEmpty())
            cut << what + QStringLiteral(" lies partly outside its panel");
        if (const QString above = coveredBy(label, page); !above.isEmpty())
            cut << what + QStringLiteral(" lies under ") + above;
    }
    return cut;
}

// The tool pages at 800 x 600: the mesh page's spacing value and the flat roof's caption were cut.
// Every label of every tool reads whole, in either language.
TEST(SmallScreen, ToolPagesShowEveryLabelWhole)
{
    Window w;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.window));
    if (w.window->screen()->size().width() > 800)
        GTEST_SKIP() << "runs on a screen of 800 x 600";
    for (int tag : {50, 51, 52, 53}) {
        SCOPED_TRACE(tag);
        QWidget* page = w.show(tag);
        EXPECT_EQ(cutLabels(page), QStringList());
        w.window->grab().save(shotPath(QStringLiteral("small-tool%1").arg(tag)));
    }
}

// A window opened later (New, Open) is given its size once, before it shows: its sidebar gives way
// as the first window's does, and its general page keeps the width its controls need.
TEST(SmallScreen, ALaterWindowGivesItsPagesTheirWidth)
{
    Window first;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(first.window));
    if (first.window->screen()->size().width() > 800)
        GTEST_SKIP() << "runs on a screen of 800 x 600";
    DocumentWindow* second = DocumentWindow::openWindow();
    ASSERT_NE(second, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(second));
    QTreeWidget* list = second->contentView()->sidebarList();
    list->setCurrentItem(second->contentView()->itemForTag(10));
    Window::settle();
    EXPECT_EQ(list->parentWidget()->width(), first.window->contentView()->sidebarList()->parentWidget()->width());
    QWidget* general = second->contentView()->currentPage();
    for (QScrollArea* scroll : general->findChildren<QScrollArea*>()) {
        if (!scroll->isVisible() || !scroll->widget())
            continue;
        EXPECT_EQ(scroll->horizontalScrollBar()->maximum(), 0) << "the page scrolls sideways";
        EXPECT_EQ(pastTheRightEdge(scroll, widgetsOf<QWidget>(scroll->widget())), QStringList());
    }
    second->grab().save(shotPath(QStringLiteral("small-second-window")));
    second->close();
}

namespace {

// Every entry of the sidebar reads whole, or ends in a mark and shows its whole text in a tooltip:
// none runs under the list's edge, and one too long for the list's width has a tooltip holding it.
// The sidebar's width follows the window's and gives way to the page, so every risk page is tried.
void expectSidebarEntriesWholeOrMarked(Window& w)
{
    QTreeWidget* list = w.window->contentView()->sidebarList();
    for (int tag : {10, 11, 12, 13, 14, 15}) {
        w.show(tag);
        SCOPED_TRACE(QStringLiteral("page %1, sidebar %2 px").arg(tag).arg(list->width()).toStdString());
        const int edge = list->viewport()->width();
        for (int s = 0; s < list->topLevelItemCount(); ++s) {
            QTreeWidgetItem* section = list->topLevelItem(s);
            for (int e = -1; e < section->childCount(); ++e) {
                QTreeWidgetItem* item = e < 0 ? section : section->child(e);
                const QString text = item->text(0);
                SCOPED_TRACE(text.toStdString());
                const QRect rect = list->visualItemRect(item);
                EXPECT_LE(rect.right(), edge - 1) << "runs under the list's edge";
                const int needed = QFontMetrics(item->font(0)).horizontalAdvance(text);
                const QPoint at = rect.center();
                QHelpEvent hover(QEvent::ToolTip, at, list->viewport()->mapToGlobal(at));
                QApplication::sendEvent(list->viewport(), &hover);
                if (needed > rect.width())
                    EXPECT_EQ(test::toolTipRead(), text) << "cut with no tooltip";
                else if (needed + 10 < rect.width()) {
                    EXPECT_EQ(test::toolTipRead(), QString()) << "whole, and a tooltip says it again";
                }
                test::hideToolTipNow();
            }
        }
    }
}

} // namespace

// At the window's first size (1200 x 800) the sidebar's entries read whole or marked (two of them
// were cut in Russian, with no mark, on a screen of that size).
TEST(PageFit, EverySidebarEntryReadsWholeOrEndsMarked)
{
    Window w;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.window));
    expectSidebarEntriesWholeOrMarked(w);
}

// On a screen of 800 x 600 the sidebar is narrower and more of its entries are too long for it.
TEST(SmallScreen, EverySidebarEntryReadsWholeOrEndsMarked)
{
    Window w;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.window));
    if (w.window->screen()->size().width() > 800)
        GTEST_SKIP() << "runs on a screen of 800 x 600";
    expectSidebarEntriesWholeOrMarked(w);
    w.show(10);
    w.window->contentView()->sidebar()->grab().save(shotPath(QStringLiteral("small-sidebar")));
}
