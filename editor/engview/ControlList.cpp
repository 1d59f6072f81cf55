/*
 * Keeps controls in a singly linked chain, ascending by LOINT of their ids, so that Find() can
 * stop at the first id not below the one sought.
 */
#include "editor/engview/ControlList.h"

TControlList::~TControlList() { Clear(); }

void TControlList::Insert(QWidget* control, TPackedID id)
{
    const int simId = LOINT(id);
    // Pointing at the owning link makes insertion at the head no special case. An equal id goes
    // before the existing one, so Find() returns the newest.
    std::unique_ptr<TNode>* link = &FFirst;
    while (*link && LOINT((*link)->ID) < simId)
        link = &(*link)->Next;
    auto node = std::make_unique<TNode>();
    node->Control = control;
    node->ID = id;
    node->Next = std::move(*link);
    *link = std::move(node);
}

QWidget* TControlList::Find(int simId) const
{
    const TNode* node = FFirst.get();
    while (node && LOINT(node->ID) < simId)
        node = node->Next.get();
    return node && LOINT(node->ID) == simId ? node->Control : nullptr;
}

void TControlList::Clear()
{
    // Unlinked one by one: a long chain must not be freed recursively.
    while (FFirst)
        FFirst = std::move(FFirst->Next);
}
