// One parameter value of a vehicle file: its type, whether it was set, its
// unit family, default and current unit, the rule for writing the unit, and
// for enumerations and sets the member names.
#pragma once

#include "corvane1_export.h"
#include "model/SimTypes.h"
#include "model/SimValObj.h"
#include "model/TreeMemory.h"
#include "support/Exception.h"
#include "support/StringList.h"
#include "support/Units.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>

class TCfgFile;

// Raised when a typed accessor meets a value of another type.
class CORVANE1_EXPORT EValueError : public Exception {
public:
    // "Can't convert from <accessor type> to <value type>".
    EValueError(TSimValType wanted, TSimValType actual);
    ~EValueError() override;
};

// The type's name in messages ("double", "integer", ...).
CORVANE1_EXPORT const char* SimValTypeName(TSimValType type);

// A number as the vehicle files carry it: the shortest text that reads back to
// the number rounded to 15 significant digits; plain decimals from 1E-4 to
// below one million, otherwise with an exponent ("1.5E-7", "1.234567E6").
CORVANE1_EXPORT std::string FormatSimDouble(double value);

// True for every unit but the illegal unit 0.
constexpr bool ValidMeasure(TConvType unit) { return unit != 0; }

// A view of member names as the model's constant tables hold them; from an
// array of C strings or a braced list (valid for the call it is passed to).
class TNames {
public:
    TNames() = default;
    TNames(std::initializer_list<const char*> names) : FNames(names.begin(), names.size()) {}
    TNames(std::span<const char* const> names) : FNames(names) {}
    template <size_t N>
    TNames(const char* const (&names)[N]) : FNames(names, N) {}

    size_t size() const { return FNames.size(); }
    bool empty() const { return FNames.empty(); }
    const char* const* begin() const { return FNames.data(); }
    const char* const* end() const { return FNames.data() + FNames.size(); }
    const char* operator[](size_t i) const { return FNames[i]; }

private:
    std::span<const char* const> FNames;
};

// Alternative member names, each standing for an enum index or a set mask
// (the model's constant tables: BrakeSystemAlias with BrakeSystemAliasObjs).
struct TAliasNames {
    std::span<const char* const> names = {};
    std::span<const int> values = {};  // one per name
};

class CORVANE1_EXPORT TSimValue {
public:
    using TChangeEvent = std::function<void(TSimValue*)>;

    // An unassigned vttNone value without unit.
    TSimValue();
    TSimValue(TSimValType type, TConvFamily family, TConvType defaultUnit, TSaveMeasure rule);
    // An enumeration (type vttEnum) or a set (type vttSet) over the names; no
    // unit, smNever. Any other type raises EValueError.
    TSimValue(TSimValType type, TNames names);
    // A compound value: a new default instance of the class.
    TSimValue(TSimValObjClass cls, TConvFamily family, TConvType defaultUnit, TSaveMeasure rule);
    ~TSimValue();

    TSimValue(const TSimValue&) = delete;
    TSimValue& operator=(const TSimValue&) = delete;

    // Values come from the tree memory, like the nodes that hold them.
    static void* operator new(std::size_t size) { return treememory::Allocate(size); }
    static void operator delete(void* block, std::size_t size) noexcept { treememory::Release(block, size); }

    TSimValType GetValueType() const { return FValueType; }
    bool Assigned() const { return FAssigned; }
    // Forgets that the value was set, without firing the change handler (the content stays).
    void ClearAssigned() { FAssigned = false; }

    TConvFamily Family() const { return FFamily; }
    TConvType DefMeasure() const { return FDefMeasure; }
    TConvType Measure() const { return FMeasure; }
    TSaveMeasure SaveMeasure() const { return FSaveMeasure; }
    // Changes the current unit; a unit outside the family raises
    // EConversionError("Nekompatibilní jednotka míry") and changes nothing.
    void SetMeasure(TConvType unit);

