// The gearbox page of the vehicle editor window: gear count with the grid of
// the gears' speeds and forces, engine braking, shifting and its limits.
#include "editor/engview/FrmEngView.h"

#include "components/GridCtrls.h"
#include "components/MeasuredEdit.h"
#include "editor-controls/CRVControls.h"
#include "editor-controls/CRVUpDown.h"
#include "editor/engview/EngViewEffectGrid.h"
#include "model/Engine.h"
#include "model/GearBox.h"
#include "model/SimValue.h"
#include "support/ExceptionDisplay.h"
#include "support/Strings.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

#include <algorithm>
#include <cmath>

namespace {

// Builds the gearbox page from a row table plus a grid with one line per gear, holding its top
// speed and tractive force with a unit each. The fill step copies the gears into the grid and then
// applies the enabling rules, which count the gears by the grid's rows. Changing the gear count
// adds or removes gears at the end of the model and the grid in step, and cell edits go to the
// gear at row - 1. The two radio groups store their item index and enable the fields that depend
// on it.
constexpr int DirectDriveGearId = 207;
// These ids also stand in the row table; they are named here because the click handlers look the
// values up by them.
constexpr int GearBoxOperationId = 215;
constexpr int GearBoxEngineBrakingId = 216;

// Column 0 is the row number. A unit column must stay directly right of its number column, because
// GearCellEdited writes the converted number to col - 1.
constexpr int SpeedCol = 1;
constexpr int SpeedUnitCol = 2;
constexpr int ForceCol = 3;
constexpr int ForceUnitCol = 4;

// These lists fill the drop-downs and are also what ChosenUnit searches, so a unit offered in a
// cell can be found again from its text.
constexpr TConvType SpeedUnits[] = {suMeterPerSec, suKmh, suMilesPerHour};
constexpr TConvType ForceUnits[] = {fuNewton, fuPoundsForce, fuKiloNewton};

// Used by the table rows and by PlaceInGroup for the caption and the grid, which must name the
// same group.
const char* const GearsGroup = QT_TRANSLATE_NOOP("TPageRow", "Stupně");

// clang-format off
const TPageRow DieselGearboxRows[] = {
    {GearsGroup, QT_TRANSLATE_NOOP("TPageRow", "Počet:"), rkInteger, "EdGearBoxNumberOfGears", 0, "EdGearBoxNumberOfGearsChange", NoUnit,
     {.Max = 20}},
    {GearsGroup, QT_TRANSLATE_NOOP("TPageRow", "Počet:"), rkUpDown, "UpdGearBoxNumberOfGears", 206, nullptr, 0,
     {.Buddy = "EdGearBoxNumberOfGears", .SpinMin = 1, .SpinMax = 20}},
    {nullptr, QT_TRANSLATE_NOOP("TPageRow", " Motorová brzda "), rkRadio, "RgrpGearBoxEngineBraking", GearBoxEngineBrakingId,
     "RgrpGearBoxEngineBrakingClick", 0, {.Disabled = true, .Items = QT_TRANSLATE_NOOP("TPageRow", "žádná|na stupeň #|všechny stupně"), .Columns = 3}},
    {nullptr, nullptr, rkInteger, "EdGearBoxDirectDriveGear", 0, "EdGearBoxDirectDriveGearChange", NoUnit,
     {.Min = 1, .Max = 16, .Disabled = true}},
    {nullptr, nullptr, rkUpDown, "UpdGearBoxDirectDriveGear", DirectDriveGearId, nullptr, 0,
     {.Buddy = "EdGearBoxDirectDriveGear", .SpinMin = 1, .SpinMax = 16, .Disabled = true}},
    {nullptr, QT_TRANSLATE_NOOP("TPageRow", "Poruchovost při překr. rychlosti:"), rkMeasured, "EdGearBoxOverspeedPercentageForFailure", 210,
     "EngineDoubleValChanged"},
    {nullptr, QT_TRANSLATE_NOOP("TPageRow", "Reakce:"), rkMeasured, "EdGearBoxBackLoadForce", 211, "EngineDoubleValChanged"},
    {nullptr, QT_TRANSLATE_NOOP("TPageRow", "Síla naprázdno:"), rkMeasured, "EdGearBoxCoastingForce", 212, "EngineDoubleValChanged"},
    {nullptr, QT_TRANSLATE_NOOP("TPageRow", " Řazení "), rkRadio, "RgrpGearBoxOperation", GearBoxOperationId, "RgrpGearBoxOperationClick", 0,
     {.Items = QT_TRANSLATE_NOOP("TPageRow", "ruční|automatické"), .Columns = 2, .PageColumn = 1}},
    {QT_TRANSLATE_NOOP("TPageRow", "Automatické řazení"), QT_TRANSLATE_NOOP("TPageRow", "Poměr řazení nahoru:"), rkMeasured, "EdGearBoxUpGearProportion", 213,
     "EngineDoubleValChanged", 0, {.Disabled = true, .PageColumn = 1}},
    {QT_TRANSLATE_NOOP("TPageRow", "Automatické řazení"), QT_TRANSLATE_NOOP("TPageRow", "Poměr řazení dolů:"), rkMeasured, "EdGearBoxDownGearProportion", 214,
     "EngineDoubleValChanged", 0, {.Disabled = true, .PageColumn = 1}},
};
// clang-format on

void SetUnitColumn(TDataGrid* grid, int col, std::span<const TConvType> units)
{
    TGridColumn* column = grid->Columns().Items(col);
    column->SetButtonStyle(gbsDropDown);
    column->SetWidth(52);
    // The entries must be the short descriptions, since ChosenUnit recognises a choice by
    // comparing with exactly that text.
    for (TConvType unit : units)
        column->DataList().Add(ConvShortDescription(unit));
}

TConvType UnitOf(const TSimValue* value)
{
    // A measure of 0 means the value has no unit of its own, so its default unit applies.
    return value->Measure() != 0 ? value->Measure() : value->DefMeasure();
}

QString UnitText(const TSimValue* value) { return QString::fromStdString(ConvShortDescription(UnitOf(value))); }

// The unit of that short text among the column's units, or 0.
TConvType ChosenUnit(const std::string& text, std::span<const TConvType> units)
{
    for (TConvType unit : units)
        if (ConvShortDescription(unit) == text)
            return unit;
    // GearCellEdited takes 0 as "no known unit" and leaves the value alone.
    return 0;
}

// Finds the grid by the object name given in BuildDieselGearboxPage, so the two names must match;
// before the page is built the result is null.
TDataGrid* GearGrid(const TFrmEngView* view) { return view->findChild<TDataGrid*>(QStringLiteral("GrdGearParams")); }

// RowCount includes the heading: 6 rows are 5 gears. HasData is asked first, so a grid without
// data counts as 0 whatever its RowCount.
int GridGears(const TDataGrid* grid) { return grid->HasData() ? grid->RowCount() - 1 : 0; }

}  // namespace

