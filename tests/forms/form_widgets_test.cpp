// The form controls driven as a user drives them (QTest on the real widgets, offscreen), reading
// back both what the model holds and what the control shows.
#include "document/uaDocState.h"
#include "document/lpsDoc.h"
#include "document/documentController.h"
#include "forms/cutTextTips.h"
#include "forms/formattedSymbolView.h"
#include "forms/helpText.h"
#include "forms/formPickerView.h"
#include "forms/formDoubleParam.h"
#include "forms/formTextField.h"
#include "forms/formTextParam.h"
#include "forms/numberLineEdit.h"
#include "forms/wrappingComboBox.h"
#include "platform/settings.h"
#include "risk_model/riskObject.h"
#include "support/test_support.h"
#include "support/tool_tips.h"
#include "support/user_input.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>
#include <cmath>
#include <gtest/gtest.h>

using namespace tavix;
using test::inField;
using test::turnWheel;
using test::typeAndReturn;

namespace {

// Every distinct someId a case takes, in order.
class SomeIdLog {
public:
    explicit SomeIdLog(RiskObject& rsk)
        : rsk_(rsk)
    {
        ids_ << rsk.someId();
        QObject::connect(&rsk, &Observable::changed, &guard_, [this] {
            if (rsk_.someId() != ids_.last())
                ids_ << rsk_.someId();
        });
    }
    int renewals() const { return int(ids_.size()) - 1; }

private:
    RiskObject& rsk_;
    QObject guard_;
    QList<QUuid> ids_;
};

PcVar choiceEntry(int symbolStyle = 1, const char* symbol = "KS1")
{
    return PcVar({PcType("первый", 1), PcType("второй", 0.5), PcType("третий", 1e-5), PcType("четвёртый", 1e6)},
                 QString::fromUtf8("Коэффициент экранирования"), {}, QString::fromLatin1(symbol), symbolStyle, 0);
}

PcVar freeEntry(int symbolStyle = 1, const char* symbol = "NG")
{
    return PcVar({}, QString::fromUtf8("Плотность разрядов"), {}, QString::fromLatin1(symbol), symbolStyle, 0);
}

// A binding to the case's Ks1 that counts the assignments back to the case.
struct CountedBinding {
    int sets = 0;
    ParamBinding binding;
    CountedBinding(CaseAccessor acc, const RiskParamPtr& (RiskObject::*get)() const,
                   void (RiskObject::*set)(RiskParamPtr))
    {
        const ParamBinding plain = ParamBinding::to<RiskObject>(acc, get, set);
        binding = plain;
        binding.set = [this, s = plain.set](RiskParamPtr p) {
            ++sets;
            s(std::move(p));
        };
    }
};

void chooseInPopup(QComboBox* combo, int row)
{
    combo->showPopup();
    QAbstractItemView* view = combo->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
    const QRect rect = view->visualRect(view->model()->index(row, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
    QApplication::processEvents();
}

// The general form's Ng and Td fields over a case, shown.
struct CoupledFields {
    FormDoubleParam ng;
    FormDoubleParam td;
    CoupledFields(DocumentController& document, const CaseAccessor& acc)
        : ng(document, " ", ParamBinding::to<RiskObject>(acc, &RiskObject::Ng, &RiskObject::setNg), acc)
        , td(document, " ", ParamBinding::to<RiskObject>(acc, &RiskObject::Td, &RiskObject::setTd), acc)
    {
        ng.show();
        td.show();
    }
};

class FormControls : public test::RussianInterfaceTest {
protected:
    DocumentController document;
    RiskObject& rsk = *document.project().rsk().front();
    RiskObject* shown = &rsk;
    CaseAccessor acc = [this] { return shown; };
};

} // namespace

TEST(SymbolView, SplitsIntoHeadAndASubscriptAtLeastTwentyHigh)
{
    const struct {
        const char* symbol;
        int style;
        const char* prefix;
        bool content;
        const char* head;
        const char* tail;
    } cases[] = {
        {"KS1", 1, "", true, "K", "S1"}, {"L", 1, "", true, "L", ""},      {"KS1", 0, "", true, "", "KS1"},
        {"KS1", 3, "", true, "KS1", ""}, {"Cldx", -1, "x", false, "", ""}, {"", 1, "x", false, "", ""},
    };
    for (const auto& c : cases) {
        QWidget page;
        auto* layout = new QVBoxLayout(&page);
        auto* view = new FormattedSymbolView(c.symbol, c.style, c.prefix, c.prefix);
        layout->addWidget(view);
        page.show();
        EXPECT_EQ(view->hasContent(), c.content) << c.symbol;
        EXPECT_EQ(view->isVisible(), c.content) << c.symbol;
        EXPECT_EQ(view->headText(), QString::fromLatin1(c.head)) << c.symbol;
        EXPECT_EQ(view->subscriptText(), QString::fromLatin1(c.tail)) << c.symbol;
        if (c.content) {
            EXPECT_GE(view->sizeHint().height(), 20) << c.symbol;
            EXPECT_EQ(view->subscriptLabel()->font().pointSizeF(), 8) << c.symbol;
        }
    }
}

TEST(HelpMark, OnlyTheMarkCarriesTheExplanation)
{
    HelpText help(QString::fromUtf8("Расчёт риска R1"), QString::fromUtf8("Допустимый риск"));
    help.show();
    EXPECT_EQ(help.captionLabel()->text(), QString::fromUtf8("Расчёт риска R1"));
    EXPECT_TRUE(help.captionLabel()->toolTip().isEmpty());
    EXPECT_EQ(help.markLabel()->toolTip(), QString::fromUtf8("Допустимый риск"));
    EXPECT_FALSE(help.markLabel()->pixmap().isNull());

    help.setTexts(QString(), QString());
    EXPECT_FALSE(help.captionLabel()->isVisible());
    EXPECT_TRUE(help.markLabel()->isVisible());
    EXPECT_TRUE(help.markLabel()->toolTip().isEmpty());

    help.setTexts("R2", QString::fromUtf8("Другое"));
    EXPECT_EQ(help.captionLabel()->text(), "R2");
    EXPECT_EQ(help.markLabel()->toolTip(), QString::fromUtf8("Другое"));
}

TEST_F(FormControls, PickerLabelLineShowsTitleSymbolAndValue)
{
    const struct {
        PcVar entry;
        int index;
        const char* customLabel;
        const char* line;
    } cases[] = {
        {choiceEntry(), 0, "", "Коэффициент экранирования  KS1=1"},
        {choiceEntry(), 1, "", "Коэффициент экранирования  KS1=0.5"},
        {choiceEntry(), 2, "", "Коэффициент экранирования  KS1=1e-05"},
        {choiceEntry(), 3, "", "Коэффициент экранирования  KS1=1e+06"},
        {choiceEntry(), 1, "Свой текст", "Свой текст  KS1=0.5"},
        {choiceEntry(-1, "Cldx"), 1, "", "Коэффициент экранирования"},
        {choiceEntry(1, ""), 1, "", "Коэффициент экранирования  =0.5"},
    };
    for (const auto& c : cases) {
        rsk.setKs1(std::make_shared<RiskParam>(c.entry, QString(), false, c.index, std::nullopt));
        FormPickerView picker(document, ParamBinding::to<RiskObject>(acc, &RiskObject::Ks1, &RiskObject::setKs1), acc,
                              false, QString::fromUtf8(c.customLabel));
        picker.show();
        EXPECT_EQ(picker.labelLine()->shownText(), QString::fromUtf8(c.line)) << c.line;
        EXPECT_TRUE(picker.picker()->isVisible());
        EXPECT_EQ(picker.picker()->count(), 4);
        EXPECT_EQ(picker.picker()->currentText(), c.entry.list[c.index].text);
    }
}

TEST_F(FormControls, PickerChoiceWritesInPlaceAndRenewsTheCaseOnce)
{
    rsk.setKs1(std::make_shared<RiskParam>(choiceEntry(), QString(), false, 0, std::nullopt));
    const RiskParamPtr held = rsk.Ks1();
    CountedBinding counted(acc, &RiskObject::Ks1, &RiskObject::setKs1);
    FormPickerView picker(document, counted.binding, acc);
    picker.show();
    SomeIdLog log(rsk);

    chooseInPopup(picker.picker(), 2);
    EXPECT_EQ(rsk.Ks1(), held); // the very object the case holds
    EXPECT_EQ(held->index(), 2);
    EXPECT_EQ(counted.sets, 1);
    EXPECT_EQ(log.renewals(), 1);
    EXPECT_EQ(picker.labelLine()->valueLabel()->text(), "1e-05");

    // The entry already selected: nothing changes.
    chooseInPopup(picker.picker(), 2);
    EXPECT_EQ(counted.sets, 1);
    EXPECT_EQ(log.renewals(), 1);

    // Keyboard: the next entry.
    picker.picker()->setFocus();
    QTest::keyClick(picker.picker(), Qt::Key_Down);
    EXPECT_EQ(held->index(), 3);
    EXPECT_EQ(log.renewals(), 2);
    EXPECT_EQ(picker.labelLine()->valueLabel()->text(), "1e+06");
}

// A page that scrolls, the picker at its top: the wheel over the picker scrolls the page until the
// user gives the picker focus.
TEST_F(FormControls, PickerTakesTheWheelOnlyWithFocus)
{
    rsk.setKs1(std::make_shared<RiskParam>(choiceEntry(), QString(), false, 0, std::nullopt));
    QScrollArea page;
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    auto* name = new QLineEdit; // where the user typed last
    auto* picker = new FormPickerView(document,
                                      ParamBinding::to<RiskObject>(acc, &RiskObject::Ks1, &RiskObject::setKs1), acc);
    column->addWidget(name);
    column->addWidget(picker);
    column->addSpacing(2000);
    page.setWidget(content);
    page.resize(400, 300);
    page.show();
    QApplication::setActiveWindow(&page);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    name->setFocus();
    SomeIdLog log(rsk);
    QScrollBar* bar = page.verticalScrollBar();
    ASSERT_EQ(bar->value(), 0);

    turnWheel(picker->picker(), 1);
    EXPECT_GT(bar->value(), 0);
    EXPECT_EQ(rsk.Ks1()->index(), 0);
    EXPECT_EQ(picker->picker()->currentIndex(), 0);
    EXPECT_FALSE(picker->picker()->hasFocus()); // the wheel gives no focus either
    EXPECT_EQ(log.renewals(), 0);

    const int scrolled = bar->value();
    picker->picker()->setFocus();
    ASSERT_TRUE(picker->picker()->hasFocus());
    turnWheel(picker->picker(), 1);
    EXPECT_EQ(bar->value(), scrolled);
    EXPECT_EQ(rsk.Ks1()->index(), 1);
    EXPECT_EQ(picker->picker()->currentIndex(), 1);
    EXPECT_EQ(log.renewals(), 1);
}

// A picker narrower than its choice wraps it onto further lines and grows with them;
// only a choice that needs more lines still is cut, and is whole in the tooltip. The open list is
// wide enough for every choice.
TEST_F(FormControls, PickerCutsNoChoiceBeyondReading)
{
    const QString longChoice = QString::fromUtf8(
        "Уравнивание потенциалов на вводе линий (УЗИП) согласованной системой защиты");
    rsk.setKs1(std::make_shared<RiskParam>(PcVar({PcType("нет", 1), PcType(longChoice, 0.01)},
                                                 QString::fromUtf8("Защита"), {}, "PEB", 1, 0),
                                           QString(), false, 0, std::nullopt));
    FormPickerView picker(document, ParamBinding::to<RiskObject>(acc, &RiskObject::Ks1, &RiskObject::setKs1), acc);
    picker.resize(150, picker.sizeHint().height());
    picker.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&picker));
    picker.grab();
    EXPECT_EQ(picker.picker()->toolTip(), QString()) << "a short choice fits";

