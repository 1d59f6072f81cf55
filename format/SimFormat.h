// The fixed parts of the simulator's UTF-16 text files: byte-order mark,
// the 30-character header line and the positions that identify the file kind.
#pragma once

#include <cstddef>

namespace SimFormat {

// "?" marks the three characters that each file kind fills in.
inline constexpr char16_t HeaderTemplate[] = u"SIMISA@?@@@@@@@@JINX0??t______";
inline constexpr size_t HeaderLength = 30;

inline constexpr size_t StorageMarkPos = 7;  // '@' = plain text; anything else is refused
inline constexpr size_t KindFirstPos = 21;   // 'D' for vehicle files
inline constexpr size_t KindSecondPos = 22;  // '0' for vehicle files

inline constexpr char PlainStorageMark = '@';
inline constexpr char VehicleKindFirst = 'D';
inline constexpr char VehicleKindSecond = '0';

inline constexpr char16_t ByteOrderMark = 0xFEFF;
inline constexpr unsigned char ByteOrderMarkBytes[2] = {0xFF, 0xFE};

// Bytes from the start of the header to the body: 30 characters and CR LF.
inline constexpr size_t HeaderLineBytes = (HeaderLength + 2) * 2;
// Bytes from the start of the file to the body.
inline constexpr size_t BodyOffset = 2 + HeaderLineBytes;

}  // namespace SimFormat
