// The passenger view page of the vehicle editor window: the interior file and
// sound, the head position, and the angles that limit and start the view.
// The angles turn by whole circles into their range before they are clamped.
#include "editor/engview/FrmEngView.h"

#include "components/MeasuredEdit.h"
#include "editor/engview/FrmViewRange.h"
#include "support/ExceptionDisplay.h"

namespace {

constexpr TRowNotes Angle = {.Min = -180, .Max = 180, .RangeChecking = true};
// The angles the angle window shows: view limits and start directions up/down and back/forward.
constexpr TRowNotes ViewAngle = {.Min = -180, .Max = 180, .RangeChecking = true, .Button = "ViewRangeDirButtonClick"};

// clang-format off
const TPageRow InsideRows[] = {
    {nullptr, QT_TRANSLATE_NOOP("TPageRow", "Interiér:"), rkPath, "EdPassengerCabinFile", 541, "WagonStringValChanged"},
    {nullptr, QT_TRANSLATE_NOOP("TPageRow", "Zvuk:"), rkPath, "EdInsideSound", 2008, "WagonStringValChanged"},
    {QT_TRANSLATE_NOOP("TPageRow", "Pozice hlavy"), QT_TRANSLATE_NOOP("TPageRow", "vpravo (-)/vlevo (+):"), rkMeasured, "EdHeadPosX", 542, "WagonDoubleValChanged"},
    {QT_TRANSLATE_NOOP("TPageRow", "Pozice hlavy"), QT_TRANSLATE_NOOP("TPageRow", "dolů (-)/nahoru (+):"), rkMeasured, "EdHeadPosY", MakePackedID(542, 1), "WagonDoubleValChanged"},
    {QT_TRANSLATE_NOOP("TPageRow", "Pozice hlavy"), QT_TRANSLATE_NOOP("TPageRow", "dozadu (-)/dopředu (+):"), rkMeasured, "EdHeadPosZ", MakePackedID(542, 2),
     "WagonDoubleValChanged"},
    {QT_TRANSLATE_NOOP("TPageRow", "Omezní pohybu"), QT_TRANSLATE_NOOP("TPageRow", "dolů/nahoru:"), rkMeasured, "EdRotationLimitX", 644, "WagonDoubleValChanged", 0, ViewAngle},
    {QT_TRANSLATE_NOOP("TPageRow", "Omezní pohybu"), QT_TRANSLATE_NOOP("TPageRow", "vzad/vpřed.:"), rkMeasured, "EdRotationLimitY", MakePackedID(644, 1), "WagonDoubleValChanged",
     0, ViewAngle},
    {QT_TRANSLATE_NOOP("TPageRow", "Omezní pohybu"), QT_TRANSLATE_NOOP("TPageRow", "Náklon hlavy:"), rkMeasured, "EdRotationLimitZ", MakePackedID(644, 2), "WagonDoubleValChanged",
     0, Angle},
    {QT_TRANSLATE_NOOP("TPageRow", "Výchozí nastavení"), QT_TRANSLATE_NOOP("TPageRow", "dolů (-)/nahoru (+):"), rkMeasured, "EdStartDirX", 218, "WagonDoubleValChanged", 0, ViewAngle},
    {QT_TRANSLATE_NOOP("TPageRow", "Výchozí nastavení"), QT_TRANSLATE_NOOP("TPageRow", "vzad (-)/vpřed (+):"), rkMeasured, "EdStartDirY", MakePackedID(218, 1),
     "WagonDoubleValChanged", 0, ViewAngle},
    {QT_TRANSLATE_NOOP("TPageRow", "Výchozí nastavení"), QT_TRANSLATE_NOOP("TPageRow", "náklon hlavy vpr./vl.:"), rkMeasured, "EdStartDirZ", MakePackedID(218, 2),
     "WagonDoubleValChanged", 0, Angle},
};
// clang-format on

const char* const AngleEdits[] = {"EdRotationLimitX", "EdRotationLimitY", "EdRotationLimitZ",
                                  "EdStartDirX",      "EdStartDirY",      "EdStartDirZ"};

// A turn is the width of the range (360 degrees in whatever unit the edit shows).
void WrapAngle(TXCustomMaskedEdit*, double& value, double minValue, double maxValue, bool& allowed)
{
    const double turn = maxValue - minValue;
    if (value < minValue)
        value += turn;
    else if (value > maxValue)
        value -= turn;
    allowed = value >= minValue && value <= maxValue;
}

}  // namespace

void TFrmEngView::BuildInsidePage()
{
    RegisterHandler("ViewRangeDirButtonClick", [this](QObject* sender) { ViewRangeDirButtonClick(sender); });
    BuildPage(piInside, InsideRows);
    for (const char* name : AngleEdits) {
        auto* edit = ControlAs<TMeasuredEdit>(name);
        edit->OnOutOfRange = WrapAngle;
        // A typed angle is brought into the range once the user leaves the edit.
        connect(edit, &QLineEdit::editingFinished, edit, [edit] {
            if (edit->text().isEmpty())
                return;
            const double value = edit->Value();
            if (value < edit->MinValue() || value > edit->MaxValue())
                edit->SetValue(value);
        });
    }
}

void TFrmEngView::ViewRangeDirButtonClick(QObject* sender)
{
    auto* edit = qobject_cast<TMeasuredEdit*>(sender);
    if (!edit)
        return;
    try {
        TFrmViewRange form(this);
        const TPackedID id = edit->ID();
        const int simId = id & 0xFFFF;
        const int index = static_cast<int>(static_cast<uint32_t>(id) >> 16);
        form.SetMode(simId == 644);
        form.SetOrientation(index == 0);
        // The window counts in degrees whatever unit the edit shows.
        const TConvType unit = edit->GetMeasure() != 0 ? edit->GetMeasure() : auDegrees;
        form.SetStartValue(Convert(edit->Value(), unit, auDegrees));
        if (TFrmViewRange::Execute(form) == QDialog::Accepted)
            edit->SetValue(Convert(form.Value(), auDegrees, unit));
    } catch (const std::exception& error) {
        ShowException(error);
    }
}