    chooseInPopup(picker.picker(), 1);
    ASSERT_EQ(rsk.Ks1()->index(), 1);
    picker.grab();
    EXPECT_EQ(picker.picker()->toolTip(), longChoice);
    EXPECT_GE(picker.picker()->view()->width(), picker.picker()->fontMetrics().horizontalAdvance(longChoice));
    auto* wrapping = qobject_cast<WrappingComboBox*>(picker.picker());
    ASSERT_NE(wrapping, nullptr);
    const QStringList most = wrapping->shownLines();
    ASSERT_EQ(most.size(), WrappingComboBox::maxLines);
    EXPECT_TRUE(most.back().endsWith(QChar(0x2026))) << most.back().toStdString();

    // Wide enough for it on two lines: the picker is as tall as two lines and reads whole.
    const int oneLine = QComboBox().sizeHint().height();
    const int textWidth = picker.picker()->fontMetrics().horizontalAdvance(longChoice);
    picker.resize(textWidth * 2 / 3 + 60, picker.height());
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    picker.grab();
    EXPECT_EQ(wrapping->shownLines().size(), 2);
    EXPECT_EQ(wrapping->shownLines().join(' '), longChoice);
    EXPECT_EQ(picker.picker()->toolTip(), QString());
    EXPECT_GE(picker.picker()->height(), oneLine + picker.picker()->fontMetrics().lineSpacing());
}

