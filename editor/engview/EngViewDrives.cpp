// The running gear page of the vehicle editor window: wheels, adhesion,
// friction (grid and adjustment window), derailment and the anti-slip box.
#include "editor/engview/FrmEngView.h"

#include "components/MeasuredEdit.h"
#include "editor-controls/FrictionGrid.h"
#include "editor/calc/ChartModule.h"
#include "editor/engview/EngViewCalculators.h"
#include "model/Engine.h"
#include "model/Wagon.h"
#include "support/ExceptionDisplay.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

#include <array>
#include <memory>

namespace {

// Builds the running gear page from a row table and extends its friction group with a grid of
// coefficients, captions and unit labels. TFrictionGroup carries the traffic between that grid and
// the wagon's friction values: Fill copies the values in, cell edits write them back, Adjust runs
// the adjustment window on one row, and a new v2 unit converts the column. The page is built
// before the group exists, so the button's handler reaches it through a shared slot. The wheel
// counts have handlers of their own, one writing to the wagon and one to the engine.
constexpr int WagonNumWheelsId = 297;
constexpr int EngineNumWheelsId = 2020;
// The base id of the friction values; a single cell is addressed by packing its grid index with
// this id.
constexpr int FrictionId = 321;
// Position of v2 in the order c1, e1, v2, c2, e2, counted from 0.
constexpr int FrictionV2Col = 2;

// clang-format off
const TPageRow DrivesRows[] = {
    {QT_TRANSLATE_NOOP("TPageRow", "Kola"), QT_TRANSLATE_NOOP("TPageRow", "Počet (Wagon):"), rkInteger, "EdNumWheels", 0, "EdNumWheelsChange", NoUnit,
     {.Min = 1, .Max = 12, .Default = 4}},
    {QT_TRANSLATE_NOOP("TPageRow", "Kola"), QT_TRANSLATE_NOOP("TPageRow", "Poháněná:"), rkMeasured, "EdWheelRadius1", 2022, "EngineDoubleValChanged", duMeters,
     {.Min = 0.0254, .Max = 2.4384, .Default = 1.016}},
    {QT_TRANSLATE_NOOP("TPageRow", "Kola"), QT_TRANSLATE_NOOP("TPageRow", "Nepoháněná:"), rkMeasured, "EdWheelRadius2", 258, "WagonDoubleValChanged", duMeters,
     {.Min = 0.0254, .Max = 2.4384, .Default = 1.016}},
    {QT_TRANSLATE_NOOP("TPageRow", "Kola"), QT_TRANSLATE_NOOP("TPageRow", "Počet (Wagon):"), rkUpDown, "UpdNumWheels", 297, nullptr, 0,
     {.Buddy = "EdNumWheels", .SpinMin = 1, .SpinMax = 12}},
    {QT_TRANSLATE_NOOP("TPageRow", "Kola"), QT_TRANSLATE_NOOP("TPageRow", "Počet (Engine):"), rkInteger, "EdAdheasionDivider", 0, "EdAdheasionDividerChange", NoUnit,
     {.Min = 1, .Max = 12, .Default = 2}},
    {QT_TRANSLATE_NOOP("TPageRow", "Kola"), QT_TRANSLATE_NOOP("TPageRow", "Počet (Engine):"), rkUpDown, "UpdAdheasionDivider", 2020, nullptr, 0,
     {.Buddy = "EdAdheasionDivider", .SpinMin = 1, .SpinMax = 12}},
    {QT_TRANSLATE_NOOP("TPageRow", "Součinitel tření"), QT_TRANSLATE_NOOP("TPageRow", "Prokluz:"), rkMeasured, "EdAdheasion1", 319, "WagonDoubleValChanged", 0, {.Default = 0.2}},
    {QT_TRANSLATE_NOOP("TPageRow", "Součinitel tření"), QT_TRANSLATE_NOOP("TPageRow", "Normální:"), rkMeasured, "EdAdheasion2", MakePackedID(319, 1), "WagonDoubleValChanged", 0,
     {.Default = 0.4}},
    {QT_TRANSLATE_NOOP("TPageRow", "Součinitel tření"), QT_TRANSLATE_NOOP("TPageRow", "S pískem:"), rkMeasured, "EdAdheasion3", MakePackedID(319, 2), "WagonDoubleValChanged", 0,
     {.Default = 2}},
    {QT_TRANSLATE_NOOP("TPageRow", "Součinitel tření"), QT_TRANSLATE_NOOP("TPageRow", "Rezervováno:"), rkMeasured, "EdAdheasion4", MakePackedID(319, 3), "WagonDoubleValChanged"},
    {QT_TRANSLATE_NOOP("TPageRow", "Třecí síla"), QT_TRANSLATE_NOOP("TPageRow", "Nastavení"), rkButton, "BtnSetFriction", 0, "BtnSetFrictionClick", 0, {.PageColumn = 1}},
    {QT_TRANSLATE_NOOP("TPageRow", "Vykolejení"), QT_TRANSLATE_NOOP("TPageRow", "Max. výškový rozdíl:"), rkMeasured, "EdDerailRailHeight", 265, "WagonDoubleValChanged"},
    {QT_TRANSLATE_NOOP("TPageRow", "Vykolejení"), QT_TRANSLATE_NOOP("TPageRow", "Max. síla vykolejení:"), rkMeasured, "EdDerailRailForce", 267, "WagonDoubleValChanged", 0,
     {.Button = "EdDerailRailForceButtonClick"}},
    {QT_TRANSLATE_NOOP("TPageRow", "Vykolejení"), QT_TRANSLATE_NOOP("TPageRow", "Max. síla nárazu dvou vozů:"), rkMeasured, "EdDerailBufferForce", 266, "WagonDoubleValChanged"},
    {QT_TRANSLATE_NOOP("TPageRow", "Vykolejení"), QT_TRANSLATE_NOOP("TPageRow", "&Max. náklon:"), rkMeasured, "EdMaxTilt", 236, "WagonDoubleValChanged"},
    {nullptr, QT_TRANSLATE_NOOP("TPageRow", "Anti-Blok-System"), rkCheck, "CbxAntislip", 539, "WagonBoolValChanged"},
};
// clang-format on

}  // namespace

