// The author's preferred units in the editor window.
#include "EngViewTestSupport.h"

#include "components/MeasuredEdit.h"
#include "support/Settings.h"

#include <cmath>

using namespace engviewtest;

namespace {

// Adds scratch settings with preferred units to the window fixture: bar for pressure, km/h for
// velocity, pounds-force for force. The window class reads them through a static preference
// source.
class PreferredUnitsTest : public EngViewTest {
protected:
    void SetUp() override
    {
        EngViewTest::SetUp();
        const std::string program = FDir.File("Corvane");
        testsupport::WriteFile(program, "");
        FSettings = std::make_unique<TSettings>(program);
        TPreferUnits units = DefaultPreferUnits;
        units[puiPressure] = puBar;
        units[puiVelocity] = suKmh;
        units[puiForce] = fuPoundsForce;
        FSettings->SetPreferUnits(units);
        TFrmEngView::SetPreferenceSource(FSettings.get());
    }
    // The source is a static raw pointer, so it is cleared before the settings die. The base
    // teardown runs in between, which keeps the settings alive until the document manager is gone.
    void TearDown() override
    {
        TFrmEngView::SetPreferenceSource(nullptr);
        EngViewTest::TearDown();
        FSettings.reset();
    }

    static std::string Unit(TMeasuredEdit* edit) { return ConvShortDescription(edit->GetMeasure()); }

    std::unique_ptr<TSettings> FSettings;
};

}  // namespace

TEST_F(PreferredUnitsTest, NumbersWithoutTheirOwnUnitShowInThePreferredOneAndTheFileStays)
{
    TFrmEngView* view = Open("units.eng.txt", "units.eng");
    ASSERT_NE(view, nullptr);
    TMeasuredEdit* pressure = Edit(view, "EdBrakeCylinderPressureForMaxBrakeBrakeForce");
    TMeasuredEdit* velocity = Edit(view, "EdMaxVelocity");
    TMeasuredEdit* force = Edit(view, "EdMaxForce");
    ASSERT_TRUE(pressure && velocity && force);

    // The file named no unit: the parameter's default becomes the preferred unit.
    EXPECT_EQ(Unit(pressure), "bar");
    // The file's bare 50 is in psi, the parameter's own unit, and shows as about 3.447 bar. The
    // velocity below goes from 100 mph to 160.9344 km/h.
    EXPECT_NEAR(pressure->Value(), Convert(50, puPsi, puBar), 1e-4);
    EXPECT_EQ(Unit(velocity), "km/h");
    EXPECT_NEAR(velocity->Value(), 160.9344, 1e-4);
    // The file's own unit stays.
    EXPECT_EQ(Unit(force), "kN");
    EXPECT_EQ(force->text(), "300");
    // Empty edits of a preferred family take new numbers in the preferred unit.
    int empty = 0;
    for (const auto& node : view->ControlList()) {
        auto* edit = qobject_cast<TMeasuredEdit*>(node.Control);
        if (!edit || !edit->text().isEmpty() || !edit->MeasureControl() || edit->MeasureControl()->Family() != cbPressure)
            continue;
        EXPECT_EQ(Unit(edit), "bar") << edit->objectName().toStdString();
        ++empty;
    }
    // Without this count the loop would pass even if no edit met its conditions.
    EXPECT_GT(empty, 0);

    // Showing is no edit: the file keeps its numbers.
    EXPECT_EQ(FDoc->Modified(), 0);
    // The numbers go back as they were read, unconverted and without a unit.
    std::string saved = Saved();
    EXPECT_NE(saved.find("BrakeCylinderPressureForMaxBrakeBrakeForce ( 50 )"), std::string::npos) << saved;
    EXPECT_NE(saved.find("MaxVelocity ( 100 )"), std::string::npos) << saved;

    // A typed number is in the unit on screen.
    velocity->setText("120");
    saved = Saved();
    EXPECT_NE(saved.find("MaxVelocity ( 120km/h )"), std::string::npos) << saved;
}

// Separates two cases on a change of preferences: a number merely displayed is converted again,
// while one typed by hand keeps the unit it was typed in.
TEST_F(PreferredUnitsTest, OpenWindowsFollowChangedPreferences)
{
    TFrmEngView* view = Open("units.eng.txt", "units.eng");
    ASSERT_NE(view, nullptr);
    TMeasuredEdit* pressure = Edit(view, "EdBrakeCylinderPressureForMaxBrakeBrakeForce");
    TMeasuredEdit* velocity = Edit(view, "EdMaxVelocity");
    velocity->setText("120");  // now in km/h by the author's hand

    TPreferUnits units = FSettings->PreferUnits();
    units[puiPressure] = puKiloPascal;
    units[puiVelocity] = suMilesPerHour;
    FSettings->SetPreferUnits(units);
    // The window is told by message, and the checks follow at once, with no event processing in
    // between.
    SendMessage(view, PM_UPDATEVIEW, UpdatePreferredUnits, 0);

    EXPECT_EQ(Unit(pressure), "kPa");
    // Converted from the stored 50 psi, giving about 344.74 kPa.
    EXPECT_NEAR(pressure->Value(), Convert(50, puPsi, puKiloPascal), 1e-3);
    EXPECT_EQ(Unit(velocity), "km/h");
    // Following the new preference would have turned this into about 74.56 mph.
    EXPECT_EQ(velocity->text(), "120");
    const std::string saved = Saved();
    EXPECT_NE(saved.find("BrakeCylinderPressureForMaxBrakeBrakeForce ( 50 )"), std::string::npos) << saved;
    EXPECT_NE(saved.find("MaxVelocity ( 120km/h )"), std::string::npos) << saved;
}