TEST_F(FormControls, PickerOfATypedValueOrDisabled)
{
    rsk.setKs1(std::make_shared<RiskParam>(freeEntry(), QString("2.5"), false, 0, std::nullopt));
    ASSERT_TRUE(rsk.Ks1()->fieldTextType());
    SomeIdLog log(rsk);
    {
        FormPickerView picker(document, ParamBinding::to<RiskObject>(acc, &RiskObject::Ks1, &RiskObject::setKs1), acc);
        picker.show();
        EXPECT_FALSE(picker.picker()->isVisible());
        EXPECT_EQ(picker.labelLine()->shownText(), QString::fromUtf8("Плотность разрядов  NG=2.5"));
    }
    EXPECT_EQ(log.renewals(), 0);

    rsk.setKs1(std::make_shared<RiskParam>(choiceEntry(), QString(), false, 1, std::nullopt));
    FormPickerView picker(document, ParamBinding::to<RiskObject>(acc, &RiskObject::Ks1, &RiskObject::setKs1), acc,
                          true);
    picker.show();
    EXPECT_FALSE(picker.picker()->isEnabled());
    QTest::keyClick(picker.picker(), Qt::Key_Down);
    EXPECT_EQ(rsk.Ks1()->index(), 1);
    EXPECT_EQ(picker.labelLine()->valueLabel()->text(), "0.5");
}

