// The injector and blower page of the vehicle editor window: the blower and
// the two steam injectors, whose feed rate edit follows the injector's type.
#include "editor/engview/FrmEngView.h"

#include "components/MeasuredEdit.h"
#include "editor-controls/CRVControls.h"
#include "model/Engine.h"
#include "model/Injectors.h"
#include "model/SimValue.h"

namespace {

// clang-format off
const TPageRow InjectorsRows[] = {
    {QT_TRANSLATE_NOOP("TPageRow", "Dmychadlo"), QT_TRANSLATE_NOOP("TPageRow", "Účinnost:"), rkMeasured, "EdSteamBlowerEffectExponent", 504, "EngineDoubleValChanged", 0,
     {.Default = 1}},
    {QT_TRANSLATE_NOOP("TPageRow", "Dmychadlo"), QT_TRANSLATE_NOOP("TPageRow", "Efektivita:"), rkMeasured, "EdSteamBlowerEfficiencyExponent", 505, "EngineDoubleValChanged", 0,
     {.Default = 1}},
    {QT_TRANSLATE_NOOP("TPageRow", "Dmychadlo"), QT_TRANSLATE_NOOP("TPageRow", "Max. efekt dmychadla:"), rkMeasured, "EdSteamBlowerMaxProportionOfBlastEffect", 507,
     "EngineDoubleValChanged", 0, {.Default = 0.15}},
    {QT_TRANSLATE_NOOP("TPageRow", "Dmychadlo"), QT_TRANSLATE_NOOP("TPageRow", "Max.spotřeba páry:"), rkMeasured, "EdSteamBlowerMaxSteamUsageRate", 506, "EngineDoubleValChanged",
     0, {.Default = 350}},
    {QT_TRANSLATE_NOOP("TPageRow", "Ventil #1"), QT_TRANSLATE_NOOP("TPageRow", "Velikost:"), rkMeasured, "EdInjectorSizes1", 275, "EngineIntValChanged", 0, {.PageColumn = 1}},
    {QT_TRANSLATE_NOOP("TPageRow", "Ventil #1"), QT_TRANSLATE_NOOP("TPageRow", "Min. tlak:"), rkMeasured, "EdInjectorLimits1_Press", 308, "EngineDoubleValChanged"},
    {QT_TRANSLATE_NOOP("TPageRow", "Ventil #1"), QT_TRANSLATE_NOOP("TPageRow", "Min. hladina vody:"), rkMeasured, "EdInjectorLimits1_Min", MakePackedID(308, 1),
     "EngineDoubleValChanged"},
    {QT_TRANSLATE_NOOP("TPageRow", "Ventil #1"), QT_TRANSLATE_NOOP("TPageRow", "Max. hladina vody:"), rkMeasured, "EdInjectorLimits1_Max", MakePackedID(308, 2),
     "EngineDoubleValChanged"},
    {QT_TRANSLATE_NOOP("TPageRow", "Ventil #1"), QT_TRANSLATE_NOOP("TPageRow", "Násobitel plnění:"), rkMeasured, "EdInjector1FRM", 278, "EngineDoubleValChanged"},
    {QT_TRANSLATE_NOOP("TPageRow", "Ventil #1"), QT_TRANSLATE_NOOP("TPageRow", "Plnění při minimálním nastavení:"), rkMeasured, "EdInjector1WaterValveVariance", 281,
     "EngineDoubleValChanged"},
    {QT_TRANSLATE_NOOP("TPageRow", "Ventil #1"), QT_TRANSLATE_NOOP("TPageRow", " Typ "), rkRadio, "RgrpInjectorTypes1", 276, "RgrpInjectorTypesClick", 0,
     {.Items = QT_TRANSLATE_NOOP("TPageRow", "Čerstvá pára|Odpadní pára"), .Columns = 2}},
    {QT_TRANSLATE_NOOP("TPageRow", "Ventil #2"), QT_TRANSLATE_NOOP("TPageRow", "Velikost:"), rkMeasured, "EdInjectorSizes2", MakePackedID(275, 1), "EngineIntValChanged", 0,
     {.PageColumn = 1}},
    {QT_TRANSLATE_NOOP("TPageRow", "Ventil #2"), QT_TRANSLATE_NOOP("TPageRow", "Min. tlak:"), rkMeasured, "EdInjectorLimits2_Press", 309, "EngineDoubleValChanged"},
    {QT_TRANSLATE_NOOP("TPageRow", "Ventil #2"), QT_TRANSLATE_NOOP("TPageRow", "Min. hladina vody:"), rkMeasured, "EdInjectorLimits2_Min", MakePackedID(309, 1),
     "EngineDoubleValChanged"},
    {QT_TRANSLATE_NOOP("TPageRow", "Ventil #2"), QT_TRANSLATE_NOOP("TPageRow", "Max. hladina vody:"), rkMeasured, "EdInjectorLimits2_Max", MakePackedID(309, 2),
     "EngineDoubleValChanged"},
    {QT_TRANSLATE_NOOP("TPageRow", "Ventil #2"), QT_TRANSLATE_NOOP("TPageRow", "Násobitel plnění:"), rkMeasured, "EdInjector2FRM", 280, "EngineDoubleValChanged"},
    {QT_TRANSLATE_NOOP("TPageRow", "Ventil #2"), QT_TRANSLATE_NOOP("TPageRow", "Plnění při minimálním nastavení:"), rkMeasured, "EdInjector2WaterValveVariance", 282,
     "EngineDoubleValChanged"},
    {QT_TRANSLATE_NOOP("TPageRow", "Ventil #2"), QT_TRANSLATE_NOOP("TPageRow", " Typ "), rkRadio, "RgrpInjectorTypes2", MakePackedID(276, 1), "RgrpInjectorTypesClick", 0,
     {.Items = QT_TRANSLATE_NOOP("TPageRow", "Čerstvá pára|Odpadní pára"), .Columns = 2}},
};
// clang-format on

const char* const FeedRateEdits[] = {"EdInjector1FRM", "EdInjector2FRM"};

}  // namespace

