/*
 * Records parameter trees as detached copies, finds what changed since, and puts either side of a
 * change back into the live trees. Reset captures each root; TakeChanges compares the record with
 * the trees, returns the differences and brings the record up to date. Apply finds each changed
 * node by its root and path and writes the before or after state, repeating until the trees match.
 * Paths count positions in NodeItems, so capturing, comparing and applying must all use that same
 * order.
 */
#include "documents/TreeState.h"

#include "model/Effects.h"
#include "model/EngineControllers.h"
#include "model/Lights.h"
#include "model/Monitors.h"
#include "model/SimObj.h"
#include "model/SimValue.h"
#include "model/Wagon.h"
#include "model/WagonParts.h"
#include "support/Exception.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// A few passes settle what change handlers rearrange; more would mean a
// handler that fights the restored state.
constexpr int ApplyPasses = 4;

// NaN is not equal to itself, so a plain comparison would report a NaN value as changed on each
// TakeChanges and keep Apply from ever settling.
bool SameDouble(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

// Switches on the type of a and reads b as that same type, which is why SameValue compares the
// types before it calls this.
bool SameContent(const TSimValue& a, const TSimValue& b)
{
    switch (a.GetValueType()) {
    case vttNone:
        return true;
    case vttBool:
        return a.GetBoolVal() == b.GetBoolVal();
    case vttInt:
        return a.GetIntVal() == b.GetIntVal();
    case vttCardinal:
        return a.GetCardinalVal() == b.GetCardinalVal();
    case vttEnum:
        return a.GetEnumVal() == b.GetEnumVal();
    case vttSet:
        return a.GetSetVal() == b.GetSetVal();
    case vttDouble:
        return SameDouble(a.GetDoubleVal(), b.GetDoubleVal());
    case vttString:
        return a.GetStringVal() == b.GetStringVal();
    case vttText: {
        const TStrings* left = a.GetTextVal();
        const TStrings* right = b.GetTextVal();
        // A missing text counts as equal to an empty one, but not to one with lines.
        if (!left || !right)
            return (!left || left->Empty()) && (!right || right->Empty());
        return *left == *right;
    }
    case vttObject: {
        const TSimValObj* left = a.GetObjVal();
        const TSimValObj* right = b.GetObjVal();
        // With one object missing the two are equal only if the other is missing as well.
        if (!left || !right)
            return left == right;
        return left->Compare(right);
    }
    }
    return false;
}

// Exactly equal, the case of texts included: a user's change of case is a change.
bool SameValue(const TSimValue& a, const TSimValue& b)
{
    return a.GetValueType() == b.GetValueType() && a.Assigned() == b.Assigned() && a.Measure() == b.Measure() &&
           SameContent(a, b);
}

// Sets the content of the value from the source, whether or not the source
// is assigned (the value reads as assigned afterwards).
void CopyContent(TSimValue& to, const TSimValue& from)
{
    // Each kind is first read into a local of its own type, whose address is then handed to
    // ChangeValue. The local lives until the call returns.
    switch (from.GetValueType()) {
    case vttBool: {
        const bool flag = from.GetBoolVal();
        to.ChangeValue(&flag, true, 0, 0);
        break;
    }
    case vttInt: {
        const int32_t number = from.GetIntVal();
        to.ChangeValue(&number, true, 0, 0);
        break;
    }
    case vttEnum: {
        const int32_t number = from.GetEnumVal();
        to.ChangeValue(&number, true, 0, 0);
        break;
    }
    case vttCardinal: {
        const uint32_t number = from.GetCardinalVal();
        to.ChangeValue(&number, true, 0, 0);
        break;
    }
    case vttSet: {
        const uint32_t mask = from.GetSetVal();
        to.ChangeValue(&mask, true, 0, 0);
        break;
    }
    case vttDouble: {
        const double number = from.GetDoubleVal();
        to.ChangeValue(&number, true, 0, 0);
        break;
    }
    case vttString: {
        const std::string text = from.GetStringVal();
        to.ChangeValue(&text, true, 0, 0);
        break;
    }
    case vttText: {
        // A source without a text gives an empty list, which SameContent treats as the same.
        const TStrings lines = from.GetTextVal() ? *from.GetTextVal() : TStrings();
        to.ChangeValue(&lines, true, 0, 0);
        break;
    }
    case vttNone:
    case vttObject:
        // Nothing to hold, or already copied with the object.
        to.ChangeValue(nullptr, true, 0, 0);
        break;
    }
}

// Makes `to` equal to `from` in every respect: an unassigned value keeps its
// content too, since a later check box or edit may assign it again as it is.
void SetValueState(TSimValue& to, const TSimValue& from)
{
    // Equal values are left untouched, so their change handlers do not run. That lets the later
    // passes of Apply write only what handlers have disturbed.
    if (SameValue(to, from))
        return;
    to.Assign(&from);
    // For an unassigned source the content is checked again after Assign. If it differs, it is
    // copied in by force, which marks the value as assigned, and the mark is then taken off again.
    if (!from.Assigned() && !SameContent(to, from)) {
        CopyContent(to, from);
        to.ClearAssigned();
        // The handler saw the assigned step last; let it see the final state.
        if (to.OnChange())
            to.OnChange()(&to);
    }
}

std::unique_ptr<TSimValue> CloneValue(const TSimValue& value)
{
    // Starts from a blank value and goes through SetValueState, so that the copy keeps the content
    // of an unassigned value too.
    auto copy = std::make_unique<TSimValue>();
    SetValueState(*copy, value);
    return copy;
}

std::vector<std::string> ExtrasOf(const TSimObjBase* node)
{
    if (const auto* wagon = dynamic_cast<const TWagon*>(node)) {
        std::vector<std::string> extras{wagon->GetSecondCoupling() ? "2" : "1"};
        const TStrings& lines = wagon->GetCopyright();
        for (int i = 0; i < lines.Count(); ++i)
            extras.push_back(lines.Strings(i));
        return extras;
    }
    if (const auto* light = dynamic_cast<const TLight*>(node))
        return {light->UserLightName(), std::to_string(light->Number())};
    return {};
}

void SetExtras(TSimObjBase* node, const std::vector<std::string>& extras)
{
    // An empty list means that nothing was recorded, not that something should be cleared.
    if (extras == ExtrasOf(node) || extras.empty())
        return;
    if (auto* wagon = dynamic_cast<TWagon*>(node)) {
        const bool second = extras[0] == "2";
        // A wagon that read no coupling keeps that count while it stays with one.
        if (wagon->GetSecondCoupling() != second)
            wagon->SetSecondCoupling(second);
        TStrings lines;
        for (size_t i = 1; i < extras.size(); ++i)
            lines.Add(extras[i]);
        if (!(lines == wagon->GetCopyright()))
            wagon->SetCopyright(lines);
    } else if (auto* light = dynamic_cast<TLight*>(node); light && extras.size() == 2) {
        light->SetLightName(extras[0]);
        // The text was made by to_string in ExtrasOf, so it reads back as the same number.
        light->SetNumber(std::stoi(extras[1]));
    }
}

// Leaves the children out: a shallow change needs the node's own part only, and Capture adds the
// items on top.
TNodeState CaptureOwn(const TSimObjBase* node)
{
    TNodeState state;
    state.Name = node->Name();
    for (int i = 0; i < node->ValueCount(); ++i)
        state.Values.push_back(CloneValue(*node->GetValue(i)));
    state.Extras = ExtrasOf(node);
    return state;
}

TNodeState Capture(const TSimObjBase* node)
{
    TNodeState state = CaptureOwn(node);
    // Goes down through NodeItems, so Children has the same order and positions as the paths that
    // Diff writes.
    for (const TSimObjBase* item : NodeItems(node))
        state.Children.push_back(Capture(item));
    return state;
}

bool SameItemNames(const TNodeState& state, const std::vector<TSimObjBase*>& items)
{
    // Order counts: the names A, B and B, A are different lists. Equal names mean the same shape,
    // not the same values.
    if (state.Children.size() != items.size())
        return false;
    for (size_t i = 0; i < items.size(); ++i)
        if (state.Children[i].Name != items[i]->Name())
            return false;
    return true;
}

bool OwnMatches(const TSimObjBase* node, const TNodeState& state)
{
    if (static_cast<size_t>(node->ValueCount()) != state.Values.size())
        return false;
    for (int i = 0; i < node->ValueCount(); ++i)
        if (!SameValue(*node->GetValue(i), *state.Values[static_cast<size_t>(i)]))
            return false;
    // A state without extras matches whatever the node has, just as SetExtras leaves the node
    // alone for it. Otherwise Apply could not settle on such a state.
    return state.Extras.empty() || ExtrasOf(node) == state.Extras;
}

bool Matches(const TSimObjBase* node, const TNodeState& state, bool deep)
{
    if (!OwnMatches(node, state))
        return false;
    if (!deep)
        return true;
    // The names are compared before going down, so that items[i] and Children[i] are known to be a
    // pair.
    const std::vector<TSimObjBase*> items = NodeItems(node);
    if (!SameItemNames(state, items))
        return false;
    for (size_t i = 0; i < items.size(); ++i)
        if (!Matches(items[i], state.Children[i], true))
            return false;
    return true;
}

// Removes one item of a list through the list's own bookkeeping.
void RemoveItem(TSimObjBase* node, TSimObjBase* item, size_t index)
{
    // The index is the item's position in NodeItems. Lists that are addressed by kind instead are
    // searched for the item's pointer. A node that is none of these types is left as it is.
    if (auto* intake = dynamic_cast<TIntakePoint*>(node)) {
        // The list lets a deleted point linger in the tree; one that the
        // history takes back was never in the file, so it goes entirely.
        intake->Delete(static_cast<int>(index));
        delete item;
    } else if (auto* collection = dynamic_cast<TSimObjCollection*>(node)) {
        collection->Delete(item);
    } else if (auto* controllers = dynamic_cast<TEngineControllers*>(node)) {
        // The slot is the controller's kind, which need not equal the position, so each kind is
        // asked whether it holds this item.
        for (int i = 0; i < EngineControllerCount; ++i)
            if (controllers->GetItem(static_cast<TEngineController>(i)) == item)
                controllers->Delete(static_cast<TEngineController>(i));
    } else if (auto* monitors = dynamic_cast<TMonitors*>(node)) {
        for (int i = 0; i < MonitorTypeCount; ++i)
            if (monitors->GetItem(static_cast<TMonitorType>(i)) == item)
                monitors->Delete(static_cast<TMonitorType>(i));
    } else if (auto* effects = dynamic_cast<TSpecialEffects*>(node)) {
        effects->DelEffect(static_cast<int>(index));
    }
}

// Brings the list to the recorded items' tokens; the values are set
// afterwards. Items are built anew as the reader does, by their tokens.
// When only the end of the list differs, the items before stay the objects
// they are, so that saving that keeps the file's text still knows them. A
// list that cannot hold an item (an engine type without that controller)
// leaves it out: the next pass tries again.
void ReshapeItems(TSimObjBase* node, const TNodeState& state)
{
    const std::vector<TSimObjBase*> items = NodeItems(node);
    const size_t shorter = std::min(items.size(), state.Children.size());
    // With items A, B, C and recorded names A, B, keep reaches 2 and only C is removed. With
    // recorded names A, B, D it stops at 2 while shorter is 3, so it falls back to 0 and the whole
    // list is built anew.
    size_t keep = 0;
    while (keep < shorter && items[keep]->Name() == state.Children[keep].Name)
        ++keep;
    if (keep < shorter)
        keep = 0;
    // Goes from the end so that the positions of the items still to be removed stay valid.
    for (size_t i = items.size(); i > keep; --i)
        RemoveItem(node, items[i - 1], i - 1);
    for (size_t i = keep; i < state.Children.size(); ++i)
        node->QueryValueByName(state.Children[i].Name);
}

bool ApplyState(TSimObjBase* node, const TNodeState& state, bool deep)
{
    // Only an array can change its number of values. Another node whose count differs is left
    // untouched and reported as incomplete.
    if (static_cast<size_t>(node->ValueCount()) != state.Values.size()) {
        auto* array = dynamic_cast<TSimObjArray*>(node);
        if (!array)
            return false;
        array->GrowTo(static_cast<int>(state.Values.size()), TValueArrays{});
    }
    for (int i = 0; i < node->ValueCount(); ++i)
        SetValueState(*node->GetValue(i), *state.Values[static_cast<size_t>(i)]);
    SetExtras(node, state.Extras);
    if (!deep)
        return true;
    std::vector<TSimObjBase*> items = NodeItems(node);
    if (!SameItemNames(state, items)) {
        ReshapeItems(node, state);
        // Reshaping may have deleted items, so the old pointers must not be used any more.
        items = NodeItems(node);
    }
    bool complete = SameItemNames(state, items);
    // The list may still be shorter or longer than recorded, so only the positions that both have
    // are applied.
    const size_t common = std::min(items.size(), state.Children.size());
    for (size_t i = 0; i < common; ++i)
        complete = ApplyState(items[i], state.Children[i], true) && complete;
    return complete;
}

TSimObjBase* Resolve(TSimObjBase* root, const std::vector<int>& path)
{
    // The path {2, 0} leads to the root's third item and then to that item's first; an empty path
    // is the root itself. An index that no longer exists gives null.
    TSimObjBase* node = root;
    for (int index : path) {
        const std::vector<TSimObjBase*> items = NodeItems(node);
        if (index < 0 || static_cast<size_t>(index) >= items.size())
            return nullptr;
        node = items[static_cast<size_t>(index)];
    }
    return node;
}

// Adds the differences below one node to changes and makes state equal to the node as it goes. A
// different number of values or different item names give one deep change for the whole subtree,
// and the walk stops there. Otherwise a difference in values or extras gives a shallow change, and
// the items are looked at one by one. A node is therefore listed ahead of the nodes below it.
void Diff(TNodeState& state, const TSimObjBase* node, int root, std::vector<int>& path, TTreeChanges& changes)
{
    const std::vector<TSimObjBase*> items = NodeItems(node);
    if (state.Values.size() != static_cast<size_t>(node->ValueCount()) || !SameItemNames(state, items)) {
        TTreeChange change{root, path, true, std::move(state), Capture(node)};
        // The old state has been moved into the change, so the record gets a copy of the new one
        // for the next comparison.
        state = change.After.Clone();
        changes.push_back(std::move(change));
        return;
    }
    // The extras are compared once more because OwnMatches accepts a state that has none.
    if (!OwnMatches(node, state) || ExtrasOf(node) != state.Extras) {
        TTreeChange change{root, path, false, {}, CaptureOwn(node)};
        // Name and children of the record stay in place: the name is copied, and the walk below
        // still needs the children.
        change.Before.Name = state.Name;
        change.Before.Values = std::move(state.Values);
        change.Before.Extras = std::move(state.Extras);
        TNodeState own = change.After.Clone();
        state.Values = std::move(own.Values);
        state.Extras = std::move(own.Extras);
        changes.push_back(std::move(change));
    }
    for (size_t i = 0; i < items.size(); ++i) {
        // One path is shared by the whole walk: each change copies it as it stands, and the pop
        // restores it for the next item.
        path.push_back(static_cast<int>(i));
        Diff(state.Children[i], items[i], root, path, changes);
        path.pop_back();
    }
}

}  // namespace

