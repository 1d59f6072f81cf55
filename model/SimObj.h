// The tree of parameter nodes that mirrors a vehicle file: each node has its
// token name, a sim id by which the editor addresses its values, its values
// and its child nodes. A node registers with its parent when constructed and
// the parent owns it from then on.
#pragma once

#include "corvane1_export.h"
#include "model/SimTypes.h"
#include "model/SimValue.h"
#include "model/TreeMemory.h"

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class TCatalogue;
class TCfgFile;

// The values of a node. Nearly every node has exactly one, which is kept in
// place: a list of its own would be one more allocation per node. A node with
// one value keeps it as a member of its own and lists it first, unowned.
class CORVANE1_EXPORT TValueList {
public:
    TValueList() = default;
    ~TValueList()
    {
        if (FFirstOwned)
            delete FFirst;
    }
    TValueList(const TValueList&) = delete;
    TValueList& operator=(const TValueList&) = delete;

    size_t size() const { return FCount; }
    bool empty() const { return FCount == 0; }
    TSimValue* operator[](size_t i) const { return i == 0 ? FFirst : FMore[i - 1].get(); }
    TSimValue* back() const { return (*this)[FCount - 1]; }
    void push_back(std::unique_ptr<TSimValue> value)
    {
        if (FCount == 0) {
            FFirst = value.release();
            FFirstOwned = true;
        } else
            FMore.push_back(std::move(value));
        ++FCount;
    }
    // The node's own value, first in an empty list; the node frees it.
    void push_member(TSimValue* value)
    {
        FFirst = value;
        FFirstOwned = false;
        FCount = 1;
    }
    // Cuts the list to count values or fills it up with empty ones.
    void resize(size_t count)
    {
        if (count == 0) {
            if (FFirstOwned)
                delete FFirst;
            FFirst = nullptr;
            FFirstOwned = false;
        }
        FMore.resize(count > 0 ? count - 1 : 0);
        FCount = count;
    }
    void reserve(size_t count)
    {
        if (count > 1)
            FMore.reserve(count - 1);
    }
    void clear()
    {
        if (FFirstOwned)
            delete FFirst;
        FFirst = nullptr;
        FFirstOwned = false;
        FMore.clear();
        FCount = 0;
    }

private:
    TSimValue* FFirst = nullptr;
    bool FFirstOwned = false;
    std::vector<std::unique_ptr<TSimValue>, treememory::Allocator<std::unique_ptr<TSimValue>>> FMore;
    size_t FCount = 0;
};

// What kind of node this is, for the reader, which would otherwise ask the
// type system about every block it reads.
enum TNodeKind : uint8_t {
    nkCollection = 0x01,  // a TSimObjCollection
    nkLight = 0x02,       // a TLight
    nkLights = 0x04,      // a TLights
    nkOrtsParam = 0x08,   // a TOrtsParam
    nkEngineControl = 0x10,  // a TEngineControl
    nkIntakePoint = 0x20,    // a TIntakePoint
    nkLightState = 0x40,     // a TLightState
};

class CORVANE1_EXPORT TSimObjBase {
public:
    // Called when a file gives a value at an index the node has no value for;
    // setting handled asks the reader to try the index again.
    using TErrorEvent = std::function<void(int index, bool& handled, std::string& message)>;

    TSimObjBase(TSimObjBase* parent, std::string_view name, int simId, bool isInline);
    virtual ~TSimObjBase();

    TSimObjBase(const TSimObjBase&) = delete;
    TSimObjBase& operator=(const TSimObjBase&) = delete;

    // Nodes come from the tree memory, which every subclass shares.
    static void* operator new(std::size_t size) { return treememory::Allocate(size); }
    static void operator delete(void* block, std::size_t size) noexcept { treememory::Release(block, size); }

    virtual void DoSave(TCfgFile* file, int indent) const;
    // A value for an index outside the list; none here.
    virtual TSimValue* SecondChance(int index);
    virtual void Assign(const TSimObjBase* source);
    virtual bool ChangeValue(TPackedID id, const void* newValue, bool assigned, TConvType unit);
    virtual bool IsUsed() const = 0;
    virtual TSimValue* QueryValue(TPackedID id);
    virtual TSimObjBase* QueryValueByName(std::string_view name);
    virtual bool IsValidIndex(int index) const;
    // Whether writing the whole node writes this child of it when used. A
    // save that keeps the file's text asks before it adds a child the file
    // lacks, so that it adds nothing a rewrite would leave out.
    virtual bool WritesChild(const TSimObjBase* child) const;
    // Writes the node when it is used or always saves.
    virtual void Save(TCfgFile* file, int indent, bool blankLineAfter) const;

