// The picture side of the texture commands: Qt's image classes live in a
// module of their own, which corvane-cli loads only for those commands, so
// that every other command starts without Qt Gui and all it brings along
// (fonts, X, OpenGL).
#pragma once

#include <memory>
#include <string>

class TBitmap;

namespace cli {

enum class TPictureResult { Ok, TooLarge, EncodeFailed, ReadFailed };

// Texels of a 24- or 32-bit bitmap as a PNG picture; with a mask, its set
// bits become transparent pixels. With fit > 0 a larger picture is shrunk to
// fit fit x fit pixels, keeping its aspect. `problem` says why it failed.
using TBitmapToPngProc = TPictureResult (*)(const TBitmap& texels, const TBitmap* mask, int fit, std::string& png,
                                            std::string& problem);
// A picture file in any format Qt reads, as a 24-bit bitmap; `transparent`
// tells whether any pixel was not fully opaque.
using TReadPictureProc = TPictureResult (*)(const std::string& fileName, std::unique_ptr<TBitmap>& bitmap,
                                            bool& transparent, std::string& problem);

// The module, in the program's folder, and its exports.
inline constexpr const char* PictureModuleName = "libcorvanepictures.so";
inline constexpr const char* BitmapToPngExport = "CorvaneBitmapToPng";
inline constexpr const char* ReadPictureExport = "CorvaneReadPicture";

}  // namespace cli
