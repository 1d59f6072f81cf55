// The couplings and buffers of a wagon, each with its spring. The spring type
// picks the sim ids: the second coupling uses the ids of the first plus
// 10000, the buffers a range of their own.
#pragma once

#include "corvane1_export.h"
#include "model/Catalogue.h"
#include "model/SimObj.h"
#include "model/WagonTypes.h"

#include <span>

// The Spring block: Stiffness, Damping, Break, r0.
class CORVANE1_EXPORT TSpring : public TSimObj {
public:
    TSpring(TSimObjBase* parent, TSpringType type);

    void DoSave(TCfgFile* file, int indent) const override;

    TSpringType SpringType() const { return FType; }
    const TCatalogue& Params() const { return FParams; }

private:
    TSpringType FType;
    TCatalogue FParams;
};

// What couplings and buffers share: a block without a value of its own that owns one spring.
class CORVANE1_EXPORT TCouplingBase : public TSimObj {
public:
    TCouplingBase(TSimObjBase* parent, std::string_view token, int simId, TSpringType type);

    void DoSave(TCfgFile* file, int indent) const override;

    TSpringType SpringType() const { return FSpring->SpringType(); }
    TSpring* Spring() const { return FSpring; }
    // The parameters of the block in written order, the spring included.
    const TCatalogue& Params() const { return FParams; }

protected:
    TSpring* FSpring;
    TCatalogue FParams;
};

// One Coupling block.
class CORVANE1_EXPORT TCoupling : public TCouplingBase {
public:
    TCoupling(TSimObjBase* parent, TSpringType type);

    // CouplingHasRigidConnection is set by its mere presence in the file.
    TSimObjBase* QueryValueByName(std::string_view name) override;

private:
    TSimObjBase* FRigidConnection = nullptr;  // found on the first look-up
};

// The Buffers block.
class CORVANE1_EXPORT TBuffers : public TCouplingBase {
public:
    explicit TBuffers(TSimObjBase* parent);
};

// Added to the coupling's own sim ids and to the spring's id 243, by spring type.
CORVANE1_EXPORT int CouplingIdOffset(TSpringType type);
// The catalogue tables, for callers that walk every parameter. The rows' sim
// ids are those of the first coupling; the spring's come from SpringSimIds.
CORVANE1_EXPORT std::span<const TCatalogueRow> CouplingRows();
CORVANE1_EXPORT std::span<const TCatalogueRow> BuffersRows();
CORVANE1_EXPORT std::span<const TCatalogueRow> SpringRows();
CORVANE1_EXPORT std::span<const int> SpringSimIds(TSpringType type);