// ---- TNodeState ----

TNodeState::TNodeState() = default;
TNodeState::~TNodeState() = default;
TNodeState::TNodeState(TNodeState&&) noexcept = default;
TNodeState& TNodeState::operator=(TNodeState&&) noexcept = default;

// Copies the values through CloneValue and the children by recursion, so the copy can be changed
// or moved from without touching this state.
TNodeState TNodeState::Clone() const
{
    TNodeState copy;
    copy.Name = Name;
    for (const auto& value : Values)
        copy.Values.push_back(CloneValue(*value));
    for (const TNodeState& child : Children)
        copy.Children.push_back(child.Clone());
    copy.Extras = Extras;
    return copy;
}

// ---- TTreeState ----

TTreeState::TTreeState(std::vector<TSimObjBase*> roots, bool record) : FRoots(std::move(roots))
{
    if (record)
        Reset();
}

TTreeState::~TTreeState() = default;

void TTreeState::Reset()
{
    FStates.clear();
    // The states stand in the order of the roots; TakeChanges pairs them by index.
    for (const TSimObjBase* root : FRoots)
        FStates.push_back(Capture(root));
}

TTreeChanges TTreeState::TakeChanges()
{
    TTreeChanges changes;
    // Without a record there is nothing to compare with, as after construction with record false.
    // The first call then only makes the record and returns no changes.
    if (FStates.size() != FRoots.size()) {
        Reset();
        return changes;
    }
    std::vector<int> path;
    for (size_t i = 0; i < FRoots.size(); ++i)
        Diff(FStates[i], FRoots[i], static_cast<int>(i), path, changes);
    return changes;
}

