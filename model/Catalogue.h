// Parameter catalogues: the long lists of parameters of the vehicle sections
// are constant tables of rows, from which the nodes are built below their
// section and written back in the order of the table.
#pragma once

#include "corvane1_export.h"
#include "model/SimObj.h"

#include <functional>
#include <span>
#include <string_view>
#include <vector>

class TCfgFile;
struct TRowIndex;

enum TCatalogueFlag : unsigned {
    cfBlock = 0x01,       // block form: "Token (", the value one level deeper, ")"
    cfBlankAfter = 0x02,  // an empty line follows when the object was written
    cfSlot = 0x04,        // a sub-object that the owner creates and attaches
    cfEmptyLine = 0x08,   // no object: an empty line at this place of the written order
    cfNotWritten = 0x10,  // read, never written
    // Written only for the engine types marked; no mark means for all.
    cfSteam = 0x100,
    cfDiesel = 0x200,
    cfElectric = 0x400,
};

constexpr unsigned cfEngineTypes = cfSteam | cfDiesel | cfElectric;
constexpr unsigned EngineTypeFlag(TEngineType type) { return 0x100u << static_cast<unsigned>(type); }

// One value of a parameter whose values differ in type or unit.
struct TValueSpec {
    TSimValType type = vttNone;
    TConvFamily family = 0;
    TConvType unit = 0;
    TSaveMeasure save = smNever;
    std::span<const char* const> names = {};  // enumeration and set members, member 0 first
    TAliasNames aliases = {};
};

// One parameter as the catalogue tables give it. The token and the name lists
// must have static storage (the row and its node keep views of them).
struct TCatalogueRow {
    const char* token;
    int simId = 0;
    TSimValType type = vttNone;
    int count = 1;  // number of values (a compound value counts as one node value)
    TConvFamily family = 0;
    TConvType unit = 0;
    TSaveMeasure save = smNever;
    std::span<const char* const> names = {};  // enumeration and set members, member 0 first
    unsigned flags = 0;                       // TCatalogueFlag
    TAliasNames aliases = {};
    TSimValObjClass objClass = nullptr;       // the class of a vttObject value
    std::span<const TValueSpec> values = {};  // when not empty: one valueSpec per value
    char separator = ' ';
};

struct TCatalogueOptions {
    int simIdOffset = 0;           // added to every sim id but 0 (the second coupling: 10000)
    std::span<const int> simIds = {};  // when not empty: the sim id of row i, instead of the row's own
};

struct TCatalogueEntry {
    const TCatalogueRow* row = nullptr;
    TSimObjBase* node = nullptr;  // none for empty lines and slots not attached yet
    int simId = 0;
    uint32_t rank = 0;  // the node's place among its parent's children
};

using TCatalogueEntries = std::vector<TCatalogueEntry, treememory::Allocator<TCatalogueEntry>>;

struct TCatalogueSaveOptions {
    // When 0 or more: rows marked for other engine types are left out.
    int engineType = -1;
    // A further condition per entry (for example "Name only for wagons that are no engines").
    std::function<bool(const TCatalogueEntry&)> include = {};
    // Writes a slot instead of its node's standard save.
    std::function<void(const TCatalogueEntry&, TCfgFile* file, int indent)> saveSlot = {};
};

// A value made from its description.
CORVANE1_EXPORT std::unique_ptr<TSimValue> NewCatalogueValue(const TValueSpec& valueSpec);
// Appends one value per valueSpec to the node.
CORVANE1_EXPORT void AddCatalogueValues(TSimObjBase* node, std::span<const TValueSpec> valueSpecs);
// The node for one row below parent: TSimObj for one value or a compound
// value, TSimObjArray for several values. Slots and empty lines give none.
CORVANE1_EXPORT TSimObjBase* BuildCatalogueNode(TSimObjBase* parent, const TCatalogueRow& row, int simId);

// The nodes built from one or more tables, in the order of the rows. The
// tree owns the nodes; the catalogue only points at them.
//
// A file sets fewer than half of the parameters its sections could hold, and
// a document that is only checked never asks about the rest; so a parameter
// row's node is built when something first asks for it: by its token or id
// here, by name from the parent (QueryValueByName), or through any walk of
// the parent's children, which builds all the rows still waiting. A node
// built late takes the place among its parent's children that it would have
// had when built at once, and is the same unset node: no user of the tree
// can tell the difference. Slots and empty lines are never left for later.
// A catalogue with rows still waiting must live as long as their parent or
// be destroyed first (the sub-objects own theirs, as members).
class CORVANE1_EXPORT TCatalogue {
public:
    TCatalogue() = default;
    ~TCatalogue();
    TCatalogue(const TCatalogue&) = delete;
    TCatalogue& operator=(const TCatalogue&) = delete;

    // Appends the rows' entries; their nodes go below parent.
    void Build(TSimObjBase* parent, std::span<const TCatalogueRow> rows, const TCatalogueOptions& options = {});
    // Room for that many more entries, for a table built a row at a time.
    void Reserve(size_t more) { FEntries.reserve(FEntries.size() + more); }
    // Fills the first empty slot of that token; raises when there is none.
    void Attach(std::string_view token, TSimObjBase* node);
    // Fills the slot of the last row built, for a table built up to each of
    // its slots in turn; raises when that row is no empty slot.
    void AttachLast(TSimObjBase* node);

    int Count() const { return static_cast<int>(FEntries.size()); }
    // With every node built.
    const TCatalogueEntry& Entry(int index) const;
    const TCatalogueEntries& Entries() const;

    // The first node of that token (without regard to ASCII case), or none.
    TSimObjBase* Find(std::string_view token) const;
    TSimObjBase* FindById(int simId) const;
    // Value index of the node of that token, or none.
    TSimValue* Value(std::string_view token, int index = 0) const;
    template <class T>
    T* Get(std::string_view token) const { return dynamic_cast<T*>(Find(token)); }

    // Writes the entries in order at indent, each through its node's save
    // (a row not built yet writes nothing, as its unset node would).
    void Save(TCfgFile* file, int indent, const TCatalogueSaveOptions& options = {}) const;

private:
    friend class TSimObjBase;

    // The tables the entries come from, for finding a row by name.
    struct TSegment {
        std::span<const TCatalogueRow> rows;
        const TRowIndex* index;  // none until a name is first looked up
        size_t first;            // the entry of the table's row 0
    };

    static bool IsWaiting(const TCatalogueEntry& entry)
    {
        return !entry.node && !(entry.row->flags & (cfSlot | cfEmptyLine));
    }
    // Builds the entry's node at its reserved place below the parent.
    void BuildEntry(TCatalogueEntry& entry) const;
    void BuildAll() const;
    // Builds the waiting rows of every catalogue of the parent that answer to name.
    static void BuildNamed(const TSimObjBase* parent, std::string_view name);
    void Unlink() const;

    mutable TCatalogueEntries FEntries;
    mutable std::vector<TSegment, treememory::Allocator<TSegment>> FSegments;
    TSimObjBase* FParent = nullptr;  // of the rows left for later
    mutable size_t FWaiting = 0;
    mutable TCatalogue* FNextPending = nullptr;  // the next catalogue of the same parent with rows waiting
};
