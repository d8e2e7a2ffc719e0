// RiskParam: which field gives the value, what the two constructors start on, and that a value whose
// index lies outside its choices reads as nothing instead of past the end of the list.
#include "risk_catalogue/riskData.h"
#include "support/test_support.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <cmath>
#include <limits>

using namespace tavix;

namespace {

// Three choices, default choice 2 (not 0, so "index 0 means the default" shows).
PcVar threeChoices()
{
    // The choices carry the values 0.5, 0.25 and 4, with the arrays {1, 2}, {3} and none. The last
    // argument is the default index: the short constructor starts on it, so a fresh value reads 4
    // and "c".
    return PcVar({PcType("a", 0.5, {1, 2}), PcType("b", 0.25, {3}), PcType("c", 4, {})}, "Title", "Short", "KX", 1, 2);
}

// The default index is 3, so an asked index of 0 is replaced by 3. The asked indices 1 and 2 are
// kept as they are.
PcVar fourChoicesDefault3()
{
    return PcVar({PcType("a", 10), PcType("b", 20), PcType("c", 30), PcType("d", 40)}, {}, {}, "Q", 1, 3);
}

// The list of choices is empty, so every index lies past its end. A value built on it can only be
// read from its raw number or from its typed text.
PcVar freeNumber()
{
    return PcVar({}, "Free", {}, "F", 1, 0);
}

} // namespace

TEST(RiskParam, LongConstructorReadsIndexZeroAsTheDefaultChoice)
{
    // The only substitution is 0 to the default. Every other index is stored unchanged, including
    // 4, which is one past the last of the four choices, and -1.
    const struct {
        int asked;
        int expected;
    } cases[] = {
        {0, 3},
        {2, 2},
        {1, 1},
        {3, 3},
        // The index is not tested against the list: the value then reads as nothing.
        {4, 4},
        {-1, -1},
    };
    for (const auto& c : cases) {
        // The text is empty, the flag is false and there is no raw number, so only the index is
        // under test. The value stays untyped because the definition has choices.
        RiskParam p(fourChoicesDefault3(), {}, false, c.asked, std::nullopt);
        EXPECT_EQ(p.index(), c.expected) << c.asked;
        EXPECT_FALSE(p.fieldTextType());
    }
}

TEST(RiskParam, ConstructorsStoreTheirArguments)
{
    const PcVar def = threeChoices();
    // The long form takes, in order, the definition, the text, the flag, the index and the raw
    // number.
    RiskParam longForm(def, "12.5", true, 1, 7.0);
    EXPECT_EQ(longForm.param(), def);
    EXPECT_EQ(longForm.textField(), QString("12.5"));
    EXPECT_TRUE(longForm.boolField());
    EXPECT_EQ(longForm.rawDouble(), 7.0);
    EXPECT_EQ(longForm.title(), QString("Title"));
    EXPECT_EQ(longForm.symbol(), QString("KX"));

    // The short form takes only the definition and a raw number. With std::nullopt it starts on
    // default index 2, untyped, with empty text and a false flag.
    RiskParam shortForm(def, std::nullopt);
    EXPECT_EQ(shortForm.index(), 2);
    EXPECT_FALSE(shortForm.fieldTextType());
    EXPECT_TRUE(shortForm.textField().isEmpty());
    EXPECT_FALSE(shortForm.boolField());
    EXPECT_FALSE(shortForm.rawDouble().has_value());
    EXPECT_DOUBLE_EQ(shortForm.value(), 4);
    EXPECT_EQ(shortForm.valueText(), QString("c"));

    // Every value is an object of its own.
    EXPECT_NE(longForm.id(), shortForm.id());
    // The id is generated on construction rather than left null, and each RiskParam gets a
    // different one.
    EXPECT_FALSE(longForm.id().isNull());
}

TEST(RiskParam, HoldsItsOwnCopyOfTheDefinition)
{
    PcVar def = threeChoices();
    RiskParam p(def, {}, false, 1, std::nullopt);
    // These edits change only the caller's copy. p still reads index 1 of its own list: 0.25 and
    // "b".
    def.list[1].value = 99;
    def.list[1].text = "changed";
    def.title = "changed";
    EXPECT_DOUBLE_EQ(p.value(), 0.25);
    EXPECT_EQ(p.valueText(), QString("b"));
    EXPECT_EQ(p.title(), QString("Title"));
}

TEST(RiskParam, DefinitionWithoutChoices)
{
    // The long form makes the value typed; the short form (free numbers of the owners) never does.
    RiskParam typed(freeNumber(), {}, false, 0, std::nullopt);
    // With no choices, the long form marks the value as typed, and the empty text then reads as 0.
    EXPECT_TRUE(typed.fieldTextType());
    EXPECT_EQ(typed.valueText(), QString());
    EXPECT_DOUBLE_EQ(typed.value(), 0);
    EXPECT_TRUE(typed.valueArray().empty());

    // The short form keeps the value untyped, so value() comes from the raw number 8760.
    RiskParam number(freeNumber(), 8760.0);
    EXPECT_FALSE(number.fieldTextType());
    EXPECT_DOUBLE_EQ(number.value(), 8760);
    // A cleared number field: nothing left to read, index 0 lies past the empty list.
    number.setRawDouble(std::nullopt);
    EXPECT_DOUBLE_EQ(number.value(), 0);
    EXPECT_EQ(number.valueText(), QString());
    EXPECT_TRUE(number.valueArray().empty());
}

