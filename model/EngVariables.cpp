/*
 * Holds the nine engine variables and repairs an over-long list while it is being read. The error
 * handler makes room for a tenth number, then SecondChance hands out the freed place, with the
 * repair counter keeping the two steps in order. The variable type only affects how many values
 * are written, not how many are held.
 */
#include "model/EngVariables.h"

#include "format/CfgFile.h"

const TResStringRec SEngVarsSurplusValues = {QT_TRANSLATE_NOOP("ResString", "Je povoleno pouze 9 parametrů. Dodatečné parametry budou odstraněny.")};

namespace {

// Valid indexes run from 0 to 8, so 9 is the first surplus one.
constexpr int SurplusIndex = TEngVariables::VariableCount;
// The value given up to make room for the surplus number.
constexpr int DroppedIndex = 4;
constexpr TSimValType VariableTypes[] = {vttDouble};

}  // namespace

TEngVariables::TEngVariables(TSimObjBase* parent)
    : TSimObjArray(parent, "EngineVariables", 587, true, VariableCount, TValueArrays{VariableTypes, {}, {}, {}})
{
    SetOnError([this](int index, bool& handled, std::string& message) { ErrorHandler(index, handled, message); });
}

double TEngVariables::GetVariable(int index) const
{
    return GetValue(index)->GetDoubleVal();
}

void TEngVariables::SetVariable(int index, double value)
{
    GetValue(index)->ChangeValue(&value, true, 0, 0);
}

void TEngVariables::ErrorHandler(int index, bool& handled, std::string& message)
{
    handled = false;
    if (FRepairs > 0 || index != SurplusIndex)
        return;
    // Moves values 5 to 8 down to 4 to 7, in ascending order so that each is copied before it is
    // overwritten. Reading 1 to 10 thus ends as 1 2 3 4 6 7 8 9 10.
    for (int i = DroppedIndex; i < VariableCount - 1; ++i)
        GetValue(i)->Assign(GetValue(i + 1));
    GetValue(VariableCount - 1)->SetDoubleVal(0);
    handled = true;
    message = LoadResString(&SEngVarsSurplusValues);
    // The count goes from 0 to 1 here and to 2 in SecondChance. Only at 1 is the last place on
    // offer, and any further surplus number stays an unhandled error.
    ++FRepairs;
}

TSimValue* TEngVariables::SecondChance(int index)
{
    if (index != SurplusIndex || FRepairs != 1)
        return nullptr;
    ++FRepairs;
    return GetValue(VariableCount - 1);
}

void TEngVariables::DoSave(TCfgFile* file, int indent) const
{
    int count = 0;
    switch (FVarType) {
    case evtSteam:
        count = VariableCount;
        break;
    case evtDiesel:
        count = 1;
        break;
    case evtInvalid:
        break;
    }
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            file->WriteStr(0, std::string(1, Separator()));
        GetValue(i)->Save(file, indent);
    }
}
