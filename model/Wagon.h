// The wagon section that every wagon and engine file holds: the vehicle's
// name, shape, dimensions, running gear, couplings, wagon brakes, intake
// points, passenger view and lights. Root of the wagon parameter tree.
#pragma once

#include "corvane1_export.h"
#include "model/Catalogue.h"
#include "model/Couplings.h"
#include "model/Lights.h"
#include "model/SimObj.h"
#include "model/WagonParts.h"
#include "model/WagonTypes.h"
#include "support/StringList.h"

#include <span>
#include <string>

class CORVANE1_EXPORT TWagon : public TSimObj {
public:
    // The complete tree, every parameter unassigned, no coupling counted yet.
    TWagon();

    TWagonType GetType() const;
    void SetType(TWagonType type);
    TBrakeSystem GetBrakeSystem() const;
    void SetBrakeSystem(TBrakeSystem system);
    TBrakeEquipments GetBrakeEquipmentType() const;
    void SetBrakeEquipmentType(TBrakeEquipments equipment);
    // The ident after "Wagon (".
    std::string GetInternalIdent() const;
    void SetInternalIdent(const std::string& ident);

    // 0: the first coupling, 1: the second, anything else none.
    TCoupling* GetCoupling(int index) const;
    // True when the wagon has (and writes) two couplings.
    bool GetSecondCoupling() const { return FCouplingCount == 2; }
    void SetSecondCoupling(bool second) { FCouplingCount = second ? 2 : 1; }
    // How many Coupling sections were read (0 to 2), or 1 or 2 as set.
    int CouplingCount() const { return FCouplingCount; }
    // The next Coupling section read is the first coupling again (a file that
    // adds to another gives its couplings anew); the count read so far stays.
    void RestartCouplings() { FCouplingsRead = 0; }

    // The author lines written after the watermark.
    const TStrings& GetCopyright() const { return FCopyright; }
    void SetCopyright(const TStrings& lines) { FCopyright.Assign(lines); }

    TBuffers* Buffers() const { return FBuffers; }
    TFriction* Friction() const { return FFriction; }
    TInertiaTensor* InertiaTensor() const { return FInertiaTensor; }
    TInside* Inside() const { return FInside; }
    TIntakePoint* IntakePoints() const { return FIntakePoints; }
    TLights* Lights() const { return FLights; }
    // The wagon's parameters and sub-sections in written order.
    const TCatalogue& Params() const { return FParams; }
    // The parameter or sub-section of that token (the first coupling for "Coupling").
    TSimObjBase* Param(std::string_view token) const { return FParams.Find(token); }

    // Couplings are handed out in the order they are read, at most two;
    // AntiSlip is set by its mere presence.
    TSimObjBase* QueryValueByName(std::string_view name) override;
    // The whole section from column 0, whether or not anything is set.
    void Save(TCfgFile* file, int indent, bool blankLineAfter) const override;
    void DoSave(TCfgFile* file, int indent) const override;
    // The wagon's Name only for wagons that are no engines (an engine's name
    // is its Engine section's), the second coupling only when there are two.
    bool WritesChild(const TSimObjBase* child) const override;

private:
    TSimValue* ParamValue(std::string_view token) const { return FParams.Value(token); }

    TCatalogue FParams;
    TStrings FCopyright;
    int FCouplingCount = 0;
    int FCouplingsRead = 0;
    TCoupling* FCouplings[2] = {nullptr, nullptr};
    TBuffers* FBuffers = nullptr;
    TFriction* FFriction = nullptr;
    TInertiaTensor* FInertiaTensor = nullptr;
    TInside* FInside = nullptr;
    TIntakePoint* FIntakePoints = nullptr;
    TLights* FLights = nullptr;
    TSimObjBase* FAntiSlip = nullptr;  // asked about every token of the section
};

// The wagon's catalogue table in written order; sub-sections are slot rows.
CORVANE1_EXPORT std::span<const TCatalogueRow> WagonRows();