    TSimObjBase* GetParent() const { return FParent; }
    void SetParent(TSimObjBase* parent);
    void InsertChild(TSimObjBase* node);
    // Room for that many more children, for an owner that builds them from a table.
    void ReserveChildren(size_t more) { FChildren.reserve(FChildren.size() + more); }
    void RemoveChild(TSimObjBase* node);
    // The children, every catalogue row among them: asking for them builds
    // the rows that were left for later (see TCatalogue).
    TSimObjBase* GetChild(int index) const;
    int ChildCount() const
    {
        if (FPending)
            BuildPending();
        return static_cast<int>(FChildren.size());
    }
    int IndexOfChild(const TSimObjBase* node) const;
    // The children built so far, for a walk that looks only for nodes no
    // catalogue row stands for, or for what a file set: a row not built yet
    // is an unset parameter, which is unused and writes nothing.
    std::span<TSimObjBase* const> BuiltChildren() const { return FChildren; }

    // The token: the prefix (the node's own, else its parent's) and the name.
    std::string GetName() const;
    // Whether the token is this text, letters in any case; builds no string,
    // because the reader asks this of every node for every token it reads.
    bool HasName(std::string_view name) const;
    // "Root | Section | Token" from the root down, empty names left out.
    std::string GetNamePath() const;
    std::string_view Name() const { return FName; }
    void SetName(const std::string& name)
    {
        FOwnName = name;
        FName = FOwnName;
    }
    // A token of static storage, as the catalogue tables hold them: kept as a
    // view, where SetName copies (every parameter node would copy its token otherwise).
    void SetTableName(const char* token)
    {
        FOwnName.clear();
        FName = token;
    }
    const std::string& Prefix() const { return FPrefix; }
    void SetPrefix(const std::string& prefix) { FPrefix = prefix; }
    int SimId() const { return FSimId; }
    void SetSimId(int simId) { FSimId = simId; }
    bool Inline() const { return FInline; }
    void SetInline(bool isInline) { FInline = isInline; }
    char Separator() const { return FSeparator; }
    void SetSeparator(char separator) { FSeparator = separator; }
    bool AlwaysSave() const { return FAlwaysSave; }
    void SetAlwaysSave(bool always) { FAlwaysSave = always; }
    bool IsKind(TNodeKind kind) const { return (FKinds & kind) != 0; }
    const TErrorEvent& OnError() const;
    void SetOnError(TErrorEvent handler);

    int ValueCount() const { return static_cast<int>(FValues.size()); }
    // The value at index, or none out of range.
    TSimValue* GetValue(int index) const;
    // The value that answers for index: the compound first value for all its
    // components, else the value at index, else SecondChance.
    TSimValue* GetItemValue(int index);
    TSimValue* AddValue(std::unique_ptr<TSimValue> value);
    void ClearValues();
    // Clears the assigned flag of every value here and below.
    void Unused();

protected:
    void AddKind(TNodeKind kind) { FKinds = static_cast<uint8_t>(FKinds | kind); }
    // The value of a node that has no values yet, which the node itself holds.
    void AddMemberValue(TSimValue* value) { FValues.push_member(value); }

    TValueList FValues;

private:
    friend class TCatalogue;

    // Builds every catalogue row still waiting below this node.
    void BuildPending() const;
    // A place among the children for a node built later, kept by a catalogue
    // row so that the node takes the place it would have had when built at once.
    uint32_t ReserveRank() { return FNextRank++; }
    // Makes the parentless node a child at the place of its rank.
    void AdoptRanked(TSimObjBase* node, uint32_t rank) const;

