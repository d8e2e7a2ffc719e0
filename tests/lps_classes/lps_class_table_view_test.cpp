// The class reference page on screen (offscreen): the real controls driven with QTest, what the
// page shows read back from its labels and charts, and a picture of the page in Russian saved under
// the build folder for people to look at.
#include "forms/paramLabelLine.h"
#include "lps_classes/formAngleTablePicker.h"
#include "lps_classes/lpsChartView.h"
#include "lps_classes/lpsClassTableView.h"

#include "platform/localization.h"
#include "platform/settings.h"
#include "support/render_support.h"
#include "support/user_input.h"

#include <QAbstractSeries>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGraphicsTextItem>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace tavix;

namespace {

// The mark the page puts after every angle value; each expected angle text below appends it so
// that the comparison matches the label character for character.
const QString kRing = QString(QChar(0x02DA));

// Fixture for every test in this file: each test runs with Russian set both in the stored settings
// and as the system language, so every expected text is Russian.
class LpsClassTableViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Both are set before the test body builds any page, so the first page built already reads
        // Russian.
        settings::setString("language", "ru");
        setSystemLanguageForTesting(QStringLiteral("ru"));
    }
    // Passing std::nullopt removes the testing override; without it the Russian system language
    // would carry over into tests that run later in the same process.
    void TearDown() override { setSystemLanguageForTesting(std::nullopt); }

    // Builds a page at 1300 x 900, shows it and waits for the window to be exposed, because the
    // charts draw their plots only once the page is shown (see the first test). EXPECT_TRUE is
    // used because gtest's ASSERT macros cannot be used in a function that returns a value; a
    // failed wait is still reported.
    std::unique_ptr<LpsClassTableView> shownPage()
    {
        auto page = std::make_unique<LpsClassTableView>();
        page->resize(1300, 900);
        page->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(page.get()));
        return page;
    }

    // Returns the first line series among the chart's series, skipping series of any other type,
    // or nullptr when there is none.
    static QLineSeries* lineOf(LpsChartView* chart)
    {
        for (QAbstractSeries* s : chart->plot()->chart()->series())
            if (s->type() == QAbstractSeries::SeriesTypeLine)
                return static_cast<QLineSeries*>(s);
        return nullptr;
    }
};

} // namespace

// The page is built but never shown: both charts keep their empty text instead of a plot, while
// the class label already reads the default class.
TEST_F(LpsClassTableViewTest, ChartsShowTheEmptyTextUntilThePageIsShown)
{
    LpsClassTableView page;
    for (LpsChartView* chart : {page.angleChart(), page.earthChart()}) {
        EXPECT_FALSE(chart->showsPlot());
        EXPECT_EQ(chart->emptyLabel()->text(), "Нет данных");
    }
    EXPECT_EQ(page.classNameLabel()->text(), "LPS IV");
}

// The default is the last of the four classes, LPS IV, with rod height 5 and ρ 1100. This gives an
// angle of 72.35 and lengths of 5.00 m and 2.50 m. The angle chart holds 61 points, one per metre
// from 0 to the 60 m sphere (LPS I's 20 m sphere gives 21 below). Its last point, 23.22919,
// matches the 23.23 shown when 60 is typed. The earth chart holds 30 points ending at 5.
TEST_F(LpsClassTableViewTest, NewPageShowsClassFour)
{
    auto page = shownPage();
    EXPECT_EQ(page->titleLabel()->text(), "Класс СМЗ");
    EXPECT_EQ(page->classBox()->title(), "Параметры класса СМЗ");
    EXPECT_EQ(page->calcBox()->title(), "Расчёт");
    ASSERT_EQ(page->classPicker()->count(), 4);
    EXPECT_EQ(page->classPicker()->itemText(0), "LPS I");
    EXPECT_EQ(page->classPicker()->currentText(), "LPS IV");
    EXPECT_EQ(page->classNameLabel()->text(), "LPS IV");
    EXPECT_EQ(page->sphereLabel()->text(), "60 м");
    EXPECT_EQ(page->maxRodLabel()->text(), "<60 м");
    EXPECT_EQ(page->meshLabel()->text(), "20х20 м");
    EXPECT_EQ(page->distanceLabel()->text(), "20 м");
    EXPECT_EQ(page->currentLabel()->text(), "16 кА");
    EXPECT_EQ(page->rodHeightField()->text(), "5");
    EXPECT_EQ(page->roField()->text(), "1100");
    EXPECT_EQ(page->angleLabel()->text(), "Защитный угол - 72.35" + kRing);
    EXPECT_EQ(page->deepHLabel()->text(), "5.00м");
    EXPECT_EQ(page->deepVLabel()->text(), "2.50м");

    EXPECT_TRUE(page->angleChart()->showsPlot());
    EXPECT_EQ(page->angleChart()->titleLabel()->text(), "Защитный угол");
    EXPECT_EQ(page->earthChart()->subtitleLabel()->text(), "в зависимости от удельного сопротивления грунта");
    QLineSeries* angles = lineOf(page->angleChart());
    QLineSeries* earth = lineOf(page->earthChart());
    ASSERT_TRUE(angles && earth);
    EXPECT_EQ(angles->count(), 61);
    // Exact comparison of doubles: the stored point must be exactly this value, not merely close
    // to it.
    EXPECT_EQ(angles->at(60).y(), 23.22919);
    EXPECT_EQ(earth->count(), 30);
    EXPECT_EQ(earth->at(29).y(), 5);
}

