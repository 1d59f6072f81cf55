// The diesel effects page of the vehicle editor window: smoke settings and
// the grid of the (at most two) exhausts.
#include "editor/engview/FrmEngView.h"

#include "components/GridCtrls.h"
#include "editor/engview/EngViewEffectGrid.h"
#include "model/Effects.h"
#include "model/Engine.h"

#include <QCoreApplication>
#include <QPushButton>

using namespace effectgrid;

namespace {

// Builds the page from a table of rows and adds a grid with one line per diesel effect of the
// current engine. Grid callbacks write edited cells into the effects, a fill step copies the
// effects back into the grid, and two click handlers add or remove an effect in the model and the
// grid together. Grid row 0 is the heading, so grid row n stands for effect n - 1. The effect
// count decides which of the two buttons is enabled, with MaxDieselEffects as the upper bound.
constexpr int MaxDieselEffects = 2;
// Shared by the button rows and by PlaceInGroup, so the grid lands in the same group as the
// buttons; both uses must keep the identical text.
const char* const ExhaustGroup = QT_TRANSLATE_NOOP("TPageRow", "Výfuk (Všechny údaje v m)");

// clang-format off
const TPageRow DieselEffectsRows[] = {
    {QT_TRANSLATE_NOOP("TPageRow", "Nastavení"), QT_TRANSLATE_NOOP("TPageRow", "Výchozí množství:"), rkMeasured, "EdDieselSmokeEffectInitialMagnitude", 342,
     "EngineDoubleValChanged"},
    {QT_TRANSLATE_NOOP("TPageRow", "Nastavení"), QT_TRANSLATE_NOOP("TPageRow", "Max. množství:"), rkMeasured, "EdDieselSmokeEffectMaxMagnitude", 341, "EngineDoubleValChanged"},
    {QT_TRANSLATE_NOOP("TPageRow", "Nastavení"), QT_TRANSLATE_NOOP("TPageRow", "Počáteční množství kouře:"), rkMeasured, "EdDieselSmokeEffectInitialSmokeRate", 343,
     "EngineDoubleValChanged"},
    {QT_TRANSLATE_NOOP("TPageRow", "Nastavení"), QT_TRANSLATE_NOOP("TPageRow", "Max. množství kouře:"), rkMeasured, "EdDieselSmokeEffectMaxSmokeRate", 344,
     "EngineDoubleValChanged"},
    {ExhaustGroup, QT_TRANSLATE_NOOP("TPageRow", "+"), rkButton, "BtnAddDieselEffect", 0, "BtnAddDieselEffectClick"},
    {ExhaustGroup, QT_TRANSLATE_NOOP("TPageRow", "-"), rkButton, "BtnDelDieseleffect", 0, "BtnDelDieselEffectClick", 0,
     {.Disabled = true, .SameRow = true}},
};
// clang-format on

}  // namespace