    // Owned; in the order of their ranks, which is the order of building,
    // rows built later at the place reserved for them.
    mutable std::vector<TSimObjBase*, treememory::Allocator<TSimObjBase*>> FChildren;
    // The first catalogue whose rows below this node are not all built yet;
    // the catalogues of one parent are chained.
    mutable TCatalogue* FPending = nullptr;
    uint32_t FRank = 0;
    uint32_t FNextRank = 0;
    char FSeparator = ' ';
    // The token: a view of FOwnName or of a table's token.
    std::string_view FName;
    std::string FOwnName;
    bool FInline;
    TSimObjBase* FParent = nullptr;
    std::string FPrefix;
    int FSimId;
    // Few nodes have one: kept out of the node, which every parameter is.
    std::unique_ptr<TErrorEvent> FOnError;
    bool FAlwaysSave = false;
    uint8_t FKinds = 0;
};

// A node with exactly one value.
class CORVANE1_EXPORT TSimObj : public TSimObjBase {
public:
    TSimObj(TSimObjBase* parent, std::string_view name, int simId, bool isInline, TSimValType type,
            TConvFamily family, TConvType defaultUnit, TSaveMeasure rule);
    // An inline enumeration (vttEnum) or set (vttSet) over the names.
    TSimObj(TSimObjBase* parent, std::string_view name, int simId, TSimValType type, TNames names);
    // A compound value of the class.
    TSimObj(TSimObjBase* parent, std::string_view name, TSimValObjClass cls, int simId, bool isInline,
            TConvFamily family, TConvType defaultUnit, TSaveMeasure rule);

    bool IsUsed() const override;
    // The node's value.
    TSimValue* Value() const { return GetValue(0); }

private:
    // Made with the node rather than on its own: every parameter has one.
    TSimValue FOwnValue;
};

// Per-value settings for building a list of values; an array shorter than the
// list contributes its first element, an empty one vttNone / 0 / smNever.
struct TValueArrays {
    std::span<const TSimValType> types = {};
    std::span<const TConvFamily> families = {};
    std::span<const TConvType> units = {};
    std::span<const TSaveMeasure> rules = {};
};

// A node with a list of values.
class CORVANE1_EXPORT TSimObjArray : public TSimObjBase {
public:
    TSimObjArray(TSimObjBase* parent, std::string_view name, int simId, bool isInline, int count,
                 const TValueArrays& arrays, char separator = ' ');
    // count enumerations over the same names.
    TSimObjArray(TSimObjBase* parent, std::string_view name, int simId, int count, TNames names,
                 bool isInline, char separator = ' ');

    bool IsUsed() const override;
    TSimValue* QueryValue(TPackedID id) override;
    bool IsValidIndex(int index) const override;

    int GetNumValues() const { return ValueCount(); }
    // Cuts the list to count values or appends new ones made from the arrays.
    void GrowTo(int count, const TValueArrays& arrays);
};

// A list whose first value (vttInt) is the number of following values.
class CORVANE1_EXPORT TSimObjArrayEx : public TSimObjArray {
public:
    TSimObjArrayEx(TSimObjBase* parent, std::string_view name, int simId, TSimValType itemType);

    // An id with sim id 0 addresses this list by value index alone; the new
    // value is a double. Changing the count resizes the list to match.
    bool ChangeValue(TPackedID id, const void* newValue, bool assigned, TConvType unit) override;

    TSimValType ItemType() const { return FItemType; }

private:
    TSimValType FItemType;
};

// A node whose value is the expected number of items and whose children are
// the items. Each concrete collection decides in QueryValueByName how an
// item token creates a new item.
class CORVANE1_EXPORT TSimObjCollection : public TSimObj {
public:
    TSimObjCollection(TSimObjBase* parent, std::string_view name, int simId, std::string_view itemName);

    // The source must be a collection (std::bad_cast otherwise).
    void Assign(const TSimObjBase* source) override;
    void Save(TCfgFile* file, int indent, bool blankLineAfter) const override;
    TSimObjBase* QueryValueByName(std::string_view name) override = 0;

    int GetCount() const { return ChildCount(); }
    // The count read from the file (0 when unassigned).
    int GetExpectedCount() const;
    // Removes the item from the tree and destroys it; none or an invalid index does nothing.
    void Delete(TSimObjBase* node);
    void Delete(int index);

    const std::string& ItemName() const { return FItemName; }

private:
    std::string FItemName;
};