// The computed angle and lengths stand out in the accent's hue and read at 4.5:1 at least on the
// page (the accent blue itself read at 3.1:1 there).
TEST_F(LpsClassTableViewTest, ComputedValuesReadOnThePage)
{
    auto page = shownPage();
    const QImage shown = page->grab().toImage();
    // Each value label's rectangle is mapped into page coordinates and its text contrast is
    // measured on the grabbed image. An empty text would leave nothing to measure, so it is ruled
    // out first.
    for (const QLabel* value : {page->angleLabel(), page->deepHLabel(), page->deepVLabel()}) {
        ASSERT_FALSE(value->text().isEmpty());
        const QRect area(value->mapTo(page.get(), QPoint(0, 0)), value->size());
        EXPECT_GE(test::textContrast(shown, area), 4.5) << value->text().toStdString();
    }
}

TEST_F(LpsClassTableViewTest, ChoosingAClassRedrawsPanelAndCharts)
{
    auto page = shownPage();
    QComboBox* picker = page->classPicker();
    picker->setFocus();
    QTest::keyClick(picker, Qt::Key_Home);
    EXPECT_EQ(page->model()->lpsClass(), LpsLevel::LPS1);
    EXPECT_EQ(picker->currentText(), "LPS I");
    EXPECT_EQ(page->classNameLabel()->text(), "LPS I");
    EXPECT_EQ(page->sphereLabel()->text(), "20 м");
    EXPECT_EQ(page->meshLabel()->text(), "5х5 м");
    EXPECT_EQ(page->currentLabel()->text(), "3 кА");
    EXPECT_EQ(page->angleLabel()->text(), "Защитный угол - 59.01" + kRing);
    EXPECT_EQ(page->deepHLabel()->text(), "23.00м");
    EXPECT_EQ(page->deepVLabel()->text(), "11.50м");
    EXPECT_EQ(lineOf(page->angleChart())->count(), 21);
    EXPECT_EQ(lineOf(page->earthChart())->at(29).y(), 80);

    QTest::keyClick(picker, Qt::Key_Down);
    EXPECT_EQ(page->model()->lpsClass(), LpsLevel::LPS2);
    EXPECT_EQ(page->distanceLabel()->text(), "10 м");
    EXPECT_EQ(lineOf(page->angleChart())->count(), 31);
}

// Each row types a rod height and presses Return, then checks the field and the angle label.
// Unreadable text leaves the previous value, 0, in place. A height of 120, above LPS IV's 60 m
// sphere, replaces the angle with the "method not applicable" text. Typed heights never change the
// number of points in the angle chart.
TEST_F(LpsClassTableViewTest, TypedRodHeightAndResistivity)
{
    auto page = shownPage();
    QLineSeries* before = lineOf(page->angleChart());
    const int pointsBefore = before->count();

    struct Row {
        const char* typed;
        const char* shown; // the field after the entry
        QString angle;
    };
    const Row rows[] = {
        {"10", "10", "Защитный угол - 64.87" + kRing},
        {"0", "0", "Защитный угол - 78.88" + kRing},
        {"abc", "0", "Защитный угол - 78.88" + kRing}, // unreadable: the value is kept
        {"60", "60", "Защитный угол - 23.23" + kRing},
        {"120", "120", "Защитный угол - метод неприменим: молниеприёмник выше радиуса сферы"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typed);
        test::typeAndReturn(page->rodHeightField(), QString::fromUtf8(row.typed));
        EXPECT_EQ(page->rodHeightField()->text(), row.shown);
        EXPECT_EQ(page->angleLabel()->text(), row.angle);
    }
    EXPECT_EQ(lineOf(page->angleChart())->count(), pointsBefore);

    // Under LPS I, ρ 3000 gives 80.00 m and 40.00 m, while ρ 400 gives 5.00 m and 2.50 m, the same
    // as LPS IV at 1100. In every case here the second length is half the first.
    page->classPicker()->setFocus();
    QTest::keyClick(page->classPicker(), Qt::Key_Home); // LPS I
    test::typeAndReturn(page->roField(), QStringLiteral("3000"));
    EXPECT_EQ(page->model()->ro(), 3000);
    EXPECT_EQ(page->deepHLabel()->text(), "80.00м");
    EXPECT_EQ(page->deepVLabel()->text(), "40.00м");
    test::typeAndReturn(page->roField(), QStringLiteral("400"));
    EXPECT_EQ(page->deepHLabel()->text(), "5.00м");
    EXPECT_EQ(page->deepVLabel()->text(), "2.50м");
    // The typed values survive a change of class.
    QTest::keyClick(page->classPicker(), Qt::Key_End);
    EXPECT_EQ(page->roField()->text(), "400");
    // Moving to LPS IV with End keeps the typed ρ and the unreadable-free height of 120 in the
    // model.
    EXPECT_EQ(page->model()->rodHeight(), 120);
}

