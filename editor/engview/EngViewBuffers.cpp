// The buffers page of the vehicle editor window: the buffer spring and the
// buffers' centre, radius and angle.
#include "editor/engview/FrmEngView.h"

namespace {

// clang-format off
const TPageRow BuffersRows[] = {
    {QT_TRANSLATE_NOOP("TPageRow", "Pero"), QT_TRANSLATE_NOOP("TPageRow", "Tuhost:"), rkMeasured, "EdBufferStiffness1", 2004, "WagonDoubleValChanged", 0,
     {.ColumnTitle = QT_TRANSLATE_NOOP("TPageRow", "Malé zatížení")}},
    {QT_TRANSLATE_NOOP("TPageRow", "Pero"), QT_TRANSLATE_NOOP("TPageRow", "Tuhost:"), rkMeasured, "EdBufferStiffness2", MakePackedID(2004, 1), "WagonDoubleValChanged", 0,
     {.SameRow = true, .ColumnTitle = QT_TRANSLATE_NOOP("TPageRow", "Maximální zatížení")}},
    {QT_TRANSLATE_NOOP("TPageRow", "Pero"), QT_TRANSLATE_NOOP("TPageRow", "Tlumení:"), rkMeasured, "EdBufferDamping1", 2002, "WagonDoubleValChanged"},
    {QT_TRANSLATE_NOOP("TPageRow", "Pero"), QT_TRANSLATE_NOOP("TPageRow", "Tlumení:"), rkMeasured, "EdBufferDamping2", MakePackedID(2002, 1), "WagonDoubleValChanged", 0,
     {.SameRow = true}},
    {QT_TRANSLATE_NOOP("TPageRow", "Pero"), QT_TRANSLATE_NOOP("TPageRow", "Délka v klidu:"), rkMeasured, "EdBufferR01", 2003, "WagonDoubleValChanged"},
    {QT_TRANSLATE_NOOP("TPageRow", "Pero"), QT_TRANSLATE_NOOP("TPageRow", "Délka v klidu:"), rkMeasured, "EdBufferR02", MakePackedID(2003, 1), "WagonDoubleValChanged", 0,
     {.SameRow = true}},
    {nullptr, QT_TRANSLATE_NOOP("TPageRow", "Střed:"), rkMeasured, "EdBufferCentre", 2005, "WagonDoubleValChanged"},
    {nullptr, QT_TRANSLATE_NOOP("TPageRow", "Rádius:"), rkMeasured, "EdBufferRadius", 2006, "WagonDoubleValChanged"},
    {nullptr, QT_TRANSLATE_NOOP("TPageRow", "Úhel:"), rkMeasured, "EdBufferAngle", 2007, "WagonDoubleValChanged"},
};
// clang-format on

}  // namespace

// Hands the row table to BuildPage and needs no handler of its own, as each row names
// WagonDoubleValChanged. The three spring quantities come in pairs: the first edit has the plain
// id, its partner MakePackedID(id, 1) and SameRow, so 2004 and MakePackedID(2004, 1) stand side by
// side as the stiffness at small and at maximum load. The column titles sit on the first pair and
// head the pairs below it. Keep a pair's rows adjacent, with the SameRow one second. Centre,
// radius and angle are single values outside the spring group.
void TFrmEngView::BuildBuffersPage() { BuildPage(piBuffers, BuffersRows); }
