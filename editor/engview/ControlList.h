// The index from sim id to control of an editor window: a singly linked list
// ordered by sim id, the newest of equal ids first. It does not own the controls.
#pragma once

#include "corvaneeditor_export.h"
#include "model/SimTypes.h"

#include <memory>

class QWidget;

class CORVANEEDITOR_EXPORT TControlList {
public:
    struct TNode {
        std::unique_ptr<TNode> Next;
        QWidget* Control;
        TPackedID ID;
    };

    TControlList() = default;
    ~TControlList();
    TControlList(const TControlList&) = delete;
    TControlList& operator=(const TControlList&) = delete;

    // Goes in front of the first node whose sim id is equal or greater.
    void Insert(QWidget* control, TPackedID id);
    // The control of the first node with that sim id, or none.
    QWidget* Find(int simId) const;
    void Clear();
    bool Empty() const { return !FFirst; }

    class TIterator {
    public:
        explicit TIterator(const TNode* node) : FNode(node) {}
        const TNode& operator*() const { return *FNode; }
        const TNode* operator->() const { return FNode; }
        TIterator& operator++()
        {
            FNode = FNode->Next.get();
            return *this;
        }
        bool operator==(const TIterator& other) const { return FNode == other.FNode; }

    private:
        const TNode* FNode;
    };
    TIterator begin() const { return TIterator(FFirst.get()); }
    TIterator end() const { return TIterator(nullptr); }

private:
    std::unique_ptr<TNode> FFirst;
};
