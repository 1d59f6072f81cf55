/*
 * Checks an edit for numbers together with the label that shows and switches its unit. The two
 * hold links to each other, and a switch of the label's unit makes the edit convert its value,
 * default and range, or is refused and leaves the old unit in place. A change of family clears the
 * unit and puts the edit back to its default value. A label without an edit asks its handlers
 * instead, and some tests drive the edit directly with messages.
 */
#include "components/MeasuredEdit.h"

#include "common/WidgetTestSupport.h"
#include "support/Exception.h"

#include <QMenu>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A page with one edit and its unit label, linked.
struct LinkedPair {
    LinkedPair()
    {
        // The page owns both widgets as their Qt parent, so plain pointers are enough. A child
        // that a test deletes earlier takes itself off the page's list and is not deleted twice.
        edit = new TMeasuredEdit(&page);
        edit->setObjectName("EdLength");
        edit->SetEditStyle(gesFloat);
        label = new TMeasure(&page);
        label->setObjectName("MsrLength");
        edit->SetMeasureControl(label);
    }
    QWidget page;
    TMeasuredEdit* edit;
    TMeasure* label;
};

// An edit is wide enough for the longest values it shows, its button beside them.
TEST(MeasuredEdit, IsWideEnoughForItsLongestValues)
{
    for (const bool button : {false, true}) {
        LinkedPair pair;
        pair.edit->SetHasButton(button);
        for (const double value : {1e9, 74.564543, -1234567.123456, 276.7}) {
            SCOPED_TRACE(value);
            pair.edit->SetValue(value);
            const QMargins margins = pair.edit->textMargins();
            // Measures the text as the edit formats it, not the number as written above, and adds
            // the margins on both sides.
            const int needed = pair.edit->fontMetrics().horizontalAdvance(pair.edit->text()) + margins.left() + margins.right();
            EXPECT_GT(pair.edit->sizeHint().width(), needed) << pair.edit->text().toStdString();
        }
    }
}

TEST(MeasuredEdit, LinksBothWaysWithALabelOfTheSameParent)
{
    LinkedPair pair;
    EXPECT_EQ(pair.edit->MeasureControl(), pair.label);
    EXPECT_EQ(pair.label->EditControl(), pair.edit);

    QWidget elsewhere;
    // Declared after its parent and so destroyed first; otherwise the parent would try to delete
    // an object on the stack.
    TMeasure foreign(&elsewhere);
    // A label of another parent raises no error: the edit ends up with no label at all, and its
    // former one is released as well.
    pair.edit->SetMeasureControl(&foreign);
    EXPECT_EQ(pair.edit->MeasureControl(), nullptr);
    EXPECT_EQ(pair.label->EditControl(), nullptr) << "the old label's back-link is cleared";
    EXPECT_EQ(foreign.EditControl(), nullptr);
}

TEST(MeasuredEdit, ALabelUsedByAnotherEditIsRefused)
{
    LinkedPair pair;
    auto* second = new TMeasuredEdit(&pair.page);
    second->setObjectName("EdWidth");
    try {
        // Unlike a label of another parent, one already in use throws and leaves both links as
        // they were. The message names the widgets by their object names.
        second->SetMeasureControl(pair.label);
        FAIL() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "MsrLength ist bereits mit EdLength verknüpft");
    }
    EXPECT_EQ(second->MeasureControl(), nullptr);
    EXPECT_EQ(pair.label->EditControl(), pair.edit);
}

TEST(MeasuredEdit, DestroyingEitherSideClearsTheOther)
{
    LinkedPair pair;
    delete pair.label;
    EXPECT_EQ(pair.edit->MeasureControl(), nullptr);
    EXPECT_EQ(pair.edit->GetMeasure(), 0);

    auto* label = new TMeasure(&pair.page);
    pair.edit->SetMeasureControl(label);
    delete pair.edit;
    EXPECT_EQ(label->EditControl(), nullptr);
}

TEST(MeasuredEdit, FamilyMakesAllUnitsValidAndResetsTheEdit)
{
    LinkedPair pair;
    pair.edit->SetDefaultValue(2.5);
    int changes = 0;
    pair.label->OnChanged = [&](QObject*, void*, TChangedReason reason) {
        EXPECT_EQ(reason, crFamily);
        ++changes;
    };
    pair.label->SetFamily(cbDistance);
    EXPECT_EQ(pair.label->Measure(), 0);
    EXPECT_EQ(pair.label->text(), "<none>");
    // Each unit has one bit, so three units would give (1 << 3) - 1 = 7. The 64-bit operand keeps
    // the shift valid for up to 63 units.
    EXPECT_EQ(pair.label->ValidUnits(), (uint64_t(1) << GetConvTypes(cbDistance).size()) - 1);
    EXPECT_EQ(pair.edit->text(), "2.5") << "the edit shows its default value";
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(pair.label->PopupMenu()->actions().size(), static_cast<qsizetype>(GetConvTypes(cbDistance).size()));
}