void TFrmEngView::BuildDieselGearboxPage()
{
    using THandlerMember = void (TFrmEngView::*)(QObject*);
    // The table is static and shared between windows, so it holds member pointers only; the window
    // itself is bound in the loop through this.
    static const std::pair<const char*, THandlerMember> handlers[] = {
        {"EdGearBoxNumberOfGearsChange", &TFrmEngView::EdGearBoxNumberOfGearsChange},
        {"EdGearBoxDirectDriveGearChange", &TFrmEngView::EdGearBoxDirectDriveGearChange},
        {"RgrpGearBoxEngineBrakingClick", &TFrmEngView::RgrpGearBoxEngineBrakingClick},
        {"RgrpGearBoxOperationClick", &TFrmEngView::RgrpGearBoxOperationClick},
    };
    for (const auto& [name, member] : handlers)
        RegisterHandler(name, [this, member](QObject* sender) { (this->*member)(sender); });
    BuildPage(piDieselGearbox, DieselGearboxRows);

    auto* grid = new TDataGrid(PageContent(piDieselGearbox));
    grid->setObjectName(QStringLiteral("GrdGearParams"));
    while (grid->ColCount() < 5)
        grid->Columns().Add();
    TGridColumn* numbers = grid->Columns().Items(0);
    numbers->SetFixed(true);
    numbers->SetWidth(24);
    grid->SetConsecNums(true);
    grid->SetConsecNumStart(1);
    grid->Columns().Items(SpeedCol)->SetText(QCoreApplication::translate("TFrmEngView", "Rychlost").toStdString());
    grid->Columns().Items(SpeedCol)->SetEditStyle(gesFloat);
    SetUnitColumn(grid, SpeedUnitCol, SpeedUnits);
    grid->Columns().Items(ForceCol)->SetText(QCoreApplication::translate("TFrmEngView", "Síla").toStdString());
    grid->Columns().Items(ForceCol)->SetEditStyle(gesFloat);
    SetUnitColumn(grid, ForceUnitCol, ForceUnits);
    grid->Columns().Items(ForceUnitCol)->SetAutoSize(true);
    grid->setMinimumHeight(150);
    grid->setMinimumWidth(300);
    auto* caption = new QLabel(QCoreApplication::translate("TFrmEngView", "Parametry:"));
    caption->setBuddy(grid);
    effectgrid::PlaceInGroup(*this, piDieselGearbox, GearsGroup, caption);
    effectgrid::PlaceInGroup(*this, piDieselGearbox, GearsGroup, grid);
    // Typed numbers and units picked from a drop-down both arrive here; GearCellEdited tells them
    // apart by the column.
    grid->OnSetEditText = [this](TCustomDataGrid*, int col, int row, const std::string& text) {
        GearCellEdited(col, row, text);
    };

    // The grid has to be filled first, because the rules take the number of gears from its rows.
    AddFillStep([this] {
        FillGears();
        ApplyGearBoxRules();
    });
}

