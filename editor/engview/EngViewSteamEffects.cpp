// The steam effects page of the vehicle editor window: the grid of the steam
// engine's particle effects with their type, position, direction and opening.
#include "editor/engview/FrmEngView.h"

#include "components/GridCtrls.h"
#include "editor/engview/EngViewEffectGrid.h"
#include "model/Effects.h"
#include "model/Engine.h"
#include "support/ExceptionDisplay.h"
#include "support/Strings.h"

#include <QCoreApplication>
#include <QPushButton>

using namespace effectgrid;

namespace {

constexpr int TypeCol = 0;
// Shared by the button rows and the PlaceInGroup call, so that the grid lands in the same group as
// its buttons.
const char* const EffectsGroup = QT_TRANSLATE_NOOP("TPageRow", "Efekty");

// The types the type column offers, in its order.
constexpr TEffectType SteamEffectTypes[] = {fxCylinders, fxDrainpipe, fxSafetyValves, fxStack, fxWhistle};

// clang-format off
const TPageRow SteamEffectsRows[] = {
    {EffectsGroup, QT_TRANSLATE_NOOP("TPageRow", "+"), rkButton, "BtnAddSteamEffect", 0, "BtnAddSteamEffectClick"},
    {EffectsGroup, QT_TRANSLATE_NOOP("TPageRow", "-"), rkButton, "BtnDelSteamEffect", 0, "BtnDelSteamEffectClick", 0,
     {.Disabled = true, .SameRow = true}},
};
// clang-format on

QVariant TypeItem(TEffectType type)
{
    // The result is a position in SteamEffectTypes, not the enum value: fxStack gives 3. A type
    // outside the list, such as the fxUnknown of a newly added effect, gives an empty variant and
    // so no chosen item.
    for (int i = 0; i < static_cast<int>(std::size(SteamEffectTypes)); ++i)
        if (SteamEffectTypes[i] == type)
            return i;
    return QVariant();
}

}  // namespace

