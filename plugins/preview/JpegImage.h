// JPEG pictures decoded with libjpeg into a QImage (the preview window's
// background is stored as a baseline JPEG).
#pragma once

#include <QImage>

#include <cstddef>
#include <string>

// A 32-bit opaque image (Format_RGB32) of the JPEG data; grey pictures come
// out as grey RGB. Raises Exception with libjpeg's message on bad data.
QImage DecodeJpeg(const void* data, size_t size);
// Reads the whole file and decodes it; a file that cannot be read raises
// EWinLastError with the system's text.
QImage LoadJpegFile(const std::string& fileName);