TEST(RiskParam, ValueTakesRawDoubleThenTextThenChoice)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* what;
        int index;
        bool typed;
        const char* text;
        std::optional<double> raw;
        double value;
    } cases[] = {
        {"raw wins over a chosen index", 1, false, "", 3.5, 3.5},
        {"raw wins over an index past the end", 7, false, "", -2.0, -2},
        {"raw wins over a negative index", -5, false, "", 0.0, 0},
        {"raw wins over the text", 0, true, "9", 1.25, 1.25},
        {"typed reads the text", 1, true, "2.5", std::nullopt, 2.5},
        {"typed text, not the choice", 1, true, "", std::nullopt, 0},
        {"choice 0", 0, false, "9", std::nullopt, 0.5},
        {"choice 2", 2, false, "", std::nullopt, 4},
        {"index equal to the number of choices", 3, false, "", std::nullopt, 0},
        {"index far past the end", 1000000, false, "", std::nullopt, 0},
        {"negative index", -1, false, "", std::nullopt, 0},
        {"most negative index", std::numeric_limits<int>::min(), false, "", std::nullopt, 0},
    };
    for (const auto& c : cases) {
        // Every case starts from the same value and then overwrites the index, the typed flag, the
        // text and the raw number. Only the fields of that case decide the result.
        RiskParam p(threeChoices(), {}, false, 1, std::nullopt);
        p.setIndex(c.index);
        p.setFieldTextType(c.typed);
        p.setTextField(QString::fromUtf8(c.text));
        p.setRawDouble(c.raw);
        // Traced cases: a typed value with empty text gives 0, not the 0.25 of choice 1. Untyped
        // choice 0 with text "9" gives 0.5, because the text counts only when the value is typed.
        EXPECT_DOUBLE_EQ(p.value(), c.value) << c.what;
    }
    // A raw NaN counts as a present number and is returned as it is, not replaced by the text or
    // the choice.
    RiskParam p(threeChoices(), nan);
    EXPECT_TRUE(std::isnan(p.value()));
}

TEST(RiskParam, ChosenTextAndArrayOutsideTheChoicesAreEmpty)
{
    const struct {
        int index;
        bool typed;
        const char* text;
        std::vector<double> array;
    } cases[] = {
        {0, false, "a", {1, 2}},
        {1, false, "b", {3}},
        {2, false, "c", {}},
        {3, false, "", {}},
        {-1, false, "", {}},
        {std::numeric_limits<int>::max(), false, "", {}},
        // A typed value shows no choice text; its array still follows the index.
        {1, true, "", {3}},
    };
    for (const auto& c : cases) {
        // The value starts at index 1. Each case then moves it, so the index reading past the end,
        // at INT_MAX, and the negative one both show.
        RiskParam p(threeChoices(), {}, false, 1, std::nullopt);
        p.setIndex(c.index);
        p.setFieldTextType(c.typed);
        EXPECT_EQ(p.valueText(), QString::fromUtf8(c.text)) << c.index;
        EXPECT_EQ(p.valueArray(), c.array) << c.index;
    }
    // The placeholder of values read back without a definition has no choices at all.
    RiskParam restored(paramInit(), {}, false, 0, std::nullopt);
    // The long form on a choiceless definition sets the typed flag. Clearing it makes the text and
    // the array follow index 3, which lies past the empty list, and the value falls back to 0.
    restored.setFieldTextType(false);
    restored.setIndex(3);
    EXPECT_EQ(restored.valueText(), QString());
    EXPECT_TRUE(restored.valueArray().empty());
    EXPECT_DOUBLE_EQ(restored.value(), 0);
}

TEST(RiskParam, PlaceholderDefinition)
{
    const PcVar& init = paramInit();
    EXPECT_TRUE(init.title.isEmpty());
    EXPECT_TRUE(init.shortTitle.isEmpty());
    EXPECT_TRUE(init.symbol.isEmpty());
    EXPECT_EQ(init.symbolStyle, 0);
    EXPECT_TRUE(init.list.empty());
    EXPECT_EQ(init.index, 0);
    // Both calls return the same object, so every placeholder value shares one definition.
    EXPECT_EQ(&paramInit(), &init);
}

TEST(RiskParam, DefinitionDefaults)
{
    // Built from the list alone, a definition has empty texts, symbol style 1 and default index 0.
    const PcVar def({PcType("x", 1)});
    EXPECT_TRUE(def.title.isEmpty());
    EXPECT_TRUE(def.shortTitle.isEmpty());
    EXPECT_TRUE(def.symbol.isEmpty());
    EXPECT_EQ(def.symbolStyle, 1);
    EXPECT_EQ(def.index, 0);
    EXPECT_FALSE(def.id.isNull());
    // Ids are fresh per object: two definitions, or two choices with equal contents, still differ.
    EXPECT_NE(def.id, PcVar(std::vector<PcType>{}).id);

    const PcType choice("x", 1);
    EXPECT_TRUE(choice.valueArray.empty());
    EXPECT_NE(choice.id, PcType("x", 1).id);
}

using RussianLocale = test::RussianLocaleTest;

TEST_F(RussianLocale, TypedValueReadsTheLeadingNumberWithAPoint)
{
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {" 2.5e1", 25}, {" 2.5e1 m", 25}, {"1,5", 1}, {"abc", 0}, {"", 0}, {"0.5", 0.5}, {"-3.75 kV", -3.75},
    };
    for (const auto& c : cases) {
        // Passing text to the long form on a choiceless definition makes the value typed, which
        // the ASSERT checks before any reading.
        RiskParam p(freeNumber(), QString::fromUtf8(c.text), false, 0, std::nullopt);
        ASSERT_TRUE(p.fieldTextType());
        // Under the Russian locale the text is still read with a point and only up to the first
        // non-number. " 2.5e1 m" gives 25, "1,5" gives 1, and "abc" or "" gives 0.
        EXPECT_DOUBLE_EQ(p.value(), c.value) << c.text;
    }
}