// The ids 278 and 280 in the feed rate rows are only a starting point. ApplyInjectorType replaces
// them with the id of the parameter the injector really uses, both on filling the page and on a
// click on the type.
void TFrmEngView::BuildInjectorsPage()
{
    // Registered before BuildPage, which looks handlers up by name. Both type groups share this
    // one.
    RegisterHandler("RgrpInjectorTypesClick", [this](QObject* sender) { RgrpInjectorTypesClick(sender); });
    // Creates the edits that the fill step later finds through the names in FeedRateEdits.
    BuildPage(piInjectors, InjectorsRows);
    AddFillStep([this] {
        // The edit shows the feed rate the injector uses, which the file's
        // feed rate token may have chosen instead of InjectorTypes.
        for (int injector = 0; injector < 2; ++injector) {
            // The id is set before the number, so anything written from the edit afterwards goes
            // to the parameter in use.
            ApplyInjectorType(injector);
            auto* edit = ControlAs<TMeasuredEdit>(FeedRateEdits[injector]);
            const TSimValue* value = Engine()->GetInjectors()->GetItem(injector)->GetFRM()->Value();
            // An unassigned feed rate leaves the edit empty; showing 0 would look like a value
            // from the file.
            if (value->Assigned())
                edit->SetValue(value->GetDoubleVal());
            else
                edit->clear();
        }
    });
}

// The injector is 0 or 1 and indexes both FeedRateEdits and the model's injectors. Only the id and
// the tooltip change; the number in the edit is left to the caller.
void TFrmEngView::ApplyInjectorType(int injector)
{
    auto* edit = ControlAs<TMeasuredEdit>(FeedRateEdits[injector]);
    // Which object GetFRM returns can change with the injector's type, so it is fetched anew each
    // time and not kept.
    const TSimObj* feedRate = Engine()->GetInjectors()->GetItem(injector)->GetFRM();
    // The edit writes the parameter that is saved for the injector's type.
    edit->SetID(feedRate->SimId());
    // Shows the user which parameter the edit now stands for, as the name after "Engine" and one
    // backslash.
    edit->setToolTip(QString::fromStdString("Engine\\" + feedRate->GetName()));
}

void TFrmEngView::RgrpInjectorTypesClick(QObject* sender)
{
    // Any sender other than the second group counts as the first injector.
    const int injector = sender == Control("RgrpInjectorTypes2") ? 1 : 0;
    // The new type must be in the model before ApplyInjectorType asks for the feed rate, or the
    // edit would stay on the old parameter.
    EngineEnumValChanged(sender);
    // The edit still has its old id at this point. It is kept to tell afterwards whether the click
    // changed the parameter.
    const TPackedID before = ControlAs<TMeasuredEdit>(FeedRateEdits[injector])->ID();
    ApplyInjectorType(injector);
    // The number the author sees moves to the feed rate parameter now in use.
    auto* edit = ControlAs<TMeasuredEdit>(FeedRateEdits[injector]);
    // With the same id there is nothing to carry over, and an empty edit writes nothing. Otherwise
    // a shown 1.5, say, is stored under the new id; this method does not clear the old parameter.
    if (edit->ID() != before && !edit->text().isEmpty())
        EngineDoubleValChanged(edit);
}