void TFrmEngView::BuildDieselEffectsPage()
{
    RegisterHandler("BtnAddDieselEffectClick", [this](QObject* sender) { BtnAddDieselEffectClick(sender); });
    RegisterHandler("BtnDelDieselEffectClick", [this](QObject* sender) { BtnDelDieselEffectClick(sender); });
    BuildPage(piDieselEffects, DieselEffectsRows);

    auto* grid = new TDataGrid(PageContent(piDieselEffects));
    grid->setObjectName(QStringLiteral("GrdDieselFX"));
    // Column 0 carries the row numbers, the other three the offset, the direction and the opening.
    while (grid->ColCount() < 4)
        grid->Columns().Add();
    TGridColumn* numbers = grid->Columns().Items(0);
    numbers->SetFixed(true);
    numbers->SetWidth(24);
    grid->SetConsecNums(true);
    grid->SetConsecNumStart(1);
    SetVectorColumn(grid, OffsetCol, QT_TRANSLATE_NOOP("TFrmEngView", "Offset X"));
    SetVectorColumn(grid, DirectionCol, QT_TRANSLATE_NOOP("TFrmEngView", "Richtung X"));
    TGridColumn* opening = grid->Columns().Items(OpeningCol);
    opening->SetText(QCoreApplication::translate("TFrmEngView", "Öffnung").toStdString());
    opening->SetEditStyle(gesFloat);
    opening->SetAutoSize(true);
    grid->setMinimumHeight(90);
    PlaceInGroup(*this, piDieselEffects, ExhaustGroup, grid);

    // Looks the list up again at each call, so the callbacks hold no effect pointer that a change
    // of engine could leave stale.
    auto effects = [this] { return Engine()->GetEffects()->GetDieselEffects(); };
    grid->OnSetGridData = [grid](TCustomDataGrid* popup, int col, int, const std::string& data) {
        OpenVectorGrid(grid, col, popup, data);
    };
    grid->OnGetGridData = [this, effects](TCustomDataGrid* popup, int col, int row, std::string& data) {
        AcceptVectorGrid(*this, effects()->GetEffect(row - 1), col, popup, data);
    };
    grid->OnSetEditText = [this, effects](TCustomDataGrid*, int col, int row, const std::string& text) {
        TEffect* effect = effects()->GetEffect(row - 1);
        // Empty text leaves the stored opening as it is instead of turning it into 0.
        if (col != OpeningCol || text.empty() || !effect)
            return;
        // The cast selects the base class GetValue, whose result the setter takes; the fill step
        // below uses the GetValue of TEffect for the number itself.
        SetDoubleValue(static_cast<TSimObjArray*>(effect)->GetValue(OpeningValue), NumberOrZero(text), true, 0);
    };

    AddFillStep([this, grid, effects] {
        grid->BeginUpdate();
        grid->Clear();
        for (int i = 0; i < effects()->GetNumEffects(); ++i) {
            const TEffect* effect = effects()->GetEffect(i);
            // The argument 0 selects the offset vector and 3 the direction vector.
            grid->AppendDataRow({QString::fromStdString(VectorText(effect, 0)),
                                 QString::fromStdString(VectorText(effect, 3)), effect->GetValue(OpeningValue)});
        }
        grid->EndUpdate();
        // With no effect only adding is possible, with one both buttons work, with two only
        // deleting.
        ControlAs<QPushButton>("BtnAddDieselEffect")->setEnabled(effects()->GetNumEffects() < MaxDieselEffects);
        ControlAs<QPushButton>("BtnDelDieseleffect")->setEnabled(effects()->GetNumEffects() > 0);
    });
}

void TFrmEngView::BtnAddDieselEffectClick(QObject*)
{
    if (FUpdating > 0)
        return;
    TDieselSpecialEffects* effects = Engine()->GetEffects()->GetDieselEffects();
    // When the model refuses the effect, the grid must stay untouched, or its rows would no longer
    // match the effect indexes.
    if (!effects->AddEffect())
        return;
    findChild<TDataGrid*>(QStringLiteral("GrdDieselFX"))->AppendDataRow({QString("()"), QString("()"), 0.0});
    ControlAs<QPushButton>("BtnAddDieselEffect")->setEnabled(effects->GetNumEffects() < MaxDieselEffects);
    ControlAs<QPushButton>("BtnDelDieseleffect")->setEnabled(true);
    SetModified();
}

void TFrmEngView::BtnDelDieselEffectClick(QObject*)
{
    if (FUpdating > 0)
        return;
    auto* grid = findChild<TDataGrid*>(QStringLiteral("GrdDieselFX"));
    TDieselSpecialEffects* effects = Engine()->GetEffects()->GetDieselEffects();
    const int row = grid->Row();
    // Rejects an empty grid, the heading row and a row beyond the model's effects before the row
    // is turned into an index.
    if (!grid->HasData() || row < 1 || row > effects->GetNumEffects())
        return;
    // Row 2 removes effect 1; the model and the grid must lose the same entry.
    effects->DelEffect(row - 1);
    grid->DeleteDataRow(row);
    SetModified();
    ControlAs<QPushButton>("BtnAddDieselEffect")->setEnabled(effects->GetNumEffects() < MaxDieselEffects);
    ControlAs<QPushButton>("BtnDelDieseleffect")->setEnabled(effects->GetNumEffects() > 0);
}