TEST_F(FormControls, PickerResetsAnIndexPastTheChoicesWhenShown)
{
    rsk.setKs1(std::make_shared<RiskParam>(choiceEntry(), QString(), false, 4, std::nullopt));
    SomeIdLog log(rsk);
    FormPickerView picker(document, ParamBinding::to<RiskObject>(acc, &RiskObject::Ks1, &RiskObject::setKs1), acc);
    EXPECT_EQ(picker.labelLine()->valueLabel()->text(), "0"); // the value of an index past the choices
    EXPECT_EQ(log.renewals(), 0);
    picker.show();
    EXPECT_EQ(rsk.Ks1()->index(), 0);
    EXPECT_EQ(log.renewals(), 1);
    EXPECT_EQ(picker.picker()->currentIndex(), 0);
    EXPECT_EQ(picker.labelLine()->valueLabel()->text(), "1");
}

TEST_F(FormControls, ControlsEditTheCaseShownNow)
{
    // A page stays on screen while the user picks another case: the controls built for the first
    // case must now edit and renew the second one, and the switch itself is no edit.
    auto otherCase = std::make_shared<RiskObject>();
    RiskObject& other = *otherCase;
    document.project().setRsk({document.project().rsk().front(), otherCase});
    rsk.setKs1(std::make_shared<RiskParam>(choiceEntry(), QString(), false, 0, std::nullopt));
    other.setKs1(std::make_shared<RiskParam>(choiceEntry(), QString(), false, 1, std::nullopt));
    FormPickerView picker(document, ParamBinding::to<RiskObject>(acc, &RiskObject::Ks1, &RiskObject::setKs1), acc);
    FormDoubleParam length(document, QString(),
                           ParamBinding::to<RiskObject>(acc, &RiskObject::dimensionL, &RiskObject::setDimensionL), acc);
    // The window's state switches the case; the controls hear it through the document.
    picker.show();
    length.show();
    other.dimensionL()->setRawDouble(77);
    SomeIdLog logFirst(rsk);
    SomeIdLog logOther(other);

    shown = &other;
    document.docState().setCurrentCase(1);
    EXPECT_EQ(picker.picker()->currentIndex(), 1);
    EXPECT_EQ(length.field()->text(), "77");
    EXPECT_EQ(logOther.renewals(), 0);

    chooseInPopup(picker.picker(), 3);
    typeAndReturn(length.field(), "12");
    EXPECT_EQ(other.Ks1()->index(), 3);
    EXPECT_EQ(other.dimensionL()->rawDouble(), 12.0);
    EXPECT_EQ(logOther.renewals(), 2);
    EXPECT_EQ(rsk.Ks1()->index(), 0);
    EXPECT_EQ(rsk.dimensionL()->rawDouble(), 10.0);
    EXPECT_EQ(logFirst.renewals(), 0);
}

TEST_F(FormControls, NumberFieldShowsThroughTheFormatter)
{
    const struct {
        int digits;
        std::optional<double> number;
        const char* shown;
    } cases[] = {
        {3, 4.56789, "4.568"},   {3, 40, "40"},   {3, 0.0001, "0"},
        {7, 0.00001, "0.00001"}, {0, 12.4, "12"}, {3, std::nullopt, ""},
    };
    for (const auto& c : cases) {
        rsk.dimensionL()->setRawDouble(c.number);
        FormDoubleParam field(document, QString(),
                              ParamBinding::to<RiskObject>(acc, &RiskObject::dimensionL, &RiskObject::setDimensionL),
                              acc, c.digits);
        EXPECT_EQ(field.field()->text(), inField(c.shown)) << c.shown;
    }
}

