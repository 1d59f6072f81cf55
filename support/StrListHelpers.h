// Filling a string list from an array: the list is cleared, then one line is
// added per element. Name lists of values and vehicle sections are built so.
#pragma once

#include "support/ResString.h"
#include "support/StringList.h"

#include <span>
#include <string>
#include <string_view>
#include <variant>

// A typed value of a constant list; integers, floats and strings become lines,
// other kinds are skipped.
using TVarRec = std::variant<bool, int, double, std::string, const void*>;

COREKIT_EXPORT void StringArrayToStrList(TStrings& list, std::span<const char* const> strings);
COREKIT_EXPORT void StringArrayToStrList(TStrings& list, std::span<const std::string_view> strings);
COREKIT_EXPORT void StringArrayToStrList(TStrings& list, std::span<const std::string> strings);
// Line k gets objects[k] as its object while k is within `objects`.
COREKIT_EXPORT void StringArrayToStrList2(TStrings& list, std::span<const char* const> strings, std::span<void* const> objects);
COREKIT_EXPORT void StringArrayToStrList2(TStrings& list, std::span<const std::string_view> strings, std::span<void* const> objects);
COREKIT_EXPORT void IntArrayToStrList(TStrings& list, std::span<const int> values);
COREKIT_EXPORT void ConstArrayToStrList(TStrings& list, std::span<const TVarRec> values);
COREKIT_EXPORT void PointerArrayToStrList(TStrings& list, std::span<const PResStringRec> resourceStrings);

inline void ArrayToStrList(TStrings& list, std::span<const char* const> strings) { StringArrayToStrList(list, strings); }
inline void ArrayToStrList(TStrings& list, std::span<const std::string_view> strings) { StringArrayToStrList(list, strings); }
inline void ArrayToStrList(TStrings& list, std::span<const std::string> strings) { StringArrayToStrList(list, strings); }
inline void ArrayToStrList(TStrings& list, std::span<const int> values) { IntArrayToStrList(list, values); }
inline void ArrayToStrList(TStrings& list, std::span<const TVarRec> values) { ConstArrayToStrList(list, values); }
inline void ArrayToStrList(TStrings& list, std::span<const PResStringRec> resourceStrings) { PointerArrayToStrList(list, resourceStrings); }