TEST(MeasuredEdit, UnitSwitchConvertsValueAndRange)
{
    LinkedPair pair;
    pair.label->SetFamily(cbDistance);
    pair.label->SetMeasure(duMeters);
    EXPECT_EQ(pair.label->text().toStdString(), ConvShortDescription(duMeters));
    pair.edit->SetRangeChecking(true);
    pair.edit->SetMaxValue(10);
    pair.edit->SetMinValue(1);
    pair.edit->SetDefaultValue(2);
    pair.edit->SetValue(5);
    int unitChanges = 0;
    // Set after the starting values, so it counts the unit switch alone. Converting four numbers
    // is reported once, not once for each.
    pair.edit->OnChanged = [&](QObject*, void*, TChangedReason reason) {
        EXPECT_EQ(reason, crUnit);
        ++unitChanges;
    };

    pair.label->SetMeasure(duMillimeters);
    EXPECT_EQ(pair.label->Measure(), duMillimeters);
    EXPECT_DOUBLE_EQ(pair.edit->MinValue(), 1000);
    EXPECT_DOUBLE_EQ(pair.edit->MaxValue(), 10000);
    EXPECT_DOUBLE_EQ(pair.edit->DefaultValue(), 2000);
    EXPECT_EQ(pair.edit->text(), "5000");
    EXPECT_EQ(pair.edit->GetMeasure(), duMillimeters);
    EXPECT_EQ(unitChanges, 1);

    // Back into a larger unit: the new range must not clamp the old numbers.
    pair.label->SetMeasure(duKilometers);
    EXPECT_DOUBLE_EQ(pair.edit->MinValue(), 0.001);
    EXPECT_DOUBLE_EQ(pair.edit->MaxValue(), 0.01);
    // 5000 mm become 0.005 km. If the new maximum of 0.01 met the old 5000 first, the edit would
    // show 0.01.
    EXPECT_EQ(pair.edit->text(), "0.005");
}

TEST(MeasuredEdit, UnitSwitchWithAnEmptyEditConvertsOnlyTheNumbers)
{
    LinkedPair pair;
    pair.label->SetFamily(cbMass);
    pair.label->SetMeasure(muKilograms);
    pair.edit->SetDefaultValue(1);
    pair.edit->SetMaxValue(2);
    pair.edit->clear();
    pair.label->SetMeasure(muGrams);
    EXPECT_DOUBLE_EQ(pair.edit->DefaultValue(), 1000);
    EXPECT_DOUBLE_EQ(pair.edit->MaxValue(), 2000);
    // An empty edit stays empty; it gets neither a converted 0 nor the default value.
    EXPECT_EQ(pair.edit->text(), "");
}

TEST(MeasuredEdit, AFailingConversionKeepsUnitAndNumbers)
{
    LinkedPair pair;
    pair.label->SetFamily(cbDistance);
    pair.label->SetMeasure(duMeters);
    pair.edit->SetValue(3);
    // A unit of another family cannot be converted to.
    pair.label->SetMeasure(muKilograms);
    EXPECT_EQ(pair.label->Measure(), duMeters);
    EXPECT_EQ(pair.edit->text(), "3");
    // The message carries the old and the new unit. It returns 0 when the conversion is refused
    // and 1 when the switch may go on.
    EXPECT_EQ(SendMessage(pair.edit, MMUnitChanged, duMeters, muGrams), 0);
    EXPECT_EQ(SendMessage(pair.edit, MMUnitChanged, 0, muGrams), 1) << "nothing to convert from no unit";
}

TEST(MeasuredEdit, UnlinkedLabelAsksItsHandlers)
{
    TMeasure label;
    TConvFamily announced = 0;
    label.OnChangeFamily = [&](TMeasure*, TConvFamily family) { announced = family; };
    label.SetFamily(cbTemperature);
    EXPECT_EQ(announced, cbTemperature);

    // The handler answers through the reference: Celsius is let through, while Kelvin is turned
    // down and the label keeps Celsius.
    label.OnChangeUnit = [](TMeasure*, TConvType, TConvType newUnit, bool& allowed) { allowed = newUnit != tuKelvin; };
    label.SetMeasure(tuCelsius);
    EXPECT_EQ(label.Measure(), tuCelsius);
    label.SetMeasure(tuKelvin);
    EXPECT_EQ(label.Measure(), tuCelsius);
}