TEST_F(FormControls, NumberFieldLabelAndPlaceholder)
{
    rsk.setNg(std::make_shared<RiskParam>(freeEntry(), std::optional<double>(4)));
    const struct {
        const char* label;
        const char* line;
    } cases[] = {
        {"", "Плотность разрядов  NG"},
        {" ", "   NG"},
        {"Своя подпись", "Своя подпись  NG"},
    };
    for (const auto& c : cases) {
        FormDoubleParam field(document, QString::fromUtf8(c.label),
                              ParamBinding::to<RiskObject>(acc, &RiskObject::Ng, &RiskObject::setNg), acc);
        EXPECT_EQ(field.labelLine()->shownText(), QString::fromUtf8(c.line));
        // Whatever the label, the placeholder is the number an emptied field reads: 0 here.
        EXPECT_EQ(field.field()->placeholderText(), QStringLiteral("0"));
    }
    rsk.setNg(std::make_shared<RiskParam>(freeEntry(-1), std::optional<double>(4)));
    FormDoubleParam hidden(document, QString(), ParamBinding::to<RiskObject>(acc, &RiskObject::Ng, &RiskObject::setNg),
                           acc);
    EXPECT_EQ(hidden.labelLine()->shownText(), QString::fromUtf8("Плотность разрядов"));
}

// An emptied tolerable risk shows its catalogue value in place of the number, and follows the
// loss type's choice it is read from.
TEST_F(FormControls, AnEmptiedFieldShowsItsFallbackAsItChanges)
{
    FormDoubleParam field(document, QString(), ParamBinding::to<RiskObject>(acc, &RiskObject::Rt1, &RiskObject::setRt1),
                          acc, 7);
    field.show();
    typeAndReturn(field.field(), QString());
    EXPECT_EQ(rsk.Rt1()->rawDouble(), std::nullopt);
    EXPECT_EQ(field.field()->text(), QString());
    EXPECT_EQ(field.field()->placeholderText(), inField("0.00001"));
    document.editCase(&rsk, [this] {
        rsk.Rt1()->setIndex(2);
        rsk.setRt1(rsk.Rt1());
    });
    EXPECT_EQ(field.field()->placeholderText(), inField("0.0001"));
}

TEST_F(FormControls, NumberFieldEdits)
{
    const QString huge = QStringLiteral("1") + QString(400, QLatin1Char('0'));
    const struct {
        int digits;
        QString typed;
        std::optional<double> stored;
        const char* shown;
        int renewals;
        bool refused;
    } cases[] = {
        {0, inField("12.7"), 12.7, "13", 1, false},
        {3, "", std::nullopt, "", 1, false},
        {3, "10", 10.0, "10", 1, false}, // the number already stored: written again, the owner's setter runs
        {3, "-5", 10.0, "10", 0, true},  // no free number of a case is negative
        {3, "abc", 10.0, "10", 0, true}, // no number: nothing stored, the number shows again
        {3, "1e3", 10.0, "10", 0, true}, // not the formatter's form
        {3, huge, 10.0, "10", 0, true},  // would be stored as infinity
        {3, "-" + huge, 10.0, "10", 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.left(10).toStdString());
        rsk.dimensionL()->setRawDouble(10);
        const RiskParamPtr held = rsk.dimensionL();
        FormDoubleParam field(document, QString(),
                              ParamBinding::to<RiskObject>(acc, &RiskObject::dimensionL, &RiskObject::setDimensionL),
                              acc, c.digits);
        field.show();
        SomeIdLog log(rsk);
        typeAndReturn(field.field(), c.typed);
        EXPECT_EQ(rsk.dimensionL(), held);
        EXPECT_EQ(held->rawDouble(), c.stored);
        EXPECT_EQ(field.field()->text(), inField(c.shown));
        EXPECT_EQ(log.renewals(), c.renewals);
        // A refused entry is marked with its reason until the user types again.
        EXPECT_EQ(!field.field()->refusal().isEmpty(), c.refused);
        EXPECT_EQ(field.field()->toolTip(), field.field()->refusal());
        if (c.refused) {
            QTest::keyClick(field.field(), Qt::Key_1);
            EXPECT_TRUE(field.field()->refusal().isEmpty());
            EXPECT_TRUE(field.field()->toolTip().isEmpty());
        }
    }
}

