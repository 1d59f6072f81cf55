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
    for (const auto& [from, to] : pairs) {
        const auto* source = view.ControlAs<TMeasuredEdit>(from);
        auto* target = view.ControlAs<TMeasuredEdit>(to);
        if (source && target)
            CopyMeasuredEdit(*source, *target);
    }
}

// clang-format off
const TPageRow PhysicalsRows[] = {
    {"Rozměry", "Šířka:", rkMeasured, "EdSizeWidth", 240, "WagonDoubleValChanged", 0,
     {.Max = 5, .Button = "EdSizeButtonClick"}},
    {"Rozměry", "Výška:", rkMeasured, "EdSizeHeight", MakePackedID(240, 1), "WagonDoubleValChanged", 0,
     {.Max = 10, .Button = "EdSizeButtonClick"}},
    {"Rozměry", "Délka:", rkMeasured, "EdSizeLength", MakePackedID(240, 2), "WagonDoubleValChanged", 0,
     {.Max = 50, .Button = "EdSizeButtonClick"}},
    {"Střed", "X:", rkMeasured, "EdCentreX", 228, "WagonDoubleValChanged"},
    {"Střed", "Y:", rkMeasured, "EdCentreY", MakePackedID(228, 1), "WagonDoubleValChanged"},
    {"Střed", "Z:", rkMeasured, "EdCentreZ", MakePackedID(228, 2), "WagonDoubleValChanged"},
    {nullptr, "Hmotnost:", rkMeasured, "EdMass", 242, "WagonDoubleValChanged", 0, {.Max = 5000}},
    {"Těžiště", "X:", rkMeasured, "EdCogX", 241, "WagonDoubleValChanged", 0, {.PageColumn = 1}},
    {"Těžiště", "Y:", rkMeasured, "EdCogY", MakePackedID(241, 1), "WagonDoubleValChanged"},
    {"Těžiště", "Z:", rkMeasured, "EdCogZ", MakePackedID(241, 2), "WagonDoubleValChanged"},
    {"Těžiště", "<-- Střed vozu", rkButton, "BtnCogFrom", 0, "BtnCogFromClick"},
    {"Setrvačnost", "X:", rkMeasured, "EdInertiaX", 238, "WagonDoubleValChanged", 0,
     {.Max = 5, .PageColumn = 1}},
    {"Setrvačnost", "Y:", rkMeasured, "EdInertiaY", MakePackedID(238, 1), "WagonDoubleValChanged", 0,
     {.Max = 10}},
    {"Setrvačnost", "Z:", rkMeasured, "EdInertiaZ", MakePackedID(238, 2), "WagonDoubleValChanged", 0,
     {.Max = 50}},
    {"Setrvačnost", "<-- Velikost", rkButton, "BtnInertiaFrom", 0, "BtnInertiaFromClick"},
};
// clang-format on

}  // namespace

void TFrmEngView::BuildPhysicalsPage()
{
    // The size edits carry a button that has no action of its own.
    RegisterHandler("EdSizeButtonClick", [](QObject*) {});
    RegisterHandler("BtnCogFromClick", [this](QObject*) {
        CopyEdits(*this, {{"EdCentreX", "EdCogX"}, {"EdCentreY", "EdCogY"}, {"EdCentreZ", "EdCogZ"}});
    });
    RegisterHandler("BtnInertiaFromClick", [this](QObject*) {
        CopyEdits(*this, {{"EdSizeWidth", "EdInertiaX"}, {"EdSizeHeight", "EdInertiaY"}, {"EdSizeLength", "EdInertiaZ"}});
    });
    BuildPage(piPhysicals, PhysicalsRows);
}
