// The physical data page of the vehicle editor window: size, centre, centre
// of gravity, inertia and mass, with the buttons that copy the centre into the
// centre of gravity and the size into the inertia box.
#include "editor/engview/FrmEngView.h"

#include "components/MeasuredEdit.h"
#include "editor/engview/EditCopy.h"

#include <utility>

namespace {

// Copies each source edit into its target edit.
void CopyEdits(const TFrmEngView& view, std::initializer_list<std::pair<const char*, const char*>> pairs)
{
    // Pairs are handled independently: if either edit of a pair is not found, that pair is skipped
    // and the remaining ones are still copied. The lookup goes by control name, so a name changed
    // in PhysicalsRows but not in the handlers makes the button silently skip that axis.
    for (const auto& [from, to] : pairs) {
        const auto* source = view.ControlAs<TMeasuredEdit>(from);
        auto* target = view.ControlAs<TMeasuredEdit>(to);
        if (source && target)
            CopyMeasuredEdit(*source, *target);
    }
}

// clang-format off
const TPageRow PhysicalsRows[] = {
    {QT_TRANSLATE_NOOP("TPageRow", "Rozměry"), QT_TRANSLATE_NOOP("TPageRow", "Šířka:"), rkMeasured, "EdSizeWidth", 240, "WagonDoubleValChanged", 0,
     {.Max = 5}},
    {QT_TRANSLATE_NOOP("TPageRow", "Rozměry"), QT_TRANSLATE_NOOP("TPageRow", "Výška:"), rkMeasured, "EdSizeHeight", MakePackedID(240, 1), "WagonDoubleValChanged", 0,
     {.Max = 10}},
    {QT_TRANSLATE_NOOP("TPageRow", "Rozměry"), QT_TRANSLATE_NOOP("TPageRow", "Délka:"), rkMeasured, "EdSizeLength", MakePackedID(240, 2), "WagonDoubleValChanged", 0,
     {.Max = 50}},
    {QT_TRANSLATE_NOOP("TPageRow", "Střed"), QT_TRANSLATE_NOOP("TPageRow", "X:"), rkMeasured, "EdCentreX", 228, "WagonDoubleValChanged"},
    {QT_TRANSLATE_NOOP("TPageRow", "Střed"), QT_TRANSLATE_NOOP("TPageRow", "Y:"), rkMeasured, "EdCentreY", MakePackedID(228, 1), "WagonDoubleValChanged"},
    {QT_TRANSLATE_NOOP("TPageRow", "Střed"), QT_TRANSLATE_NOOP("TPageRow", "Z:"), rkMeasured, "EdCentreZ", MakePackedID(228, 2), "WagonDoubleValChanged"},
    {nullptr, QT_TRANSLATE_NOOP("TPageRow", "Hmotnost:"), rkMeasured, "EdMass", 242, "WagonDoubleValChanged", 0, {.Max = 5000}},
    {QT_TRANSLATE_NOOP("TPageRow", "Těžiště"), QT_TRANSLATE_NOOP("TPageRow", "X:"), rkMeasured, "EdCogX", 241, "WagonDoubleValChanged", 0, {.PageColumn = 1}},
    {QT_TRANSLATE_NOOP("TPageRow", "Těžiště"), QT_TRANSLATE_NOOP("TPageRow", "Y:"), rkMeasured, "EdCogY", MakePackedID(241, 1), "WagonDoubleValChanged"},
    {QT_TRANSLATE_NOOP("TPageRow", "Těžiště"), QT_TRANSLATE_NOOP("TPageRow", "Z:"), rkMeasured, "EdCogZ", MakePackedID(241, 2), "WagonDoubleValChanged"},
    {QT_TRANSLATE_NOOP("TPageRow", "Těžiště"), QT_TRANSLATE_NOOP("TPageRow", "<-- Střed vozu"), rkButton, "BtnCogFrom", 0, "BtnCogFromClick"},
    {QT_TRANSLATE_NOOP("TPageRow", "Setrvačnost"), QT_TRANSLATE_NOOP("TPageRow", "X:"), rkMeasured, "EdInertiaX", 238, "WagonDoubleValChanged", 0,
     {.Max = 5, .PageColumn = 1}},
    {QT_TRANSLATE_NOOP("TPageRow", "Setrvačnost"), QT_TRANSLATE_NOOP("TPageRow", "Y:"), rkMeasured, "EdInertiaY", MakePackedID(238, 1), "WagonDoubleValChanged", 0,
     {.Max = 10}},
    {QT_TRANSLATE_NOOP("TPageRow", "Setrvačnost"), QT_TRANSLATE_NOOP("TPageRow", "Z:"), rkMeasured, "EdInertiaZ", MakePackedID(238, 2), "WagonDoubleValChanged", 0,
     {.Max = 50}},
    {QT_TRANSLATE_NOOP("TPageRow", "Setrvačnost"), QT_TRANSLATE_NOOP("TPageRow", "<-- Velikost"), rkButton, "BtnInertiaFrom", 0, "BtnInertiaFromClick"},
};
// clang-format on

}  // namespace

// The two buttons work purely between edits of this page, found by the names in PhysicalsRows. In
// those rows a three-part value uses one sim id, plain for its first edit and packed with 1 and 2
// for the others: width is 240, height is 240 with 1, length is 240 with 2.
void TFrmEngView::BuildPhysicalsPage()
{
    // The handler name has to equal the one in the button's row, as the string is the link between
    // the two. The sender is not needed, because the pairs are fixed.
    RegisterHandler("BtnCogFromClick", [this](QObject*) {
        CopyEdits(*this, {{"EdCentreX", "EdCogX"}, {"EdCentreY", "EdCogY"}, {"EdCentreZ", "EdCogZ"}});
    });
    // Width goes to X, height to Y and length to Z. The limits agree pair by pair (5, 10 and 50),
    // so a size within its own limit also fits the inertia edit; swapping X and Z could put a
    // length of 20 into an edit whose maximum is 5.
    RegisterHandler("BtnInertiaFromClick", [this](QObject*) {
        CopyEdits(*this, {{"EdSizeWidth", "EdInertiaX"}, {"EdSizeHeight", "EdInertiaY"}, {"EdSizeLength", "EdInertiaZ"}});
    });
    // Comes after both registrations, so the handlers the button rows name already exist when the
    // rows are handed over.
    BuildPage(piPhysicals, PhysicalsRows);
}
