// The bytes of the preview window's background JPEG, compiled in from background.jpg.
#pragma once

#include <cstddef>

extern const unsigned char PreviewBackgroundJpeg[];
extern const size_t PreviewBackgroundJpegSize;
