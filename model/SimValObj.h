// Compound parameter values: a group of numbers that the file writes as one
// parameter (positions, directions, sizes), held by a value of type vttObject.
#pragma once

#include "corvane1_export.h"
#include "model/TreeMemory.h"
#include "support/Units.h"

#include <memory>

class TCfgFile;
class TSimValObj;

// Stands for the class of a compound value: creates a default instance of it.
using TSimValObjClass = std::unique_ptr<TSimValObj> (*)();

class CORVANE1_EXPORT TSimValObj {
public:
    virtual ~TSimValObj();

    // From the tree memory, like the values that hold them.
    static void* operator new(std::size_t size) { return treememory::Allocate(size); }
    static void operator delete(void* block, std::size_t size) noexcept { treememory::Release(block, size); }

    // The virtual copy constructor: a new instance equal to this one.
    virtual std::unique_ptr<TSimValObj> Clone() const = 0;
    virtual bool Compare(const TSimValObj* other) const = 0;
    // Converts the numbers in place between two units of one family.
    virtual void Convert(TConvType from, TConvType to) = 0;
    virtual bool IsValidIndex(int index) const = 0;
    // Writes the numbers, each followed by the unit's short text unless unit is 0.
    virtual void Save(TCfgFile* file, TConvType unit) const = 0;
    virtual double GetValue(int index) const = 0;
    // True when the stored number changed.
    virtual bool SetValue(int index, double value) = 0;
};

// Three doubles: x, y, z.
class CORVANE1_EXPORT T3DArray : public TSimValObj {
public:
    T3DArray() = default;
    explicit T3DArray(const double values[3]);

    static std::unique_ptr<TSimValObj> NewInstance();

    std::unique_ptr<TSimValObj> Clone() const override;
    bool Compare(const TSimValObj* other) const override;
    void Convert(TConvType from, TConvType to) override;
    bool IsValidIndex(int index) const override { return index >= 0 && index < 3; }
    void Save(TCfgFile* file, TConvType unit) const override;
    // An index outside 0..2 reads as 0 and changes nothing.
    double GetValue(int index) const override;
    bool SetValue(int index, double value) override;

protected:
    double FValues[3] = {0, 0, 0};
};

// The position of a light or a view point.
class CORVANE1_EXPORT TVertexObj : public T3DArray {
public:
    using T3DArray::T3DArray;

    static std::unique_ptr<TSimValObj> NewInstance();
    std::unique_ptr<TSimValObj> Clone() const override;

    // Stores without comparing; an index outside 0..2 is ignored.
    void SetVal(int index, double value);
};