// Writes one side of the changes into the live trees. The record is not updated here, so the next
// TakeChanges reports what was applied unless Reset is called first.
void TTreeState::Apply(const TTreeChanges& changes, bool before)
{
    const auto target = [before](const TTreeChange& change) -> const TNodeState& {
        return before ? change.Before : change.After;
    };
    // Nodes are looked up by path each time and not kept, because reshaping a list can replace the
    // objects in it.
    const auto nodeOf = [this](const TTreeChange& change) { return NodeOf(change); };
    for (int pass = 0; pass < ApplyPasses; ++pass) {
        const auto applyOne = [&](const TTreeChange& change) {
            if (TSimObjBase* node = nodeOf(change))
                ApplyState(node, target(change), change.Deep);
        };
        // Going back takes the list in reverse, so what was recorded last is restored first.
        if (before)
            std::for_each(changes.rbegin(), changes.rend(), applyOne);
        else
            std::for_each(changes.begin(), changes.end(), applyOne);
        // Checked after the whole pass, since applying one change can run handlers that disturb
        // another. A path that leads nowhere counts as not settled, and an empty list settles at
        // once.
        const bool settled = std::all_of(changes.begin(), changes.end(), [&](const TTreeChange& change) {
            const TSimObjBase* node = nodeOf(change);
            return node && Matches(node, target(change), change.Deep);
        });
        if (settled)
            return;
    }
    // Reached when the last pass has not settled either; the trees then stay as that pass left
    // them.
    throw Exception("The parameter trees could not be brought back to the recorded state.");
}