// The friction group beside the button: column captions, the unit labels of
// c1, v2 and c2, and the grid. Its values are written through the direct setter.
class TFrictionGroup {
public:
    TFrictionGroup(TFrmEngView& view, QGroupBox* box) : FView(view)
    {
        auto* grid = qobject_cast<QGridLayout*>(box->layout());
        // The new layout goes below the rows that BuildPage has already put into the group.
        const int top = grid ? grid->rowCount() : 0;
        auto* layout = new QGridLayout;
        layout->setHorizontalSpacing(0);
        const char* const captions[TFrictionGrid::DataCols] = {"c1", "e1", "v2", "c2", "e2"};
        // The entries line up with the captions; the exponents e1 and e2 have no unit, so their
        // places in FUnits stay null.
        const char* const units[TFrictionGrid::DataCols] = {"MFrictionC1", nullptr, "MFrictionV2", "MFrictionC2",
                                                            nullptr};
        for (int col = 0; col < TFrictionGrid::DataCols; ++col) {
            auto* caption = new QLabel(QString::fromUtf8(captions[col]), box);
            caption->setAlignment(Qt::AlignCenter);
            // Column 0 lies over the grid's row headings, so data column 0 is captioned in layout
            // column 1.
            layout->addWidget(caption, 0, col + 1);
            if (units[col]) {
                auto* unit = new TMeasure(box);
                unit->setObjectName(QString::fromUtf8(units[col]));
                unit->setAlignment(Qt::AlignCenter);
                layout->addWidget(unit, 2, col + 1);
                FUnits[col] = unit;
            }
        }
        FGrid = new TFrictionGrid(box);
        FGrid->setObjectName(QStringLiteral("GrdFriction"));
        FGrid->SetID(FrictionId);
        // Captions are in layout row 0, the grid in row 1 across all six columns, the unit labels
        // in row 2.
        layout->addWidget(FGrid, 1, 0, 1, TFrictionGrid::DataCols + 1);
        // Takes over the grid's column widths so that captions and units stand over and under
        // their own column.
        layout->setColumnMinimumWidth(0, FGrid->columnWidth(0));
        for (int col = 1; col <= TFrictionGrid::DataCols; ++col)
            layout->setColumnMinimumWidth(col, FGrid->columnWidth(col));
        // An unused column further right absorbs spare width, which would otherwise pull the
        // captions away from the grid columns.
        layout->setColumnStretch(TFrictionGrid::DataCols + 2, 1);
        if (grid)
            grid->addLayout(layout, top, 0, 1, grid->columnCount() > 0 ? grid->columnCount() : 1);
        // The callbacks capture this, so the group must not be moved or destroyed while its grid
        // can still report changes.
        FGrid->OnValueChanged = [this](TFrictionGrid*, int row, int col, double value) {
            FView.SetDoubleValue(Value(row, col), value, true, 0);
        };
        FUnits[FrictionV2Col]->OnChangeUnit = [this](TMeasure*, TConvType oldUnit, TConvType newUnit, bool& allowed) {
            allowed = true;
            V2UnitChanged(oldUnit, newUnit);
        };
    }

