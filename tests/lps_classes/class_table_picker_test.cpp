// The parameter picker of the class page: what its label line shows, when it offers a choice, and
// that a new choice makes the class page recalculate.
#include "lps_classes/classTablePickerModel.h"
#include "lps_classes/lpsClassTableModel.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace tavix;

namespace {

// The three choices carry the values 0.5, 1 and 0.01, in that order, so index 1 reads "1" and
// index 2 reads "0.01" in the tests below.
PcVar definition(int symbolStyle = 1)
{
    return PcVar({PcType("первый", 0.5), PcType("второй", 1), PcType("третий", 0.01)}, "Заголовок", "Кратко", "KS1",
                 symbolStyle);
}

// The index is set directly on the parameter, without going through a picker, so tests can start
// from indexes outside the three choices.
RiskParamPtr choiceParam(int symbolStyle = 1, int index = 0)
{
    auto p = newChoiceParam(definition(symbolStyle));
    p->setIndex(index);
    return p;
}

} // namespace

TEST(ClassTablePicker, LabelLineShowsTitleOrOwnLabelAndSymbolUnlessHidden)
{
    LpsClassTableModel page;
    struct Row {
        int symbolStyle;
        QString customLabel;
        QString label;
        bool showsSymbol;
    };
    // Style -1 hides the symbol. A custom label replaces the title whenever it is not empty, which
    // is why a single space is kept as the label.
    const Row rows[] = {
        {1, QString(), "Заголовок", true},
        {-1, QString(), "Заголовок", false},
        {2, "Свой", "Свой", true},
        {1, " ", " ", true}, // a blank is not empty
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label.toStdString());
        ClassTablePickerModel picker(choiceParam(row.symbolStyle, 1), page, false, row.customLabel);
        EXPECT_EQ(picker.label(), row.label);
        EXPECT_EQ(picker.showsSymbol(), row.showsSymbol);
        EXPECT_EQ(picker.symbol(), "KS1");
        EXPECT_EQ(picker.symbolStyle(), row.symbolStyle);
        EXPECT_EQ(picker.valueText(), "1");
        EXPECT_TRUE(picker.hasPicker());
        EXPECT_EQ(picker.choices(), QStringList({"первый", "второй", "третий"}));
    }
}

// A parameter typed as a text field shows its text read as a number, so "2.5e1 м" gives 25. Both
// choose and appear are ignored: the index stays 0 and the page is never recalculated.
TEST(ClassTablePicker, TypedParameterOffersNoChoice)
{
    LpsClassTableModel page;
    auto p = choiceParam();
    p->setFieldTextType(true);
    p->setTextField(QStringLiteral("2.5e1 м"));
    ClassTablePickerModel picker(p, page);
    EXPECT_FALSE(picker.hasPicker());
    EXPECT_EQ(picker.valueText(), "25");
    picker.choose(2);
    picker.appear();
    EXPECT_EQ(p->index(), 0);
    EXPECT_TRUE(page.dataset().empty());
}

TEST(ClassTablePicker, ANewChoiceIsWrittenAndRecalculatesThePage)
{
    LpsClassTableModel page;
    auto p = choiceParam();
    ClassTablePickerModel picker(p, page);
    QSignalSpy pickerSpy(&picker, &ClassTablePickerModel::changed);
    QSignalSpy pageSpy(&page, &LpsClassTableModel::changed);

    // Choosing the current index, 3 (one past the last of three choices) or -1 changes nothing, so
    // neither the picker nor the page emits a signal.
    picker.choose(0); // already chosen
    picker.choose(3); // past the choices
    picker.choose(-1);
    EXPECT_EQ(pickerSpy.count(), 0);
    EXPECT_EQ(pageSpy.count(), 0);
    EXPECT_TRUE(page.dataset().empty());

    picker.choose(2);
    EXPECT_EQ(p->index(), 2);
    EXPECT_EQ(picker.valueText(), "0.01");
    EXPECT_EQ(pickerSpy.count(), 1);
    EXPECT_EQ(pageSpy.count(), 1);
    // A single choice recalculates the whole page: the LPS IV angle chart gets a point for each
    // height from 0 to 60, and the earth chart gets 30 points.
    EXPECT_EQ(page.dataset().size(), 61u);
    EXPECT_EQ(page.earthset().size(), 30u);
}

TEST(ClassTablePicker, DisabledPickerTakesNoChoice)
{
    LpsClassTableModel page;
    auto p = choiceParam();
    // The third argument, true, makes the picker disabled, so choose writes nothing.
    ClassTablePickerModel picker(p, page, true);
    picker.choose(1);
    EXPECT_EQ(p->index(), 0);
    EXPECT_TRUE(page.dataset().empty());
}

TEST(ClassTablePicker, IndexPastTheChoicesFallsBackToTheFirstWhenShown)
{
    struct Row {
        int index;
        int afterAppear;
        bool recalculated;
    };
    // appear resets an index past the choices (3 or 7) to 0 and recalculates the page; a valid
    // index or -1 is left as it is, with no recalculation.
    const Row rows[] = {{3, 0, true}, {7, 0, true}, {2, 2, false}, {0, 0, false}, {-1, -1, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.index);
        LpsClassTableModel page;
        auto p = choiceParam(1, row.index);
        ClassTablePickerModel picker(p, page);
        EXPECT_EQ(p->index(), row.index); // nothing changes before the choice is shown
        picker.appear();
        EXPECT_EQ(p->index(), row.afterAppear);
        EXPECT_EQ(picker.selectedIndex(), row.afterAppear);
        EXPECT_EQ(page.dataset().empty(), !row.recalculated);
    }
}
