/*
 * Implements the small sub-sections of a wagon, each with its own way of being written. Friction
 * and intake point items are value arrays built from a spec per value, Inside is driven by a
 * table, and the inertia tensor passes its output on to its box. The intake point list is filled
 * while reading, because each lookup of its token appends an item, and Save later writes the items
 * in that order.
 */
#include "model/WagonParts.h"

#include "format/CfgFile.h"
#include "support/Strings.h"
#include "support/Units.h"

#include <algorithm>

namespace {

// The position decides the meaning: values 0 to 4 form the first written row and 5 to 9 the
// second. Equal columns can differ in unit, as value 2 is a velocity and value 7 an angular
// velocity.
const TValueSpec FrictionValues[10] = {
    {vttDouble, cbFriction, fuFriction, smAlways},
    {vttDouble, 0, 0, smNever},
    {vttDouble, cbVelocity, suMilesPerHour, smAlways},
    {vttDouble, cbFriction, fuFriction, smAlways},
    {vttDouble, 0, 0, smNever},
    {vttDouble, cbFriction, fuFriction2, smAlways},
    {vttDouble, 0, 0, smNever},
    {vttDouble, cbAngularVelocity, auRadPerSec, smAlways},
    {vttDouble, cbFriction, fuFriction2, smAlways},
    {vttDouble, 0, 0, smNever},
};
const int FrictionRowLength = 5;

const TCatalogueRow InsideTable[] = {
    {.token = "PassengerCabinFile", .simId = 541, .type = vttString},
    {.token = "PassengerCabinHeadPos", .simId = 542, .type = vttObject, .count = 3, .family = cbDistance,
     .unit = duMeters, .save = smAlways, .objClass = TVertexObj::NewInstance},
    {.token = "RotationLimit", .simId = 644, .type = vttDouble, .count = 3, .family = cbAngle, .unit = auDegrees},
    {.token = "StartDirection", .simId = 218, .type = vttDouble, .count = 3, .family = cbAngle, .unit = auDegrees},
    {.token = "Sound", .simId = 2008, .type = vttString},
};

// TIntakePointItem addresses these by fixed index: 0 and 1 through GetValue and SetValue, 2
// through GetType and SetType.
const TValueSpec IntakePointValues[3] = {
    {vttDouble, cbDistance, duMeters, smConvert},
    {vttDouble, cbDistance, duMeters, smConvert},
    {.type = vttEnum, .names = FreightTypeNames},
};

}  // namespace

std::span<const TCatalogueRow> InsideRows() { return InsideTable; }
std::span<const TValueSpec> FrictionValueSpecs() { return FrictionValues; }

// ---- TFriction ----

TFriction::TFriction(TSimObjBase* parent) : TSimObjArray(parent, "Friction", 321, false, 0, {}, '\t')
{
    AddCatalogueValues(this, FrictionValues);
}

void TFriction::DoSave(TCfgFile* file, int indent) const
{
    // With ten values, row 0 covers 0 to 4, row 1 covers 5 to 9, and row 2 stops the loop because
    // 10 < 10 is false. The std::min below keeps a shorter last row inside the array.
    for (int row = 0; row * FrictionRowLength < ValueCount(); ++row) {
        file->WriteStr(indent, "");
        for (int i = row * FrictionRowLength; i < std::min(ValueCount(), (row + 1) * FrictionRowLength); ++i) {
            if (i > row * FrictionRowLength) {
                const char separator = Separator();
                // A single char has no terminating zero, so its length of 1 is given explicitly.
                file->WriteStr(0, std::string_view(&separator, 1));
            }
            GetValue(i)->Save(file, 0);
        }
        file->WriteLn(0);
    }
}

// ---- TBox, TInertiaTensor ----

TBox::TBox(TSimObjBase* parent)
    : TSimObj(parent, "Box", TVertexObj::NewInstance, 238, true, cbDistance, duMeters, smAlways)
{
}

// Overrides the usual block form because the box shares the line of its tensor; hence no indent
// and no line end.
void TBox::Save(TCfgFile* file, int, bool) const
{
    if (!IsUsed())
        return;
    file->WriteStr(0, GetName() + " ( ");
    DoSave(file, 0);
    file->WriteStr(0, " )");
}

TInertiaTensor::TInertiaTensor(TSimObjBase* parent)
    : TSimObj(parent, "InertiaTensor", 237, true, vttNone, 0, 0, smNever), FBox(new TBox(this))
{
}

void TInertiaTensor::DoSave(TCfgFile* file, int) const { FBox->Save(file, 0, false); }

// ---- TInside ----

TInside::TInside(TSimObjBase* parent) : TSimObj(parent, "Inside", 540, false, vttNone, 0, 0, smNever)
{
    FParams.Build(this, InsideTable);
}

void TInside::DoSave(TCfgFile* file, int indent) const { FParams.Save(file, indent); }

// ---- TIntakePointItem ----

TIntakePointItem::TIntakePointItem(TSimObjBase* parent) : TSimObjArray(parent, "IntakePoint", 550, true, 0, {})
{
    AddCatalogueValues(this, IntakePointValues);
}

// The base class must be named here: this class declares its own GetValue, which hides the
// inherited one and returns a double instead of the value node.
TFreightType TIntakePointItem::GetType() const { return static_cast<TFreightType>(TSimObjBase::GetValue(2)->GetEnumVal()); }

void TIntakePointItem::SetType(TFreightType type)
{
    const int32_t index = type;
    TSimObjBase::GetValue(2)->ChangeValue(&index, true, 0, 0);
}

double TIntakePointItem::GetValue(int index) const
{
    return index == 0 || index == 1 ? TSimObjBase::GetValue(index)->GetDoubleVal() : 0.0;
}

void TIntakePointItem::SetValue(int index, double value)
{
    if (index == 0 || index == 1)
        TSimObjBase::GetValue(index)->ChangeValue(&value, true, 0, 0);
}

// ---- TIntakePoint ----

TIntakePoint::TIntakePoint(TSimObjBase* parent) : TSimObj(parent, "", 0, false, vttNone, 0, 0, smNever)
{
    AddKind(nkIntakePoint);
}

TIntakePoint::~TIntakePoint() { Clear(); }

TIntakePointItem* TIntakePoint::Add()
{
    FItems.push_back(new TIntakePointItem(this));
    return FItems.back();
}

void TIntakePoint::Clear()
{
    // The list is emptied before the first item is destroyed, so FItems never holds a pointer to a
    // deleted item. Items taken out earlier by Delete are not in it and are not destroyed here.
    std::vector<TIntakePointItem*> items;
    items.swap(FItems);
    for (TIntakePointItem* item : items)
        delete item;
}

void TIntakePoint::Delete(int index)
{
    // Only the pointer leaves the list; the object is not deleted. An index outside the list
    // changes nothing.
    if (index >= 0 && index < Count())
        FItems.erase(FItems.begin() + index);
}

TIntakePointItem* TIntakePoint::GetItem(int index) const
{
    return index >= 0 && index < Count() ? FItems[static_cast<size_t>(index)] : nullptr;
}

TSimObjBase* TIntakePoint::QueryValueByName(std::string_view name)
{
    // Asking is not free of effect: every match creates a new item, so code that only wants to
    // look should use GetItem.
    return SameText(name, "IntakePoint") ? Add() : nullptr;
}

void TIntakePoint::Save(TCfgFile* file, int indent, bool) const
{
    for (const TIntakePointItem* item : FItems)
        item->Save(file, indent, false);
}
