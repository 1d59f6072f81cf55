// The buffers page of the vehicle editor window: the buffer spring and the
// buffers' centre, radius and angle.
#include "editor/engview/FrmEngView.h"

namespace {

// clang-format off
const TPageRow BuffersRows[] = {
    {"Pero", "Tuhost:", rkMeasured, "EdBufferStiffness1", 2004, "WagonDoubleValChanged", 0,
     {.ColumnTitle = "Malé zatížení"}},
    {"Pero", "Tuhost:", rkMeasured, "EdBufferStiffness2", MakePackedID(2004, 1), "WagonDoubleValChanged", 0,
     {.SameRow = true, .ColumnTitle = "Maximální zatížení"}},
    {"Pero", "Tlumení:", rkMeasured, "EdBufferDamping1", 2002, "WagonDoubleValChanged"},
    {"Pero", "Tlumení:", rkMeasured, "EdBufferDamping2", MakePackedID(2002, 1), "WagonDoubleValChanged", 0,
     {.SameRow = true}},
    {"Pero", "Délka v klidu:", rkMeasured, "EdBufferR01", 2003, "WagonDoubleValChanged"},
    {"Pero", "Délka v klidu:", rkMeasured, "EdBufferR02", MakePackedID(2003, 1), "WagonDoubleValChanged", 0,
     {.SameRow = true}},
    {nullptr, "Střed:", rkMeasured, "EdBufferCentre", 2005, "WagonDoubleValChanged"},
    {nullptr, "Rádius:", rkMeasured, "EdBufferRadius", 2006, "WagonDoubleValChanged"},
    {nullptr, "Úhel:", rkMeasured, "EdBufferAngle", 2007, "WagonDoubleValChanged"},
};
// clang-format on

}  // namespace

void TFrmEngView::BuildBuffersPage() { BuildPage(piBuffers, BuffersRows); }