// The refusal speaks the interface language and names what was typed; its frame is drawn red.
TEST_F(FormControls, ARefusedEntryIsMarkedInTheInterfaceLanguage)
{
    const struct {
        const char* lang;
        const char* negative;
        const char* letters;
    } cases[] = {
        {"ru", "«-5» не принято: значение не может быть отрицательным.", "«abc» не принято: это не число."},
        {"uk", "«-5» не прийнято: значення не може бути від’ємним.", "«abc» не прийнято: це не число."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lang);
        settings::setString("language", c.lang);
        FormDoubleParam field(document, QString(),
                              ParamBinding::to<RiskObject>(acc, &RiskObject::dimensionL, &RiskObject::setDimensionL),
                              acc);
        field.resize(200, field.sizeHint().height());
        field.show();
        typeAndReturn(field.field(), "-5");
        EXPECT_EQ(field.field()->refusal(), QString::fromUtf8(c.negative));
        const QImage shot = field.field()->grab().toImage();
        const QColor edge = shot.pixelColor(shot.width() / 2, 1);
        EXPECT_GT(edge.red(), 150);
        EXPECT_LT(edge.green(), 90);
        typeAndReturn(field.field(), "abc");
        EXPECT_EQ(field.field()->refusal(), QString::fromUtf8(c.letters));
    }
}

// Tab through Ng and Td as a user does: only typing writes. Td shows its number rounded, and the Td
// setter would turn that rounded text back into a different Ng.
TEST_F(FormControls, LeavingANumberFieldWithoutTypingWritesNothing)
{
    QWidget form;
    auto* column = new QVBoxLayout(&form);
    auto* ng = new FormDoubleParam(document, " ",
                                   ParamBinding::to<RiskObject>(acc, &RiskObject::Ng, &RiskObject::setNg), acc);
    auto* td = new FormDoubleParam(document, " ",
                                   ParamBinding::to<RiskObject>(acc, &RiskObject::Td, &RiskObject::setTd), acc);
    auto* last = new QLineEdit;
    column->addWidget(ng);
    column->addWidget(td);
    column->addWidget(last);
    form.show();
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));

    ng->field()->setFocus();
    typeAndReturn(ng->field(), inField("2.5"));
    ASSERT_EQ(rsk.Ng()->rawDouble(), 2.5);
    const std::optional<double> tdStored = rsk.Td()->rawDouble();
    const QString tdShown = td->field()->text();
    ASSERT_NE(tdShown, QString());
    SomeIdLog log(rsk);

    QTest::keyClick(ng->field(), Qt::Key_Tab);
    ASSERT_TRUE(td->field()->hasFocus());
    QTest::keyClick(td->field(), Qt::Key_Tab);
    ASSERT_TRUE(last->hasFocus());
    EXPECT_EQ(rsk.Ng()->rawDouble(), 2.5);
    EXPECT_EQ(rsk.Td()->rawDouble(), tdStored);
    EXPECT_EQ(log.renewals(), 0);

    // Return on the shown text writes the stored number again (the owner's setter runs): Td's
    // setter sets Ng from the stored Td, unrounded.
    td->field()->setFocus();
    QTest::keyClick(td->field(), Qt::Key_Return);
    EXPECT_EQ(rsk.Td()->rawDouble(), tdStored);
    EXPECT_EQ(rsk.Ng()->rawDouble(), std::ceil(std::pow(*tdStored, 1.25) * 0.04 * 100) / 100);
    EXPECT_EQ(log.renewals(), 1);
}

// A new document shows Td 40 and Ng 4; Td entered again gives Ng from Td 40: 4.03.
TEST_F(FormControls, TdEnteredAgainSetsNgFromIt)
{
    FormDoubleParam td(document, " ", ParamBinding::to<RiskObject>(acc, &RiskObject::Td, &RiskObject::setTd), acc);
    td.show();
    ASSERT_EQ(td.field()->text(), "40");
    ASSERT_EQ(rsk.Ng()->rawDouble(), 4.0);
    typeAndReturn(td.field(), "40");
    EXPECT_EQ(rsk.Td()->rawDouble(), 40.0);
    EXPECT_EQ(rsk.Ng()->rawDouble(), 4.03);

    // A stored number with more digits than the field shows is written again as it is.
    rsk.Td()->setRawDouble(10.12345);
    td.refresh();
    ASSERT_EQ(td.field()->text(), inField("10.123"));
    typeAndReturn(td.field(), inField("10.123"));
    EXPECT_EQ(rsk.Td()->rawDouble(), 10.12345);
}

