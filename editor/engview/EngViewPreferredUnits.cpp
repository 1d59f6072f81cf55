// The author's preferred units in the editor window: a number the file gave
// in no unit of its own (its parameter's default) shows in the preferred unit
// of its family, and so do empty edits, so that new numbers are typed in it.
// A unit the file named stays on screen.
#include "editor/engview/FrmEngView.h"

#include "components/MeasuredEdit.h"
#include "editor/app/Application.h"
#include "model/Engine.h"
#include "model/Wagon.h"
#include "support/Settings.h"

#include <QSignalBlocker>

namespace {

const TSettings* GPreferenceOverride = nullptr;
bool GPreferenceOverridden = false;

bool Offers(const TMeasure& label, TConvType unit)
{
    const std::vector<TConvType> units = GetConvTypes(label.Family());
    for (size_t i = 0; i < units.size() && i < 64; ++i)
        if (units[i] == unit)
            return (label.ValidUnits() & (uint64_t(1) << i)) != 0;
    return false;
}

}  // namespace

void TFrmEngView::SetPreferenceSource(const TSettings* settings)
{
    GPreferenceOverride = settings;
    GPreferenceOverridden = settings != nullptr;
}

const TSettings* TFrmEngView::PreferenceSource()
{
    return GPreferenceOverridden ? GPreferenceOverride : ::Settings();
}

void TFrmEngView::ApplyPreferredUnits() { ApplyPreferredUnits(-1); }

// Of one page (a page built later) or of all built pages.
void TFrmEngView::ApplyPreferredUnits(int page)
{
    const TSettings* settings = PreferenceSource();
    if (!settings)
        return;
    for (const TControlList::TNode& node : FControlList) {
        if (page >= 0 && PageOf(node.Control) != page)
            continue;
        auto* edit = qobject_cast<TMeasuredEdit*>(node.Control);
        TMeasure* label = edit ? edit->MeasureControl() : nullptr;
        // Whole numbers would be rounded in another unit.
        if (!label || label->Measure() == 0 || edit->EditStyle() == gesInt || edit->EditStyle() == gesHex)
            continue;
        const TConvType preferred = settings->PreferredUnit(label->Family());
        if (preferred == 0 || preferred == label->Measure() || !Offers(*label, preferred))
            continue;
        const TSimValue* value = Wagon()->QueryValue(node.ID);
        if (!value && Engine())
            value = Engine()->QueryValue(node.ID);
        if (value && value->Assigned()) {
            const TSimValType type = value->GetValueType();
            if ((type != vttDouble && type != vttObject) || value->Measure() != value->DefMeasure())
                continue;
        }
        // The edit converts what it shows; the parameter keeps its number and
        // unit until the author edits it (a unit change writes both then).
        const QSignalBlocker quiet(edit);
        label->SetMeasure(preferred);
    }
}
