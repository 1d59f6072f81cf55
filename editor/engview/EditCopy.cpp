#include "editor/engview/EditCopy.h"

#include "components/MeasuredEdit.h"

void CopyMeasuredEdit(const TMeasuredEdit& source, TMeasuredEdit& target)
{
    if (target.MeasureControl() && source.GetMeasure() != 0)
        target.MeasureControl()->SetMeasure(source.GetMeasure());
    // An empty source leaves the target empty rather than writing a 0 nobody set.
    if (source.text().isEmpty())
        target.clear();
    else
        target.SetValue(source.Value());
}
