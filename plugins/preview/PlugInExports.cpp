// The three functions by which the editor's plug-in manager binds the plug-in.
#include "plugins/preview/PlugIn.h"

#define PREVIEW_EXPORT extern "C" __attribute__((visibility("default")))

PREVIEW_EXPORT TPlugInFlags RegisterPlugIn(TPlugInRecord* record) { return RegisterPreviewPlugIn(record); }

PREVIEW_EXPORT void NotifyPlugIn(TPlugInFlags flags, TDocument* document, int value)
{
    NotifyPreviewPlugIn(flags, document, value);
}

PREVIEW_EXPORT void UnregisterPlugIn() { UnregisterPreviewPlugIn(); }
