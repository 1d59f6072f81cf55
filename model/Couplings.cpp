/*
 * Builds the blocks for a wagon's couplings and buffers from static parameter tables and writes
 * them back from the same catalogues. The spring type runs through everything: it indexes the id
 * offsets and the spring's own id list. The base class creates the spring first, then the derived
 * constructor builds its table and attaches that spring to the Spring row, so the base must not
 * touch the catalogue's rows in its constructor.
 */
#include "model/Couplings.h"

#include "model/CatalogueSlots.h"
#include "model/OrtsParams.h"
#include "support/Strings.h"
#include "support/Units.h"

namespace {

// Indexed by spring type, so its order must match the enum and the rows of SpringIds. The spring
// block's id 243, for example, becomes 243, 10243 or 2243.
const int CouplingOffsets[3] = {0, 10000, 2000};

// The rows carry no sim id because the ids do not differ by one fixed offset per type: Stiffness
// goes from 232 to 2004, but Damping from 233 to 2002. SpringIds supplies them by column, so a row
// added or moved here needs the same change in each of its three lists.
const TCatalogueRow SpringTable[] = {
    {.token = "Stiffness", .type = vttDouble, .count = 2, .family = cbSurfaceTension, .unit = suNewtonPerMeters,
     .save = smAlways},
    {.token = "Damping", .type = vttDouble, .count = 2, .family = cbFriction, .unit = fuFriction, .save = smAlways},
    {.token = "Break", .type = vttDouble, .count = 2, .family = cbForce, .unit = fuNewton, .save = smAlways},
    {.token = "r0", .type = vttDouble, .count = 2, .family = cbDistance, .unit = duMeters, .save = smAlways},
};

// Sim ids of SpringTable by spring type; the buffers' Break has none.
const int SpringIds[3][std::size(SpringTable)] = {
    {232, 233, 315, 264},
    {10232, 10233, 10315, 10264},
    {2004, 2002, 0, 2003},
};

// Shared by the slot rows and the TSpring constructor, which keeps the row and the node it stands
// for on the same id.
const int SpringId = 243;

const char* const CouplingTypeNames[] = {"Bar", "Automatic", "Chain"};

// Sim ids of the first coupling; the second adds 10000.
const TCatalogueRow CouplingTable[] = {
    {.token = "Type", .simId = 1196, .type = vttEnum, .names = CouplingTypeNames},
    {.token = "Spring", .simId = SpringId, .flags = cfSlot | cfBlock},
    {.token = "CouplingUniqueType", .simId = 250, .type = vttString},
    {.token = "CouplingHasRigidConnection", .simId = 249, .type = vttBool},
    {.token = "Velocity", .simId = 137, .type = vttDouble, .family = cbVelocity, .unit = suMeterPerSec,
     .save = smAlways},
};

// The buffers' own ids; the spring gets 243 + 2000.
const TCatalogueRow BuffersTable[] = {
    {.token = "Spring", .simId = SpringId + 2000, .flags = cfSlot | cfBlock},
    {.token = "Centre", .simId = 2005, .type = vttDouble, .family = cbDistance, .unit = duMeters, .save = smAlways},
    {.token = "Radius", .simId = 2006, .type = vttDouble, .family = cbDistance, .unit = duMeters, .save = smAlways},
    {.token = "Angle", .simId = 2007, .type = vttDouble, .family = cbAngle, .unit = auDegrees, .save = smAlways},
};

}  // namespace

// The type is used as an index without a range check, so it must be one of the three spring types.
int CouplingIdOffset(TSpringType type) { return CouplingOffsets[type]; }

std::span<const TCatalogueRow> CouplingRows() { return CouplingTable; }
std::span<const TCatalogueRow> BuffersRows() { return BuffersTable; }
std::span<const TCatalogueRow> SpringRows() { return SpringTable; }
std::span<const int> SpringSimIds(TSpringType type) { return SpringIds[type]; }

// ---- TSpring ----

TSpring::TSpring(TSimObjBase* parent, TSpringType type)
    : TSimObj(parent, "Spring", SpringId + CouplingOffsets[type], false, vttNone, 0, 0, smNever), FType(type)
{
    FParams.Build(this, SpringTable, {.simIds = SpringIds[type]});
}

void TSpring::DoSave(TCfgFile* file, int indent) const
{
    FParams.Save(file, indent);
    SaveOrtsParams(this, file, indent);
}

// ---- TCouplingBase ----

TCouplingBase::TCouplingBase(TSimObjBase* parent, std::string_view token, int simId, TSpringType type)
    : TSimObj(parent, token, simId, false, vttNone, 0, 0, smNever), FSpring(new TSpring(this, type))
{
}

void TCouplingBase::DoSave(TCfgFile* file, int indent) const { FParams.Save(file, indent); }

// ---- TCoupling ----

TCoupling::TCoupling(TSimObjBase* parent, TSpringType type) : TCouplingBase(parent, "Coupling", 244, type)
{
    // The spring exists already; the table only fixes its place in the written order.
    FParams.Build(this, CouplingTable, {.simIdOffset = CouplingOffsets[type]});
    // Has to follow Build, which brings in the Spring row that this call fills with the node made
    // by the base constructor.
    FParams.Attach("Spring", FSpring);
}

TSimObjBase* TCoupling::QueryValueByName(std::string_view name)
{
    // Found once: the reader asks the coupling about each of its tokens.
    if (!FRigidConnection)
        FRigidConnection = FParams.Find("CouplingHasRigidConnection");
    // Used without a null check: the look-up relies on CouplingTable keeping a row with exactly
    // this token.
    TSimObjBase* rigid = FRigidConnection;
    if (rigid->HasName(name)) {
        const bool flag = true;
        // Meeting the token already stores true, before any value after it is handled.
        rigid->GetValue(0)->ChangeValue(&flag, true, 0, 0);
        return rigid;
    }
    return TCouplingBase::QueryValueByName(name);
}

// ---- TBuffers ----

TBuffers::TBuffers(TSimObjBase* parent) : TCouplingBase(parent, "Buffers", 251, sptBuffers)
{
    // No id offset is passed, since BuffersTable already holds final ids such as 2243 for the
    // spring.
    FParams.Build(this, BuffersTable);
    FParams.Attach("Spring", FSpring);
}