// Gives the positions of the values that differ, leaving extras and children aside. With three
// values before and four after, of which the second was edited, the result is {1, 3}: a position
// that only one side has counts as changed.
std::vector<int> ChangedValues(const TTreeChange& change)
{
    std::vector<int> changed;
    const auto& before = change.Before.Values;
    const auto& after = change.After.Values;
    for (size_t i = 0; i < std::max(before.size(), after.size()); ++i)
        if (i >= before.size() || i >= after.size() || !SameValue(*before[i], *after[i]))
            changed.push_back(static_cast<int>(i));
    return changed;
}

bool SameState(const TNodeState& a, const TNodeState& b)
{
    // Stricter than OwnMatches: the names must agree, and empty extras equal only empty extras.
    // The counts are compared first, so that the loops can index both sides.
    if (a.Name != b.Name || a.Extras != b.Extras || a.Values.size() != b.Values.size() ||
        a.Children.size() != b.Children.size())
        return false;
    for (size_t i = 0; i < a.Values.size(); ++i)
        if (!SameValue(*a.Values[i], *b.Values[i]))
            return false;
    for (size_t i = 0; i < a.Children.size(); ++i)
        if (!SameState(a.Children[i], b.Children[i]))
            return false;
    return true;
}

TSimObjBase* TTreeState::NodeOf(const TTreeChange& change) const
{
    // An index outside the roots gives null, like a path that cannot be followed.
    if (change.Root < 0 || static_cast<size_t>(change.Root) >= FRoots.size())
        return nullptr;
    return Resolve(FRoots[static_cast<size_t>(change.Root)], change.Path);
}

std::vector<TSimObjBase*> NodeItems(const TSimObjBase* node)
{
    std::vector<TSimObjBase*> items;
    // An intake point's items come from its own list, not from its children. The pointers are not
    // owned and hold only until the list is changed.
    if (const auto* intake = dynamic_cast<const TIntakePoint*>(node)) {
        for (int i = 0; i < intake->Count(); ++i)
            items.push_back(intake->GetItem(i));
        return items;
    }
    for (int i = 0; i < node->ChildCount(); ++i)
        items.push_back(node->GetChild(i));
    return items;
}
