/*
 * Implements compound values: three doubles compared, converted and written together, yet set one
 * at a time by index. The static NewInstance functions fit TSimValObjClass, so a TSimValue can
 * hold one as its class and call it to build a zeroed object.
 */
#include "model/SimValObj.h"

#include "format/CfgFile.h"
#include "model/SimValue.h"

#include <string>

TSimValObj::~TSimValObj() = default;

T3DArray::T3DArray(const double values[3])
{
    for (int i = 0; i < 3; ++i)
        FValues[i] = values[i];
}

std::unique_ptr<TSimValObj> T3DArray::NewInstance() { return std::make_unique<T3DArray>(); }

std::unique_ptr<TSimValObj> T3DArray::Clone() const { return std::make_unique<T3DArray>(*this); }

bool T3DArray::Compare(const TSimValObj* other) const
{
    // A null or foreign object is unequal, while a vertex equals a plain array with the same
    // numbers.
    const auto* o = dynamic_cast<const T3DArray*>(other);
    if (!o)
        return false;
    for (int i = 0; i < 3; ++i)
        if (FValues[i] != o->FValues[i])
            return false;
    return true;
}

void T3DArray::Convert(TConvType from, TConvType to)
{
    for (double& v : FValues)
        v = ::Convert(v, from, to);
}

void T3DArray::Save(TCfgFile* file, TConvType unit) const
{
    const std::string symbol = unit != 0 ? ConvShortDescription(unit) : std::string();
    std::string text;
    for (int i = 0; i < 3; ++i) {
        if (i > 0)
            text += ' ';
        text += FormatSimDouble(FValues[i]);
        // With the symbol "m", 1, 2.5 and 0 become "1m 2.5m 0m".
        text += symbol;
    }
    file->WriteStr(0, text);
}

double T3DArray::GetValue(int index) const { return IsValidIndex(index) ? FValues[index] : 0.0; }

bool T3DArray::SetValue(int index, double value)
{
    if (!IsValidIndex(index) || FValues[index] == value)
        return false;
    FValues[index] = value;
    return true;
}

std::unique_ptr<TSimValObj> TVertexObj::NewInstance() { return std::make_unique<TVertexObj>(); }

// Without this override a copied vertex would become a plain T3DArray and lose SetVal.
std::unique_ptr<TSimValObj> TVertexObj::Clone() const { return std::make_unique<TVertexObj>(*this); }

void TVertexObj::SetVal(int index, double value)
{
    if (IsValidIndex(index))
        FValues[index] = value;
}