TEST(MeasuredEdit, ValidUnitsLimitTheMenuAndTheUnit)
{
    LinkedPair pair;
    pair.label->SetFamily(cbDistance);
    const std::vector<TConvType> units = GetConvTypes(cbDistance);
    ASSERT_GT(units.size(), 8u);
    pair.label->SetMeasure(units[7]);
    // Bits 0, 1 and 3 are set, so the menu offers units[0], units[1] and units[3], and its third
    // entry is units[3]. The current units[7] is no longer among them.
    pair.label->SetValidUnits(0b1011);
    QMenu* menu = pair.label->PopupMenu();
    ASSERT_EQ(menu->actions().size(), 3);
    EXPECT_EQ(menu->actions()[2]->data().toInt(), units[3]);
    EXPECT_EQ(menu->actions()[2]->text().toStdString(), ConvTypeToDescription(units[3]));
    EXPECT_EQ(pair.label->Measure(), 0) << "the current unit lost its bit";
    EXPECT_EQ(pair.label->text(), "<none>");

    // Choosing an entry switches the unit; the current unit's entry is disabled.
    menu->actions()[1]->trigger();
    EXPECT_EQ(pair.label->Measure(), units[1]);
    EXPECT_FALSE(menu->actions()[1]->isEnabled());
    EXPECT_TRUE(menu->actions()[0]->isEnabled());
}

TEST(MeasuredEdit, CaptionOfUnitsWithoutShortText)
{
    TMeasure label;
    const TConvFamily family = RegisterConversionFamily("Test family for captions");
    const TConvType bare = RegisterConversionType(family, "Bare unit", 1.0);
    const TConvType cubic = RegisterConversionTypeEx(family, "Cubic unit", "u^3", 2.0);
    label.SetFamily(family);
    label.SetMeasure(bare);
    EXPECT_EQ(label.text(), "<\?\?\?>");
    label.SetMeasure(cubic);
    EXPECT_EQ(label.text(), "u^3");
    // With the unit given up here, the label no longer shows one of this family when the family is
    // unregistered below.
    label.SetMeasure(0);
    EXPECT_EQ(label.text(), "<none>");
    // Renders the label once, which runs its painting code.
    label.grab();
    UnregisterConversionFamily(family);
}

TEST(MeasuredEdit, DefaultValueByKind)
{
    TMeasuredEdit edit;
    edit.SetEditStyle(gesFloat);
    edit.SetDefaultValue(4);
    edit.SetValue(1);
    edit.SetHasDefaultValue(dvFixed);
    // The message brings 2.5, and the kind decides its use: fixed ignores it and shows the default
    // 4, dynamic shows it as it is, calculated multiplies, 4 * 2.5 = 10, and none empties the
    // edit.
    SendMessage(&edit, MMApplyDefValue, DoubleParam(2.5));
    EXPECT_EQ(edit.text(), "4");
    edit.SetHasDefaultValue(dvDynamic);
    SendMessage(&edit, MMApplyDefValue, DoubleParam(2.5));
    EXPECT_EQ(edit.text(), "2.5");
    edit.SetHasDefaultValue(dvCalculated);
    SendMessage(&edit, MMApplyDefValue, DoubleParam(2.5));
    EXPECT_EQ(edit.text(), "10");
    edit.SetHasDefaultValue(dvNone);
    SendMessage(&edit, MMApplyDefValue, DoubleParam(2.5));
    EXPECT_EQ(edit.text(), "");
}

TEST(MeasuredEdit, ValueUsedShowsOrEmpties)
{
    TMeasuredEdit edit;
    edit.SetEditStyle(gesFloat);
    edit.SetValueUsed(7.25, true);
    EXPECT_EQ(edit.text(), "7.25");
    // With false the number passed along is not shown.
    edit.SetValueUsed(7.25, false);
    EXPECT_EQ(edit.text(), "");
    edit.setProperty("ID", 2020);
    // The answer comes from the widget's "ID" property, set by name just before.
    EXPECT_EQ(SendMessage(&edit, WMGetSimID), 2020);
}

} // namespace