// Grid rows and the engine's steam effects run in parallel: data row n shows effect n - 1. The
// callbacks, the fill step and the two button handlers all rely on this, so a change to one side
// has to be matched on the other.
void TFrmEngView::BuildSteamEffectsPage()
{
    RegisterHandler("BtnAddSteamEffectClick", [this](QObject* sender) { BtnAddSteamEffectClick(sender); });
    RegisterHandler("BtnDelSteamEffectClick", [this](QObject* sender) { BtnDelSteamEffectClick(sender); });
    BuildPage(piSteamEffects, SteamEffectsRows);

    auto* grid = new TDataGrid(PageContent(piSteamEffects));
    // The add and delete handlers find the grid by this name.
    grid->setObjectName(QStringLiteral("GrdSteamEffects"));
    while (grid->ColCount() < 4)
        grid->Columns().Add();
    grid->SetConsecNums(false);
    TGridColumn* type = grid->Columns().Items(TypeCol);
    type->SetText(QCoreApplication::translate("TFrmEngView", "Typ").toStdString());
    type->SetWidth(110);
    type->SetButtonStyle(gbsDropDown);
    // Must add the names in array order, since TypeItem returns positions in this list.
    for (TEffectType item : SteamEffectTypes)
        type->DataList().Add(EffectNames[item]);
    SetVectorColumn(grid, OffsetCol, QT_TRANSLATE_NOOP("TFrmEngView", "Offset (in m)"));
    SetVectorColumn(grid, DirectionCol, QT_TRANSLATE_NOOP("TFrmEngView", "Směr (v deg)"));
    TGridColumn* opening = grid->Columns().Items(OpeningCol);
    opening->SetText(QCoreApplication::translate("TFrmEngView", "Otvor").toStdString());
    opening->SetEditStyle(gesFloat);
    opening->SetAutoSize(true);
    grid->setMinimumHeight(200);
    PlaceInGroup(*this, piSteamEffects, EffectsGroup, grid);

    // Asks the engine again at every call instead of keeping a pointer, so the callbacks work on
    // the effects the engine holds at that moment.
    auto effects = [this] { return Engine()->GetEffects()->GetSteamEffects(); };
    grid->OnSetGridData = [grid](TCustomDataGrid* popup, int col, int, const std::string& data) {
        OpenVectorGrid(grid, col, popup, data);
    };
    grid->OnGetGridData = [this, effects](TCustomDataGrid* popup, int col, int row, std::string& data) {
        AcceptVectorGrid(*this, effects()->GetEffect(row - 1), col, popup, data);
    };
    grid->OnSetEditText = [this, effects](TCustomDataGrid*, int col, int row, const std::string& text) {
        TEffect* effect = effects()->GetEffect(row - 1);
        // Text arriving while an update is in progress is not written back to the effect.
        if (!effect || FUpdating > 0)
            return;
        if (col == TypeCol) {
            // The type is matched by its displayed name. Choosing the type the effect already has
            // changes nothing and does not mark the vehicle modified.
            for (TEffectType item : SteamEffectTypes)
                if (text == EffectNames[item] && effect->GetEffectType() != item) {
                    effect->SetEffectType(item);
                    SetModified();
                }
        } else if (col == OpeningCol) {
            try {
                // An emptied cell is passed on as "no value" through the third argument. An
                // exception from reading or storing the number is shown to the user instead of
                // leaving the callback.
                SetDoubleValue(static_cast<TSimObjArray*>(effect)->GetValue(OpeningValue), SafeStrToFloat(text),
                               !text.empty(), 0);
            } catch (const std::exception& error) {
                ShowException(error);
            }
        }
    };

    AddFillStep([this, grid, effects] {
        grid->BeginUpdate();
        // Old rows go first, so repeated fillings do not pile up duplicates.
        grid->Clear();
        for (int i = 0; i < effects()->GetNumEffects(); ++i) {
            const TEffect* effect = effects()->GetEffect(i);
            // Values follow the column order: type, offset, direction, opening. The offset text is
            // read from value 0 onwards and the direction text from value 3.
            grid->AppendDataRow({TypeItem(effect->GetEffectType()), QString::fromStdString(VectorText(effect, 0)),
                                 QString::fromStdString(VectorText(effect, 3)), effect->GetValue(OpeningValue)});
        }
        grid->EndUpdate();
        ControlAs<QPushButton>("BtnDelSteamEffect")->setEnabled(effects()->GetNumEffects() > 0);
    });
}

void TFrmEngView::BtnAddSteamEffectClick(QObject*)
{
    if (FUpdating > 0)
        return;
    // The effect is created before its row; if that fails, the grid and the modified state stay as
    // they were.
    if (!Engine()->GetEffects()->GetSteamEffects()->AddEffect(fxUnknown))
        return;
    // The row mirrors an untouched effect: no type, two empty vectors and no opening.
    findChild<TDataGrid*>(QStringLiteral("GrdSteamEffects"))
        ->AppendDataRow({QVariant(), QString("()"), QString("()"), QString()});
    ControlAs<QPushButton>("BtnDelSteamEffect")->setEnabled(true);
    SetModified();
}

void TFrmEngView::BtnDelSteamEffectClick(QObject*)
{
    if (FUpdating > 0)
        return;
    auto* grid = findChild<TDataGrid*>(QStringLiteral("GrdSteamEffects"));
    TSteamSpecialEffects* effects = Engine()->GetEffects()->GetSteamEffects();
    const int row = grid->Row();
    // Accepts rows 1 to the number of effects. With three effects, row 3 deletes effect 2, while
    // row 0 or 4 does nothing.
    if (!grid->HasData() || row < 1 || row > effects->GetNumEffects())
        return;
    effects->DelEffect(row - 1);
    // Effect and row go together, so the ones after them move up by one on both sides and row - 1
    // still finds the right effect.
    grid->DeleteDataRow(row);
    ControlAs<QPushButton>("BtnDelSteamEffect")->setEnabled(grid->HasData());
    SetModified();
}