    TSimValue* Value(int row, int col) const
    {
        // Looks the wagon up at each call instead of keeping it. The result can be null, which
        // Fill checks for.
        return FView.Wagon()->QueryValue(MakePackedID(FrictionId, TFrictionGrid::Index(row, col)));
    }

    void Fill()
    {
        // Held for the whole fill, so that setting cells does not count as editing by the user.
        const TFrmEngView::TUpdateGuard guard(FView);
        for (int col = 0; col < TFrictionGrid::DataCols; ++col)
            if (TMeasure* unit = FUnits[col]; unit)
                if (const TSimValue* value = Value(0, col)) {
                    // While loading is on, V2UnitChanged returns at once; otherwise showing the
                    // stored unit would convert the numbers.
                    unit->BeginLoad();
                    unit->SetFamily(value->Family());
                    unit->SetMeasure(value->Measure() ? value->Measure() : value->DefMeasure());
                    unit->EndLoad();
                }
        for (int row = 0; row < TFrictionGrid::Rows; ++row)
            for (int col = 0; col < TFrictionGrid::DataCols; ++col) {
                const TSimValue* value = Value(row, col);
                // An unassigned value is shown as an empty cell, not as 0.
                if (value && value->Assigned())
                    FGrid->SetValue(row, col, value->GetDoubleVal());
                else
                    FGrid->ClearText(row, col);
            }
    }

    void Adjust()
    {
        // Without a current row the index is negative, and the first row is adjusted.
        const int row = std::max(0, FGrid->currentRow());
        chartmodule::TFrictionValues values{};
        static_assert(values.size() == TFrictionGrid::DataCols);
        for (int col = 0; col < TFrictionGrid::DataCols; ++col)
            values[col] = FGrid->GetValue(row, col);
        const TSimValue* v2 = Value(row, FrictionV2Col);
        // Prefers the value's own unit, then its default, and falls back to miles per hour when
        // there is no value at all.
        TConvType speedUnit = v2 && v2->Measure() ? v2->Measure() : (v2 ? v2->DefMeasure() : suMilesPerHour);
        // The values and the unit are read back after the window closes; if it reports false,
        // neither grid nor model changes.
        if (!chartmodule::AdjustFriction(&FView, values, speedUnit))
            return;
        for (int col = 0; col < TFrictionGrid::DataCols; ++col) {
            const double value = values[col];
            // Only v2 carries the unit chosen in the window; the other four pass 0.
            FView.SetDoubleValue(Value(row, col), value, true, col == FrictionV2Col ? speedUnit : 0);
            // Begins after the model has been written and ends with each pass, so it covers the
            // cell update but not the next write.
            const TFrmEngView::TUpdateGuard guard(FView);
            FGrid->SetValue(row, col, value);
        }
        // The label shows the unit of row 0, so adjusting another row must leave it alone.
        if (row == 0 && FUnits[FrictionV2Col]) {
            FUnits[FrictionV2Col]->BeginLoad();
            FUnits[FrictionV2Col]->SetMeasure(speedUnit);
            FUnits[FrictionV2Col]->EndLoad();
        }
        FView.SetModified();
    }

