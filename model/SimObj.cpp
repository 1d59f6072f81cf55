/*
 * Implements the tree of named nodes that a configuration file is read into and written from. A
 * parent owns its children and deletes them with itself. Values sit in slots of a node and are
 * reached by name or by a packed id, whose low half names the node and whose high half gives an
 * index. Catalogue rows can wait on a node's pending list until a lookup or an index needs them;
 * they are then placed by rank, so that the child order does not depend on when they were built.
 */
#include "model/SimObj.h"

#include "format/CfgFile.h"
#include "model/Catalogue.h"
#include "support/Exception.h"
#include "support/FoldedText.h"
#include "support/Strings.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>
#include <utility>

namespace {

// A list that is too short falls back to its first entry, not its last: with two types given,
// slots 0 to 3 get types 0, 1, 0 and 0.
template <class T>
T Pick(std::span<const T> items, size_t k, T none)
{
    if (items.empty())
        return none;
    return k < items.size() ? items[k] : items[0];
}

Exception NoValueFor(TPackedID id) { return Exception(Format("No value for id #%d found.", id)); }

char FoldLetter(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

const TSimObjBase::TErrorEvent NoErrorHandler;

using foldedtext::SameLetters;

}  // namespace

// ---- TSimObjBase ----

TSimObjBase::TSimObjBase(TSimObjBase* parent, std::string_view name, int simId, bool isInline)
    : FOwnName(name), FInline(isInline), FSimId(simId)
{
    // FName refers to the node's own copy, so the caller's text need not outlive the constructor.
    FName = FOwnName;
    SetParent(parent);
}

TSimObjBase::~TSimObjBase()
{
    // A catalogue that outlives this node builds nothing below it any more.
    while (TCatalogue* catalogue = FPending) {
        FPending = catalogue->FNextPending;
        catalogue->FNextPending = nullptr;
        catalogue->FParent = nullptr;
    }
    FValues.clear();
    for (TSimObjBase* child : FChildren) {
        // Cleared first, so that the child's destructor does not call RemoveChild here and change
        // the list under this loop.
        child->FParent = nullptr;
        delete child;
    }
    FChildren.clear();
    if (FParent)
        FParent->RemoveChild(this);
}

void TSimObjBase::SetParent(TSimObjBase* parent)
{
    if (parent == FParent)
        return;
    if (FParent)
        FParent->RemoveChild(this);
    if (parent)
        parent->InsertChild(this);
}

// Appends the node with the next rank, after taking it from its old parent. Null, this node itself
// and a child already here are left alone, so a repeated insert does not change the order.
void TSimObjBase::InsertChild(TSimObjBase* node)
{
    if (!node || node == this)
        return;
    // A node is in its parent's list exactly while it names that parent.
    if (node->FParent == this)
        return;
    if (node->FParent)
        node->FParent->RemoveChild(node);
    node->FRank = FNextRank++;
    FChildren.push_back(node);
    node->FParent = this;
}

// Places a row built late by its rank, whereas InsertChild appends: among ranks 1, 2 and 5, a node
// of rank 3 goes before 5. The search needs the list in ascending rank. The node must have no
// parent yet, as it is not taken out of another list here.
void TSimObjBase::AdoptRanked(TSimObjBase* node, uint32_t rank) const
{
    node->FRank = rank;
    // Files mostly give a section's parameters in the written order: the
    // node then goes last.
    if (FChildren.empty() || FChildren.back()->FRank < rank)
        FChildren.push_back(node);
    else
        FChildren.insert(std::upper_bound(FChildren.begin(), FChildren.end(), rank,
                                          [](uint32_t r, const TSimObjBase* child) { return r < child->FRank; }),
                         node);
    node->FParent = const_cast<TSimObjBase*>(this);
}

void TSimObjBase::BuildPending() const
{
    // BuildAll must take its catalogue off the list, or this loop would not end.
    while (FPending)
        FPending->BuildAll();
}

void TSimObjBase::RemoveChild(TSimObjBase* node)
{
    const auto it = std::find(FChildren.begin(), FChildren.end(), node);
    if (it == FChildren.end())
        return;
    FChildren.erase(it);
    node->FParent = nullptr;
}

TSimObjBase* TSimObjBase::GetChild(int index) const
{
    // Waiting rows are built before the index is used, since a late one can land between existing
    // children and shift those behind it.
    if (FPending)
        BuildPending();
    if (index < 0 || index >= ChildCount())
        return nullptr;
    return FChildren[static_cast<size_t>(index)];
}

int TSimObjBase::IndexOfChild(const TSimObjBase* node) const
{
    if (FPending)
        BuildPending();
    const auto it = std::find(FChildren.begin(), FChildren.end(), node);
    return it == FChildren.end() ? -1 : static_cast<int>(it - FChildren.begin());
}

const TSimObjBase::TErrorEvent& TSimObjBase::OnError() const { return FOnError ? *FOnError : NoErrorHandler; }

void TSimObjBase::SetOnError(TErrorEvent handler)
{
    if (handler)
        FOnError = std::make_unique<TErrorEvent>(std::move(handler));
    else
        FOnError.reset();
}

// A node without a prefix borrows that of its direct parent, not of one higher up: below a parent
// with the prefix "Train", "Brake" becomes "TrainBrake".
std::string TSimObjBase::GetName() const
{
    std::string name = FPrefix.empty() && FParent ? FParent->FPrefix : FPrefix;
    name += FName;
    return name;
}

bool TSimObjBase::HasName(std::string_view name) const
{
    const std::string& prefix = FPrefix.empty() && FParent ? FParent->FPrefix : FPrefix;
    // Equal lengths make the steps below valid: substr cannot start past the end, and name.back()
    // has a letter to read whenever FName is not empty.
    if (name.size() != prefix.size() + FName.size())
        return false;
    // Names of one length mostly differ in their last letter already; the
    // reader asks every node of a section about every token.
    if (!FName.empty() && FoldLetter(FName.back()) != FoldLetter(name.back()))
        return false;
    return SameLetters(name.substr(0, prefix.size()), prefix) && SameLetters(name.substr(prefix.size()), FName);
}

std::string TSimObjBase::GetNamePath() const
{
    std::vector<std::string> names;
    for (const TSimObjBase* node = this; node; node = node->FParent) {
        std::string name = node->GetName();
        if (!name.empty())
            names.push_back(std::move(name));
    }
    std::string path;
    for (auto it = names.rbegin(); it != names.rend(); ++it)
        path = path.empty() ? *it : Format("%s | %s", path.c_str(), it->c_str());
    return path;
}

TSimValue* TSimObjBase::GetValue(int index) const
{
    if (index < 0 || index >= ValueCount())
        return nullptr;
    return FValues[static_cast<size_t>(index)];
}

TSimValue* TSimObjBase::AddValue(std::unique_ptr<TSimValue> value)
{
    FValues.push_back(std::move(value));
    return FValues.back();
}

bool TSimObjBase::WritesChild(const TSimObjBase*) const { return true; }

bool TSimObjBase::IsValidIndex(int index) const
{
    // When slot 0 holds an object, that object judges the index and may pass the question on in
    // the same way. An object slot that is still empty falls through to the node's own count.
    if (!FValues.empty() && FValues[0]->GetValueType() == vttObject && FValues[0]->GetObjVal())
        return FValues[0]->GetObjVal()->IsValidIndex(index);
    return index >= 0 && index < ValueCount();
}

TSimValue* TSimObjBase::GetItemValue(int index)
{
    if (IsValidIndex(index)) {
        // The index is not applied here: the object slot is returned whole, and ChangeValue hands
        // it the index from the id.
        if (!FValues.empty() && FValues[0]->GetValueType() == vttObject)
            return FValues[0];
        if (TSimValue* value = GetValue(index))
            return value;
    }
    return SecondChance(index);
}

TSimValue* TSimObjBase::SecondChance(int) { return nullptr; }

void TSimObjBase::ClearValues() { FValues.clear(); }

void TSimObjBase::Unused()
{
    for (size_t i = 0; i < FValues.size(); ++i)
        FValues[i]->ClearAssigned();
    // Rows not built yet are unset already.
    for (TSimObjBase* child : FChildren)
        child->Unused();
}

// Copies the name, the format settings, the id and the values, but leaves parent, children and
// rank as they are. The old slots are cleared, so pointers taken from GetValue before must not be
// used afterwards.
void TSimObjBase::Assign(const TSimObjBase* source)
{
    if (!source || source == this)
        return;
    FSeparator = source->FSeparator;
    // A name kept in the source's own string has to be copied, as a view of it would dangle once
    // the source is gone. A name stored elsewhere is shared.
    if (source->FName.data() == source->FOwnName.data())
        SetName(source->FOwnName);
    else {
        FOwnName.clear();
        FName = source->FName;
    }
    FInline = source->FInline;
    FPrefix = source->FPrefix;
    FSimId = source->FSimId;
    FValues.clear();
    for (size_t i = 0; i < source->FValues.size(); ++i) {
        auto copy = std::make_unique<TSimValue>();
        copy->Assign(source->FValues[i]);
        FValues.push_back(std::move(copy));
    }
}

TSimValue* TSimObjBase::QueryValue(TPackedID id)
{
    // A container without an id of its own answers for no id.
    if (FSimId != 0 && LOINT(id) == FSimId)
        return GetItemValue(0);
    if (FPending)
        BuildPending();
    for (TSimObjBase* child : FChildren)
        if (TSimValue* value = child->QueryValue(id))
            return value;
    return nullptr;
}

// An id of zero or less, or one that no node answers for, throws instead of returning false; the
// result comes from the value itself.
bool TSimObjBase::ChangeValue(TPackedID id, const void* newValue, bool assigned, TConvType unit)
{
    if (id > 0)
        if (TSimValue* value = QueryValue(id))
            return value->ChangeValue(newValue, assigned, HIINT(id), unit);
    throw NoValueFor(id);
}

TSimObjBase* TSimObjBase::QueryValueByName(std::string_view name)
{
    if (HasName(name))
        return this;
    // The row of that name, if one waits, is built at its place first, so
    // that the search below finds what it would find with every row built.
    if (FPending)
        TCatalogue::BuildNamed(this, name);
    for (TSimObjBase* child : FChildren) {
        // A child with an id is tested by its name alone and not searched inside. One with id 0
        // acts as a transparent container: its own lookup runs, which in a subclass may create a
        // node.
        if (child->FSimId != 0) {
            // The length decides for most children without a call.
            const size_t prefix = child->FPrefix.empty() ? FPrefix.size() : child->FPrefix.size();
            if (prefix + child->FName.size() == name.size() && child->HasName(name))
                return child;
        } else if (TSimObjBase* found = child->QueryValueByName(name))
            return found;
    }
    return nullptr;
}

void TSimObjBase::DoSave(TCfgFile* file, int indent) const
{
    for (size_t i = 0; i < FValues.size(); ++i) {
        if (i > 0)
            file->WriteStr(0, std::string_view(&FSeparator, 1));
        FValues[i]->Save(file, indent);
    }
}

void TSimObjBase::Save(TCfgFile* file, int indent, bool blankLineAfter) const
{
    // A node skipped here leaves no blank line behind either.
    if (!FAlwaysSave && !IsUsed())
        return;
    const std::string name = GetName();
    if (FInline) {
        file->WriteStr(indent, name + " ( ");
        DoSave(file, 0);
        file->WriteLnStr(0, " )");
    } else {
        file->WriteLnStr(indent, name + " (");
        DoSave(file, indent + 1);
        file->WriteEndOfObj(indent);
    }
    if (blankLineAfter)
        file->WriteLn(0);
}

// ---- TSimObj ----

TSimObj::TSimObj(TSimObjBase* parent, std::string_view name, int simId, bool isInline, TSimValType type,
                 TConvFamily family, TConvType defaultUnit, TSaveMeasure rule)
    : TSimObjBase(parent, name, simId, isInline), FOwnValue(type, family, defaultUnit, rule)
{
    // The slot list refers to a member of this object, so it must not delete it.
    AddMemberValue(&FOwnValue);
}

TSimObj::TSimObj(TSimObjBase* parent, std::string_view name, int simId, TSimValType type, TNames names)
    : TSimObjBase(parent, name, simId, true), FOwnValue(type, names)
{
    AddMemberValue(&FOwnValue);
}

TSimObj::TSimObj(TSimObjBase* parent, std::string_view name, TSimValObjClass cls, int simId, bool isInline,
                 TConvFamily family, TConvType defaultUnit, TSaveMeasure rule)
    : TSimObjBase(parent, name, simId, isInline), FOwnValue(cls, family, defaultUnit, rule)
{
    AddMemberValue(&FOwnValue);
}

bool TSimObj::IsUsed() const
{
    if (const TSimValue* value = Value(); value && value->Assigned())
        return true;
    for (const TSimObjBase* child : BuiltChildren())
        if (child->IsUsed())
            return true;
    return false;
}

// ---- TSimObjArray ----

TSimObjArray::TSimObjArray(TSimObjBase* parent, std::string_view name, int simId, bool isInline, int count,
                           const TValueArrays& arrays, char separator)
    : TSimObjBase(parent, name, simId, isInline)
{
    SetSeparator(separator);
    GrowTo(count, arrays);
}

TSimObjArray::TSimObjArray(TSimObjBase* parent, std::string_view name, int simId, int count, TNames names,
                           bool isInline, char separator)
    : TSimObjBase(parent, name, simId, isInline)
{
    SetSeparator(separator);
    for (int i = 0; i < count; ++i)
        AddValue(std::make_unique<TSimValue>(vttEnum, names));
}

// Adds or drops slots at the end and takes a negative count as 0. The position in the lists starts
// at 0 for the first slot added, not at that slot's index: growing from 1 slot to 3 gives slots 1
// and 2 the entries 0 and 1.
void TSimObjArray::GrowTo(int count, const TValueArrays& arrays)
{
    count = std::max(count, 0);
    if (ValueCount() > count)
        FValues.resize(static_cast<size_t>(count));
    FValues.reserve(static_cast<size_t>(count));
    for (size_t k = 0; ValueCount() < count; ++k)
        AddValue(std::make_unique<TSimValue>(Pick(arrays.types, k, vttNone), Pick(arrays.families, k, TConvFamily(0)),
                                             Pick(arrays.units, k, TConvType(0)), Pick(arrays.rules, k, smNever)));
}

bool TSimObjArray::IsUsed() const
{
    for (size_t i = 0; i < FValues.size(); ++i)
        if (FValues[i]->Assigned())
            return true;
    for (const TSimObjBase* child : BuiltChildren())
        if (child->IsUsed())
            return true;
    return false;
}

TSimValue* TSimObjArray::QueryValue(TPackedID id)
{
    // Here the high half picks the slot, where the base class gives item 0. A slot out of range
    // gives null without asking the children.
    if (SimId() != 0 && LOINT(id) == SimId())
        return GetValue(HIINT(id));
    return TSimObjBase::QueryValue(id);
}

bool TSimObjArray::IsValidIndex(int index) const { return index >= 0 && index < ValueCount(); }

// ---- TSimObjArrayEx ----

TSimObjArrayEx::TSimObjArrayEx(TSimObjBase* parent, std::string_view name, int simId, TSimValType itemType)
    : TSimObjArray(parent, name, simId, true, 0, {}), FItemType(itemType)
{
    AddValue(std::make_unique<TSimValue>(vttInt, 0, 0, smNever));
}

bool TSimObjArrayEx::ChangeValue(TPackedID id, const void* newValue, bool assigned, TConvType unit)
{
    // A low half of 0 means a slot of this array, picked by the high half, and newValue then
    // points to a double whatever the slot's type. Other ids take the usual route, which does not
    // resize the array.
    if (LOINT(id) != 0)
        return TSimObjArray::ChangeValue(id, newValue, assigned, unit);
    const int index = HIINT(id);
    TSimValue* value = GetValue(index);
    if (!value)
        throw NoValueFor(id);
    const double number = newValue ? *static_cast<const double*>(newValue) : 0.0;
    bool changed = false;
    switch (value->GetValueType()) {
    case vttInt:
    case vttEnum:
    case vttCardinal:
    case vttSet: {
        const auto integer = static_cast<int32_t>(std::lround(number));
        changed = value->ChangeValue(&integer, assigned, 0, unit);
        break;
    }
    case vttBool: {
        const bool flag = number != 0;
        changed = value->ChangeValue(&flag, assigned, 0, unit);
        break;
    }
    case vttDouble:
    case vttObject:
        changed = value->ChangeValue(&number, assigned, 0, unit);
        break;
    case vttNone:
        changed = value->ChangeValue(nullptr, assigned, 0, unit);
        break;
    default:
        throw EValueError(vttDouble, value->GetValueType());
    }
    if (index == 0) {
        // Slot 0 counts the items behind it: a count of 3 gives 4 slots, and a negative one leaves
        // the count slot alone. Lowering it drops the last items.
        const TSimValType types[] = {FItemType};
        GrowTo(std::max(value->GetIntVal(), 0) + 1, {types});
    }
    return changed;
}

// ---- TSimObjCollection ----

TSimObjCollection::TSimObjCollection(TSimObjBase* parent, std::string_view name, int simId,
                                     std::string_view itemName)
    : TSimObj(parent, name, simId, false, vttInt, 0, 0, smNever), FItemName(itemName)
{
    AddKind(nkCollection);
}

void TSimObjCollection::Assign(const TSimObjBase* source)
{
    // The reference cast throws std::bad_cast for a node of another class, before anything here
    // has changed.
    const auto& collection = dynamic_cast<const TSimObjCollection&>(*source);
    TSimObj::Assign(source);
    FItemName = collection.FItemName;
}

int TSimObjCollection::GetExpectedCount() const
{
    const TSimValue* value = Value();
    return value && value->GetValueType() == vttInt ? value->GetIntVal() : 0;
}

void TSimObjCollection::Delete(TSimObjBase* node)
{
    // Null and nodes of other parents are ignored, and an index out of range arrives here as null.
    // Deleting is enough, since the destructor takes the node out of the list.
    if (node && IndexOfChild(node) >= 0)
        delete node;
}

void TSimObjCollection::Delete(int index) { Delete(GetChild(index)); }

void TSimObjCollection::Save(TCfgFile* file, int indent, bool blankLineAfter) const
{
    const int count = GetCount();
    if (!AlwaysSave() && count == 0)
        return;
    const std::string name = GetName();
    if (count == 0) {
        file->WriteLnFmtStr(indent, "%s ( %d )", name.c_str(), 0);
        return;
    }
    // The number written is the actual count, not the one held in the collection's own value. The
    // blank line is passed on to the items and does not follow the block.
    file->WriteLnFmtStr(indent, "%s ( %d", name.c_str(), count);
    for (int i = 0; i < count; ++i)
        GetChild(i)->Save(file, indent + 1, blankLineAfter);
    file->WriteEndOfObj(indent);
}
