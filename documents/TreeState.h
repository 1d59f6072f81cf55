// The recorded state of a vehicle's parameter trees, from which the editor
// learns what one user action changed and restores the trees before or after
// it: per node its values (assigned state, content, unit), the settings it
// keeps outside its values (a light's name, the wagon's author lines), and
// for lists of items (lights, light states, notches, intake points,
// controllers, devices, effects) the items themselves.
#pragma once

#include "corvane1_export.h"

#include <memory>
#include <string>
#include <vector>

class TSimObjBase;
class TSimValue;

// One node and, when recorded deeply, everything below it.
struct CORVANE1_EXPORT TNodeState {
    TNodeState();
    ~TNodeState();
    TNodeState(TNodeState&&) noexcept;
    TNodeState& operator=(TNodeState&&) noexcept;
    TNodeState Clone() const;

    std::string Name;
    std::vector<std::unique_ptr<TSimValue>> Values;
    std::vector<TNodeState> Children;
    // The settings outside the values; empty for most nodes.
    std::vector<std::string> Extras;
};

// What changed at one node: its own values and settings, or (Deep) the node
// with all its items, because items were added, removed or reordered.
struct CORVANE1_EXPORT TTreeChange {
    int Root = 0;           // index into the roots
    std::vector<int> Path;  // item indexes from the root down
    bool Deep = false;
    TNodeState Before;
    TNodeState After;
};
using TTreeChanges = std::vector<TTreeChange>;

class CORVANE1_EXPORT TTreeState {
public:
    // Records the trees below the roots (not owned; they outlive the state).
    // Without `record` nothing is recorded until Reset: for an owner that
    // resets anyway before it first asks for changes, as a window does once
    // its document is read.
    explicit TTreeState(std::vector<TSimObjBase*> roots, bool record = true);
    ~TTreeState();

    // The changes between the recorded state and the trees, in tree order;
    // the trees' state becomes the recorded one. Before anything was recorded
    // there are none, and the trees are recorded now.
    TTreeChanges TakeChanges();
    // Records the trees as they are now.
    void Reset();

    // Brings the trees back to the changes' Before states (undo) or on to
    // their After states, the last change first when going back. Setting
    // a value runs its change handler, which may rearrange other nodes (an
    // engine type drops the controllers it has no use for), so the changes
    // are applied until the trees hold them. Throws when they cannot be
    // restored. The recorded state is not touched: call TakeChanges or Reset.
    void Apply(const TTreeChanges& changes, bool before);
    // The node a change was recorded at, as the trees stand now; none when gone.
    TSimObjBase* NodeOf(const TTreeChange& change) const;

private:
    std::vector<TSimObjBase*> FRoots;
    std::vector<TNodeState> FStates;
};

// The indexes of the node's own values that differ before and after a change.
CORVANE1_EXPORT std::vector<int> ChangedValues(const TTreeChange& change);

// True when the two states hold the same values, settings and items.
CORVANE1_EXPORT bool SameState(const TNodeState& a, const TNodeState& b);

// The items of a node as the file lists them; intake points keep deleted
// items in the tree, so their list is not the node's children.
CORVANE1_EXPORT std::vector<TSimObjBase*> NodeItems(const TSimObjBase* node);