    // The v2 numbers follow the label into the new unit; a v2 of another family
    // (the sideways row counts in angular velocity) keeps its own unit.
    void V2UnitChanged(TConvType oldUnit, TConvType newUnit)
    {
        if (FUnits[FrictionV2Col]->Loading())
            return;
        for (int row = 0; row < TFrictionGrid::Rows; ++row) {
            TSimValue* value = Value(row, FrictionV2Col);
            // Both units must be of one kind, and the value must belong to the old unit's family,
            // before its number may be converted.
            if (!value || !CompatibleConversionTypes(oldUnit, newUnit) || value->Family() != ConvFamily(oldUnit))
                continue;
            const double x = FGrid->GetValue(row, FrictionV2Col);
            // A positive number is converted, so 10 m/s becomes 36 km/h; zero or less is written
            // as -1 instead.
            const double converted = x > 0 ? Convert(x, oldUnit, newUnit) : -1;
            FView.SetDoubleValue(value, converted, true, newUnit);
            const TFrmEngView::TUpdateGuard guard(FView);
            FGrid->SetValue(row, FrictionV2Col, converted);
        }
    }

    TFrictionGrid* Grid() const { return FGrid; }

private:
    // A plain reference: the window must outlive the group.
    TFrmEngView& FView;
    TFrictionGrid* FGrid = nullptr;
    // Indexed by data column and null for e1 and e2, so test an entry before using it.
    std::array<TMeasure*, TFrictionGrid::DataCols> FUnits{};
};

void TFrmEngView::BuildDrivesPage()
{
    // The button's handler is named by the table, the group it works on is built with it.
    auto friction = std::make_shared<std::unique_ptr<TFrictionGroup>>();
    // The lambda copies the shared pointer, not the group, so it sees the group that is put into
    // the slot further down; until then a click does nothing.
    RegisterHandler("BtnSetFrictionClick", [friction](QObject*) {
        if (!*friction)
            return;
        try {
            (*friction)->Adjust();
        } catch (const std::exception& error) {
            ShowException(error);
        }
    });
    RegisterHandler("EdDerailRailForceButtonClick",
                    [this](QObject*) { OpenForceCalculator(*this, "EdDerailRailForce", 2.5); });
    BuildPage(piDrives, DrivesRows);
    // The group is recognised by its translated title, so this text must equal the group text in
    // the row table; if they differ, the grid is not built and the button stays without effect.
    for (QGroupBox* group : PageContent(piDrives)->findChildren<QGroupBox*>())
        if (group->title() == PageText("Třecí síla"))
            *friction = std::make_unique<TFrictionGroup>(*this, group);
    // The fill step shares ownership of the slot as well and may use the group unchecked, since it
    // is added only once the group exists.
    if (*friction)
        AddFillStep([friction] { (*friction)->Fill(); });
}

void TFrmEngView::EdNumWheelsChange(QObject* sender)
{
    // This count belongs to the wagon, the next handler's to the engine. An emptied field is
    // passed on as not assigned.
    if (auto* edit = qobject_cast<TMeasuredEdit*>(sender))
        SetIntValue(Wagon()->QueryValue(WagonNumWheelsId), static_cast<int>(edit->Value()), !edit->text().isEmpty(),
                    edit->GetMeasure());
}

void TFrmEngView::EdAdheasionDividerChange(QObject* sender)
{
    if (auto* edit = qobject_cast<TMeasuredEdit*>(sender))
        SetIntValue(Engine()->QueryValue(EngineNumWheelsId), static_cast<int>(edit->Value()),
                    !edit->text().isEmpty(), edit->GetMeasure());
}