void TFrmEngView::FillGears()
{
    TDataGrid* grid = GearGrid(this);
    const TGearBox* gearBox = Engine()->GetGearBox();
    grid->BeginUpdate();
    grid->Clear();
    for (int i = 0; i < gearBox->GetNumberOfGears(); ++i) {
        const TSimValue* speed = gearBox->GetMaxSpeedForGears(i);
        const TSimValue* force = gearBox->GetMaxTractiveForceForGears(i);
        // The numbers are shown as stored, in the unit named beside them, with no conversion on
        // the way.
        grid->AppendDataRow({speed->GetDoubleVal(), UnitText(speed), force->GetDoubleVal(), UnitText(force)});
    }
    grid->EndUpdate();
}

// Engine braking needs gears; the direct drive gear only applies to braking on one gear.
void TFrmEngView::ApplyGearBoxRules()
{
    // Counts grid rows, not model gears, so callers must bring the grid up to date before applying
    // the rules.
    const int gears = GridGears(GearGrid(this));
    auto* braking = ControlAs<TCRVRadioGroup>("RgrpGearBoxEngineBraking");
    braking->setEnabled(gears > 0);
    EnableControl("EdGearBoxDirectDriveGear", gears > 0 && braking->ItemIndex() == gebDirectDrive);
    // With 5 gears the direct drive gear can be at most 5. With none the old limit stays, and the
    // field is disabled anyway.
    if (gears > 0) {
        ControlAs<TMeasuredEdit>("EdGearBoxDirectDriveGear")->SetMaxValue(gears);
        ControlAs<TCRVUpDown>("UpdGearBoxDirectDriveGear")->SetMax(gears);
    }
    const bool automatic = ControlAs<TCRVRadioGroup>("RgrpGearBoxOperation")->ItemIndex() == gboAutomatic;
    EnableControl("EdGearBoxUpGearProportion", automatic);
    EnableControl("EdGearBoxDownGearProportion", automatic);
}

void TFrmEngView::EdGearBoxNumberOfGearsChange(QObject* sender)
{
    auto* edit = qobject_cast<TMeasuredEdit*>(sender);
    // Filling the page also sets this field; without the check that would change the gears and
    // mark the document as modified.
    if (!edit || DocumentLoading() || FUpdating > 0)
        return;
    TDataGrid* grid = GearGrid(this);
    TGearBox* gearBox = Engine()->GetGearBox();
    // Rounds to a whole gear count and caps it at GearBoxMaxGears, so the growing loop below has a
    // reachable end.
    const int count = std::min(GearBoxMaxGears, static_cast<int>(std::lround(edit->Value())));
    try {
        // Going from 5 gears to 3 drops rows 5 and 4 and leaves the first three gears with their
        // values.
        while (GridGears(grid) > count) {
            gearBox->DelGear();
            // Row 0 is the heading, so the last gear sits at RowCount - 1, the one DelGear is
            // paired with.
            grid->DeleteDataRow(grid->RowCount() - 1);
        }
        while (GridGears(grid) < count) {
            gearBox->AddGear();
            const int gear = gearBox->GetNumberOfGears() - 1;
            TSimValue* speed = gearBox->GetMaxSpeedForGears(gear);
            TSimValue* force = gearBox->GetMaxTractiveForceForGears(gear);
            // A gear given back after a smaller count starts at zero, as its row shows.
            SetDoubleValue(speed, 0, true, 0);
            SetDoubleValue(force, 0, true, 0);
            // The unit texts come from the gear's values, so the row shows the units those zeros
            // are counted in.
            grid->AppendDataRow({0.0, UnitText(speed), 0.0, UnitText(force)});
        }
    } catch (const std::exception& error) {
        // Gears added or removed before the failure stay, which is why the rules and the modified
        // mark still follow.
        ShowException(error);
    }
    ApplyGearBoxRules();
    SetModified();
}