// Ng at its largest value, then Return in Td: both stay within their fields' bounds, and the file
// the program writes reads back as it was saved, with nothing to repair.
TEST_F(FormControls, NgAtItsBoundWithTdEnteredAgainIsSavedAndReadBackAsShown)
{
    CoupledFields fields(document, acc);
    FormDoubleParam& ng = fields.ng;
    FormDoubleParam& td = fields.td;
    typeAndReturn(ng.field(), "1000");
    EXPECT_EQ(td.field()->text(), "365");
    td.field()->setFocus();
    QTest::keyClick(td.field(), Qt::Key_Return);
    EXPECT_EQ(rsk.Ng()->rawDouble(), 1000.0);
    EXPECT_EQ(rsk.Td()->rawDouble(), 365.0);
    EXPECT_EQ(ng.field()->text(), "1000");

    testing::internal::CaptureStderr();
    const ProjectReading back = readProject(document.project().archivedData());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "nothing repaired";
    ASSERT_TRUE(back.project);
    const RiskObject& read = *back.project->rsk().front();
    EXPECT_EQ(read.Ng()->rawDouble(), 1000.0);
    EXPECT_EQ(read.Td()->rawDouble(), 365.0);
    EXPECT_GT(read.calcR(RiskLoses::L1), 0);
}

// A refused Td keeps its number marked; once an Ng edit derives another Td, the mark and its
// reason go, as they do when the user types in the field.
TEST_F(FormControls, ARefusalMarkGoesWhenItsValueIsReplacedByAnotherRoad)
{
    CoupledFields fields(document, acc);
    FormDoubleParam& ng = fields.ng;
    FormDoubleParam& td = fields.td;
    typeAndReturn(td.field(), "400");
    ASSERT_EQ(rsk.Td()->rawDouble(), 40.0);
    ASSERT_FALSE(td.field()->refusal().isEmpty());
    typeAndReturn(ng.field(), "5");
    EXPECT_EQ(rsk.Td()->rawDouble(), 48.0);
    EXPECT_EQ(td.field()->text(), "48");
    EXPECT_TRUE(td.field()->refusal().isEmpty());
    EXPECT_TRUE(td.field()->toolTip().isEmpty());

    // An edit of another field leaves the mark on the value it kept.
    FormDoubleParam length(document, QString(),
                           ParamBinding::to<RiskObject>(acc, &RiskObject::dimensionL, &RiskObject::setDimensionL), acc);
    length.show();
    typeAndReturn(td.field(), "400");
    ASSERT_FALSE(td.field()->refusal().isEmpty());
    typeAndReturn(length.field(), "12");
    EXPECT_FALSE(td.field()->refusal().isEmpty());
}

// Under any system locale (the test runs under C and once more under ru_RU): the point and the comma
// both read as the decimal separator; grouped digits do not. The field shows the system's.
TEST_F(FormControls, NumberFieldReadsAPointAndACommaUnderAnyLocale)
{
    const struct {
        const char* typed;
        std::optional<double> stored;
        const char* shown;
    } cases[] = {
        {"12.5", 12.5, "12.5"}, {"12,5", 12.5, "12.5"},  {"4,5", 4.5, "4.5"},
        {"1 234", 10.0, "10"},  {"1.234,5", 10.0, "10"},
    };
    for (const auto& c : cases) {
        rsk.dimensionL()->setRawDouble(10);
        FormDoubleParam field(document, QString(),
                              ParamBinding::to<RiskObject>(acc, &RiskObject::dimensionL, &RiskObject::setDimensionL),
                              acc);
        field.show();
        typeAndReturn(field.field(), QString::fromUtf8(c.typed));
        EXPECT_EQ(rsk.dimensionL()->rawDouble(), c.stored) << c.typed;
        EXPECT_EQ(field.field()->text(), test::inField(QString::fromUtf8(c.shown))) << c.typed;
    }
}

TEST_F(FormControls, EditingTdShowsTheNgItSetsAndRenewsOnce)
{
    SomeIdLog log(rsk); // first to hear the case, so that a renewal made inside another is seen too
    FormDoubleParam ng(document, " ", ParamBinding::to<RiskObject>(acc, &RiskObject::Ng, &RiskObject::setNg), acc);
    FormDoubleParam td(document, " ", ParamBinding::to<RiskObject>(acc, &RiskObject::Td, &RiskObject::setTd), acc);
    ng.show();
    td.show();
    typeAndReturn(td.field(), "25");
    EXPECT_EQ(rsk.Td()->rawDouble(), 25.0);
    EXPECT_EQ(rsk.Ng()->rawDouble(), 2.24); // ceil(25^1.25 * 0.04 * 100) / 100
    EXPECT_EQ(ng.field()->text(), inField("2.24"));
    EXPECT_EQ(log.renewals(), 1); // one user edit, one renewal, whichever fields follow it

    // Emptying Ng leaves Td as it was and must not fail.
    typeAndReturn(ng.field(), "");
    EXPECT_FALSE(rsk.Ng()->rawDouble().has_value());
    EXPECT_EQ(rsk.Td()->rawDouble(), 25.0);
    EXPECT_EQ(td.field()->text(), "25");
}