    bool GetBoolVal() const;
    void SetBoolVal(bool value);
    int GetIntVal() const;
    void SetIntVal(int value);
    unsigned GetCardinalVal() const;
    void SetCardinalVal(unsigned value);
    double GetDoubleVal() const;
    void SetDoubleVal(double value);
    const std::string& GetStringVal() const;
    void SetStringVal(const std::string& value);
    const TStrings* GetTextVal() const;
    void SetTextVal(const TStrings* lines);
    int GetEnumVal() const;
    std::string GetEnumString() const;
    void SetEnumString(const std::string& name);
    unsigned GetSetVal() const;
    std::string GetSetString() const;
    void SetSetString(const std::string& names);
    TSimValObj* GetObjVal() const;
    TSimValObjClass GetObjClass() const { return FClass; }

    const TStrings& Names() const;
    const TStrings& AliasNames() const;
    void SetNames(const TStrings* names);
    void SetNames(TNames names);
    // Names of static storage, as the model's tables hold them: kept as a
    // view, where the other forms copy them (every enumeration of every
    // document would copy its table's names otherwise).
    void SetTableNames(TNames names);
    // Keeps the object slots of the source: the integer each alias stands for.
    void SetAliasNames(const TStrings* names);
    void SetAliasNames(const TAliasNames& aliases);
    const std::string& NamePrefix() const;
    void SetNamePrefix(const std::string& prefix);

    const TChangeEvent& OnChange() const;
    void SetOnChange(TChangeEvent handler);

    // The editor's single way of changing a value. newValue points to the
    // content by type: bool, int32 (vttInt, vttEnum), uint32 (vttCardinal,
    // vttSet), double (vttDouble, and the component of a vttObject at index),
    // std::string (vttString), TStrings (vttText). It may be null when
    // assigned is false. Returns whether anything changed; fires the change handler then.
    bool ChangeValue(const void* newValue, bool assigned, int index, TConvType unit);

    // Takes over everything but the change handler from the source.
    void Assign(const TSimValue* source);
    bool Compare(const TSimValue* other) const;

    // Writes the value's token(s), deciding about the unit by FSaveMeasure.
    void Save(TCfgFile* file, int indent) const;

private:
    void Check(TSimValType wanted) const;
    void Changed();
    void SetRaw32(uint32_t value);
    int NameCount() const
    {
        if (!FTableNames.empty())
            return static_cast<int>(FTableNames.size());
        return FRare ? FRare->names.Count() : 0;
    }
    // index below NameCount.
    std::string_view NameAt(int index) const
    {
        return FTableNames.empty() ? std::string_view(FRare->names.Strings(index)) : std::string_view(FTableNames[static_cast<size_t>(index)]);
    }

    // What few values have: member names of their own, alias names, a name
    // prefix, a change handler. Kept apart, so that the thousands of plain
    // values of a tree stay small and quick to make and free.
    struct TRare {
        TStrings aliasNames;
        TStrings names;
        std::string namePrefix;
        TChangeEvent onChange;

        static void* operator new(std::size_t size) { return treememory::Allocate(size); }
        static void operator delete(void* block, std::size_t size) noexcept { treememory::Release(block, size); }
    };
    // Made on the first write.
    TRare& Rare() const
    {
        if (!FRare)
            FRare.reset(new TRare);
        return *FRare;
    }

    TConvType FDefMeasure = 0;
    TConvFamily FFamily = 0;
    TConvType FMeasure = 0;
    // The member names: a view of a table's, or a list of their own (copied
    // from a view on the first ask for the list).
    mutable TNames FTableNames;
    mutable std::unique_ptr<TRare> FRare;
    TSaveMeasure FSaveMeasure = smNever;
    bool FAssigned = false;
    TSimValType FValueType = vttNone;
    // The content, by type; only the member of the current type counts.
    bool FBool = false;
    uint32_t FRaw32 = 0;  // vttInt, vttCardinal, vttEnum, vttSet
    double FDouble = 0;
    std::string FString;
    std::unique_ptr<TStrings> FLines;  // vttText
    TSimValObjClass FClass = nullptr;  // vttObject
    std::unique_ptr<TSimValObj> FObject;
};