void TFrmEngView::GearCellEdited(int col, int row, const std::string& text)
{
    TGearBox* gearBox = Engine()->GetGearBox();
    // A column other than the two speed columns is taken as belonging to the force.
    const bool speedSide = col == SpeedCol || col == SpeedUnitCol;
    TSimValue* value =
        speedSide ? gearBox->GetMaxSpeedForGears(row - 1) : gearBox->GetMaxTractiveForceForGears(row - 1);
    if (!value)
        return;
    try {
        if (col == SpeedCol || col == ForceCol) {
            // A typed number is taken in the unit already shown in the row, so nothing is
            // converted.
            SetDoubleValue(value, SafeStrToFloat(text), true, 0);
            return;
        }
        const TConvType unit = ChosenUnit(text, speedSide ? std::span<const TConvType>(SpeedUnits)
                                                          : std::span<const TConvType>(ForceUnits));
        const TConvType old = UnitOf(value);
        // Picking the unit already in use must not rewrite the number or mark the document as
        // modified.
        if (unit == 0 || unit == old)
            return;
        // The physical quantity stays the same: 10 m/s becomes 36 when km/h is picked. The old
        // unit may be the default one, so it has to come from UnitOf.
        const double converted = Convert(value->GetDoubleVal(), old, unit);
        // Passing on Assigned keeps an unset value unset when just its unit changes.
        SetDoubleValue(value, converted, value->Assigned(), unit);
        // An unchanged number (such as 0) leaves the setter without a change to attach the unit to.
        if (value->Measure() != unit && !DocumentLoading() && FUpdating == 0) {
            value->SetMeasure(unit);
            SetModified();
        }
        // The number cell is left of the unit cell, so column 2 updates column 1 and column 4
        // updates column 3.
        GearGrid(this)->SetCells(col - 1, row, FloatToStrG(converted));
    } catch (const std::exception& error) {
        ShowException(error);
    }
}

void TFrmEngView::EdGearBoxDirectDriveGearChange(QObject* sender)
{
    // An emptied field is passed on as not assigned, which keeps "no gear given" apart from a gear
    // number.
    if (auto* edit = qobject_cast<TMeasuredEdit*>(sender))
        SetIntValue(Engine()->QueryValue(DirectDriveGearId), static_cast<int>(edit->Value()),
                    !edit->text().isEmpty(), edit->GetMeasure());
}

void TFrmEngView::RgrpGearBoxEngineBrakingClick(QObject* sender)
{
    auto* group = qobject_cast<TCRVRadioGroup*>(sender);
    if (!group || FUpdating > 0)
        return;
    const int item = group->ItemIndex();
    // No button is chosen at a negative index, and there is nothing to store.
    if (item < 0)
        return;
    // The item index itself is the stored value, so the order of the texts in the row table must
    // not change without the meaning of saved data changing too.
    SetIntValueNoUnit(Engine()->QueryValue(GearBoxEngineBrakingId), item, true);
    // Braking on one gear needs a gear number, so the one the field shows is stored as assigned
    // even if the user has never edited it.
    if (item == gebDirectDrive) {
        auto* edit = ControlAs<TMeasuredEdit>("EdGearBoxDirectDriveGear");
        SetIntValue(Engine()->QueryValue(DirectDriveGearId), static_cast<int>(std::lround(edit->Value())), true,
                    0);
    }
    EnableControl("EdGearBoxDirectDriveGear", item == gebDirectDrive);
    SetModified();
}

void TFrmEngView::RgrpGearBoxOperationClick(QObject* sender)
{
    auto* group = qobject_cast<TCRVRadioGroup*>(sender);
    if (!group || FUpdating > 0)
        return;
    const int item = group->ItemIndex();
    // The shift proportions matter to automatic shifting alone; the fields keep their values while
    // disabled.
    EnableControl("EdGearBoxUpGearProportion", item == gboAutomatic);
    EnableControl("EdGearBoxDownGearProportion", item == gboAutomatic);
    if (item >= 0)
        SetIntValueNoUnit(Engine()->QueryValue(GearBoxOperationId), item, true);
    SetModified();
}