TEST_F(FormControls, TextFields)
{
    rsk.setNg(std::make_shared<RiskParam>(freeEntry(), std::optional<double>(4)));
    SomeIdLog log(rsk);
    FormTextParam textParam(document, QString(), ParamBinding::to<RiskObject>(acc, &RiskObject::Ng, &RiskObject::setNg),
                            acc);
    textParam.show();
    QTest::keyClicks(textParam.field(), "ab");
    EXPECT_EQ(rsk.Ng()->textField(), "ab");
    EXPECT_EQ(log.renewals(), 0); // the free-text control only asks for an update

    FormTextField name(document, QString::fromUtf8("Имя"),
                       TextBinding{[this] { return shown->name(); },
                                   [this](QString t) { shown->setName(std::move(t)); },
                                   {}},
                       acc);
    name.show();
    QTest::keyClicks(name.field(), "xyz");
    EXPECT_EQ(rsk.name().right(3), "xyz");
    EXPECT_EQ(log.renewals(), 3); // one per keystroke
    EXPECT_EQ(name.field()->placeholderText(), QString::fromUtf8("Имя"));
}

// A name or a typed text that looks like markup is read in a tooltip as the characters it holds,
// the program's words round it included; the program's own markup in a label stays markup.
TEST(CutTextTips, ShowTextThatLooksLikeMarkupAsItIs)
{
    const QString name = QString::fromUtf8("<b>Ввод</b><!-- кабельная линия от подстанции ТП-1");
    QLabel label(name);
    label.setTextFormat(Qt::PlainText);
    QLabel rich(QStringLiteral("<b>R<sub>1</sub></b> для линии ТП-1 и всех зон, какие есть в проекте"));
    QComboBox picker;
    picker.addItem(name);
    for (QLabel* l : {&label, &rich}) {
        showCutTextInToolTip(l);
        l->resize(60, l->sizeHint().height());
    }
    showCutTextInToolTip(&picker);
    picker.resize(90, picker.sizeHint().height());
    NumberLineEdit field;
    const QString refusal = QString::fromUtf8("«<i>5</i>» не принято: это не число.");
    field.showRefusal(refusal);
    for (QWidget* w : std::initializer_list<QWidget*>{&label, &rich, &picker, &field}) {
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        w->grab();
    }
    EXPECT_EQ(test::toolTipRead(label.toolTip()), name);
    EXPECT_EQ(test::toolTipRead(picker.toolTip()), name);
    EXPECT_EQ(test::toolTipRead(field.toolTip()), refusal);
    EXPECT_EQ(rich.toolTip(), rich.text());
}

// A tooltip stays within the screen whatever the text it shows: Qt wraps a tooltip only between
// words, and a name of one long word gave a tooltip wider than the screen (1,706 px on one of
// 1,200). A cut label and a cut picker, holding such a word alone, after other words, or looking
// like markup, show it broken into lines that read as the word.
TEST(CutTextTips, ATooltipOfOneLongWordStaysWithinTheScreen)
{
    const QString word = QString::fromUtf8("Молниезащитаздания").repeated(12);
    // clang-format off
    const QString texts[] = {
        word,
        QString::fromUtf8("Ввод кабельной линии ") + word,
        QString::fromUtf8("<b>Ввод</b> ") + word,
    };
    // clang-format on
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        QLabel label(text);
        label.setTextFormat(Qt::PlainText);
        QComboBox picker;
        picker.addItem(text);
        showCutTextInToolTip(&label);
        showCutTextInToolTip(&picker);
        label.resize(200, label.sizeHint().height());
        picker.resize(200, picker.sizeHint().height());
        for (QWidget* w : std::initializer_list<QWidget*>{&label, &picker}) {
            w->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
            w->grab(); // drawn once: the cut text gives its tooltip
            const QPoint at = w->rect().center();
            QHelpEvent hover(QEvent::ToolTip, at, w->mapToGlobal(at));
            QApplication::sendEvent(w, &hover);
            const QWidget* tip = test::toolTipWindow();
            ASSERT_TRUE(tip) << w->metaObject()->className();
            const QRect screen = tip->screen()->geometry();
            EXPECT_TRUE(screen.contains(tip->frameGeometry()))
                << w->metaObject()->className() << ": " << tip->frameGeometry().width() << " px wide on a screen of "
                << screen.width();
            EXPECT_EQ(test::toolTipRead(), text);
            test::hideToolTipNow();
        }
    }
}
