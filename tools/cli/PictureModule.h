// The picture module of the texture commands, loaded on first use.
#pragma once

#include "tools/cli/pictures/Pictures.h"

namespace cli {

struct TPictureModule {
    TBitmapToPngProc BitmapToPng = nullptr;
    TReadPictureProc ReadPicture = nullptr;
};

// Loads the module once and keeps it for the rest of the run; raises
// std::runtime_error when it cannot be loaded or lacks an export.
const TPictureModule& PictureModule();

}  // namespace cli