TEST_F(LpsClassTableViewTest, PressingThePlotShowsTheNearestPointUntilReleased)
{
    auto page = shownPage();
    LpsChartView* chart = page->angleChart();
    LpsChartPlot* plot = chart->plot();
    // The info labels sit in a parent panel that stays hidden until the plot is pressed.
    EXPECT_TRUE(chart->infoValueLabel()->parentWidget()->isHidden());

    const auto& points = page->model()->dataset();
    // Dataset index 10 is placed at x 10 and shown as height 10 m, so the press lands on the point
    // whose angle matches the 64.87 typed earlier.
    const QPoint at10 = plot->widgetPointOf(10, points[10].value).toPoint();
    QTest::mousePress(plot->viewport(), Qt::LeftButton, {}, at10);
    EXPECT_FALSE(chart->infoValueLabel()->parentWidget()->isHidden());
    EXPECT_EQ(chart->infoValueLabel()->text(), "64.87" + kRing);
    EXPECT_EQ(chart->infoDescriptionLabel()->text(), "Высота 10м");

    const QPoint at30 = plot->widgetPointOf(30.2, points[30].value).toPoint();
    // The buttons argument marks the left button as still held, so the plot takes the move as a
    // drag. The x value 30.2 snaps to the nearest point, index 30.
    QMouseEvent move(QEvent::MouseMove, at30, plot->viewport()->mapToGlobal(at30), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(plot->viewport(), &move);
    EXPECT_EQ(chart->infoValueLabel()->text(), "45.21" + kRing);
    EXPECT_EQ(chart->infoDescriptionLabel()->text(), "Высота 30м");
    ASSERT_TRUE(plot->probe().has_value());
    EXPECT_EQ(plot->probe()->index, 30);

    // Release hides the panel, empties its text and clears the probe, so nothing stale remains for
    // the next press.
    QTest::mouseRelease(plot->viewport(), Qt::LeftButton, {}, at30);
    EXPECT_TRUE(chart->infoValueLabel()->parentWidget()->isHidden());
    EXPECT_TRUE(chart->infoValueLabel()->text().isEmpty());
    EXPECT_FALSE(plot->probe().has_value());

    LpsChartView* earth = page->earthChart();
    // On the earth chart, the point at x 19 with value 5 is reported as resistivity 2000 Ω·m and a
    // length of 5.00 m.
    const QPoint at2000 = earth->plot()->widgetPointOf(19, 5).toPoint();
    QTest::mousePress(earth->plot()->viewport(), Qt::LeftButton, {}, at2000);
    EXPECT_EQ(earth->infoValueLabel()->text(), "5.00 м");
    EXPECT_EQ(earth->infoDescriptionLabel()->text(), "Удельное сопротивление грунта 2000 Ом·м");
    QTest::mouseRelease(earth->plot()->viewport(), Qt::LeftButton, {}, at2000);
}

// At the page's width in a window of the first size (1200 x 800, less the sidebar) and wider, no
// x label of either chart is cut down to an ellipsis: labels are left out at a wider step instead.
TEST_F(LpsClassTableViewTest, ChartLabelsAreWholeAtTheWindowsFirstSize)
{
    // Collects the texts of the visible text items in the plot's scene; labels hidden at a wider
    // step are not counted.
    const auto labelsOf = [](LpsChartPlot* plot) {
        QStringList texts;
        for (QGraphicsItem* item : plot->scene()->items())
            if (auto* text = dynamic_cast<QGraphicsTextItem*>(item); text && text->isVisible())
                texts << text->toPlainText();
        return texts;
    };
    // 890 stands for the page width in a window of the first size, and 1300 for a wider window.
    // Each chart must show more than three labels and none may contain "..." or the single
    // ellipsis character. Only the earth chart must keep the label "100".
    for (int width : {890, 1300}) {
        SCOPED_TRACE(width);
        LpsClassTableView page;
        page.resize(width, 740);
        page.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
        // Lets events still pending after the expose run before the labels are read.
        QApplication::processEvents();
        for (LpsChartView* chart : {page.angleChart(), page.earthChart()}) {
            const QStringList texts = labelsOf(chart->plot());
            EXPECT_GT(texts.size(), 3);
            for (const QString& text : texts)
                EXPECT_FALSE(text.contains(QStringLiteral("...")) || text.contains(QChar(0x2026)))
                    << text.toStdString();
            EXPECT_TRUE(texts.contains(QStringLiteral("100")) || chart == page.angleChart())
                << texts.join(' ').toStdString();
        }
    }
}

TEST_F(LpsClassTableViewTest, FactoryMakesAFreshPageEachTime)
{
    QWidget host;
    QWidget* first = makeLpsClassTablePage(&host);
    auto* page = qobject_cast<LpsClassTableView*>(first);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->parentWidget(), &host);
    page->model()->setLpsClass(LpsLevel::LPS1);
    auto* second = qobject_cast<LpsClassTableView*>(makeLpsClassTablePage(&host));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->model()->lpsClass(), LpsLevel::LPS4);
}

