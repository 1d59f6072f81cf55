// The smaller sub-sections of the wagon section: friction, inertia tensor,
// the passenger view (Inside) and the list of intake points.
#pragma once

#include "corvane1_export.h"
#include "model/Catalogue.h"
#include "model/SimObj.h"
#include "model/WagonTypes.h"

#include <span>
#include <vector>

// The ten friction numbers, written as two rows of five separated by TAB.
class CORVANE1_EXPORT TFriction : public TSimObjArray {
public:
    explicit TFriction(TSimObjBase* parent);

    void DoSave(TCfgFile* file, int indent) const override;
};

// The Box of the inertia tensor; written inside the tensor's line.
class CORVANE1_EXPORT TBox : public TSimObj {
public:
    explicit TBox(TSimObjBase* parent);

    // "Box ( x y z )" without a line end; nothing when unassigned.
    void Save(TCfgFile* file, int indent, bool blankLineAfter) const override;
};

// InertiaTensor ( Box ( ... ) ).
class CORVANE1_EXPORT TInertiaTensor : public TSimObj {
public:
    explicit TInertiaTensor(TSimObjBase* parent);

    void DoSave(TCfgFile* file, int indent) const override;

    TBox* Box() const { return FBox; }

private:
    TBox* FBox;
};

// The passenger view.
class CORVANE1_EXPORT TInside : public TSimObj {
public:
    explicit TInside(TSimObjBase* parent);

    void DoSave(TCfgFile* file, int indent) const override;

    const TCatalogue& Params() const { return FParams; }

private:
    TCatalogue FParams;
};

// One IntakePoint line: distance, size and freight type.
class CORVANE1_EXPORT TIntakePointItem : public TSimObjArray {
public:
    explicit TIntakePointItem(TSimObjBase* parent);

    TFreightType GetType() const;
    void SetType(TFreightType type);
    // Distance (index 0) or size (index 1); other indexes read 0 and change nothing.
    double GetValue(int index) const;
    void SetValue(int index, double value);
};

// The ordered intake points of a wagon. It has no token and sim id 0, so
// the wagon's name lookup looks through it.
class CORVANE1_EXPORT TIntakePoint : public TSimObj {
public:
    explicit TIntakePoint(TSimObjBase* parent);
    ~TIntakePoint() override;

    // A new last item: distance and size unassigned, freight type 0.
    TIntakePointItem* Add();
    // Destroys every item.
    void Clear();
    // Takes the item out of the list, so that it is neither written nor
    // returned; it stays in the tree until the wagon is destroyed.
    void Delete(int index);
    TIntakePointItem* GetItem(int index) const;
    int Count() const { return static_cast<int>(FItems.size()); }

    // "IntakePoint" adds an item; anything else is not found here.
    TSimObjBase* QueryValueByName(std::string_view name) override;
    // Every listed item with something assigned, one line each at indent.
    void Save(TCfgFile* file, int indent, bool blankLineAfter) const override;

private:
    std::vector<TIntakePointItem*> FItems;
};

// The catalogue tables, for callers that walk every parameter.
CORVANE1_EXPORT std::span<const TCatalogueRow> InsideRows();
// The unit family, default unit and unit mode of the ten friction values.
CORVANE1_EXPORT std::span<const TValueSpec> FrictionValueSpecs();