// Index 5 lies past the two choices: before showing, the label reads KS3=0. Showing resets the
// index to 0 and the label to the first choice's value, 1. Under LPS I, Down selects index 1,
// value 2. A text-type parameter gets no combo box and shows the given caption. A third argument
// of true disables the picker.
TEST_F(LpsClassTableViewTest, ParameterPickerOnThePage)
{
    LpsClassTableModel page;
    auto param = newChoiceParam(PcVar({PcType("один", 1), PcType("два", 2)}, "Параметр", "", "KS3", 2));
    param->setIndex(5);
    FormAngleTablePicker picker(param, page);
    ASSERT_NE(picker.picker(), nullptr);
    EXPECT_EQ(picker.labelLine()->shownText(), "Параметр  KS3=0");
    picker.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&picker));
    EXPECT_EQ(param->index(), 0); // past the choices: back to the first as soon as it is shown
    EXPECT_EQ(picker.picker()->currentText(), "один");
    EXPECT_EQ(picker.labelLine()->shownText(), "Параметр  KS3=1");
    EXPECT_EQ(page.dataset().size(), 61u);

    page.setLpsClass(LpsLevel::LPS1);
    picker.picker()->setFocus();
    QTest::keyClick(picker.picker(), Qt::Key_Down);
    EXPECT_EQ(param->index(), 1);
    EXPECT_EQ(picker.labelLine()->shownText(), "Параметр  KS3=2");

    auto typed = newChoiceParam(PcVar({}, "Набранный", "", "KS4", -1));
    typed->setFieldTextType(true);
    FormAngleTablePicker typedPicker(typed, page, false, QStringLiteral("Своя подпись"));
    EXPECT_EQ(typedPicker.picker(), nullptr);
    EXPECT_EQ(typedPicker.labelLine()->shownText(), "Своя подпись");

    FormAngleTablePicker disabled(newChoiceParam(PcVar({PcType("один", 1)}, "П", "", "KS1", 1)), page, true);
    EXPECT_FALSE(disabled.picker()->isEnabled());
}

// Saves a picture of the page with height 12, then a second one while the angle chart is pressed
// at 12 m.
TEST_F(LpsClassTableViewTest, PictureOfThePageInRussian)
{
    LpsClassTableView page;
    page.resize(1300, 1420);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    test::typeAndReturn(page.rodHeightField(), QStringLiteral("12"));
    QTest::qWait(1300); // let the series be drawn in before the picture is taken
    const QImage image = page.grab().toImage();
    QDir().mkpath(QStringLiteral(TAVIX_BUILD_DIR "/screenshots"));
    EXPECT_TRUE(image.save(QStringLiteral(TAVIX_BUILD_DIR "/screenshots/lps-classes-ru.png")));
    // The red series line is drawn.
    int red = 0;
    // Every second pixel in each direction is sampled, a quarter of the image. More than 200
    // samples with red above 200 and green and blue below 60 count as the series line being drawn.
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2) {
            const QColor c = image.pixelColor(x, y);
            red += (c.red() > 200 && c.green() < 60 && c.blue() < 60);
        }
    EXPECT_GT(red, 200);

    // The same page while the pointer is held on the angle chart at 12 m.
    LpsChartPlot* plot = page.angleChart()->plot();
    const QPoint at12 = plot->widgetPointOf(12, page.model()->dataset()[12].value).toPoint();
    QTest::mousePress(plot->viewport(), Qt::LeftButton, {}, at12);
    EXPECT_EQ(page.angleChart()->infoDescriptionLabel()->text(), "Высота 12м");
    EXPECT_TRUE(page.grab().save(QStringLiteral(TAVIX_BUILD_DIR "/screenshots/lps-classes-pressed-ru.png")));
    QTest::mouseRelease(plot->viewport(), Qt::LeftButton, {}, at12);
}
