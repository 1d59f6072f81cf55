/*
 * Replaces the contents of a string list with one line per array element, converting numbers and
 * resource strings to text on the way. Each function clears the list first, so the input must not
 * point into the texts of that same list.
 */
#include "support/StrListHelpers.h"

#include "support/Strings.h"

namespace {

// A null string becomes an empty line, since std::string cannot be built from null and dropping it
// would shift later lines away from their objects. Lines beyond the end of `objects` get a null
// object.
void Fill(TStrings& list, std::span<const char* const> strings, std::span<void* const> objects)
{
    list.Clear();
    for (size_t k = 0; k < strings.size(); ++k)
        list.Add(strings[k] ? std::string(strings[k]) : std::string(), k < objects.size() ? objects[k] : nullptr);
}

}  // namespace

void StringArrayToStrList(TStrings& list, std::span<const char* const> strings)
{
    Fill(list, strings, {});
}

void StringArrayToStrList(TStrings& list, std::span<const std::string_view> strings)
{
    list.Clear();
    for (std::string_view text : strings)
        list.Add(std::string(text));
}

void StringArrayToStrList(TStrings& list, std::span<const std::string> strings)
{
    list.Clear();
    for (const std::string& text : strings)
        list.Add(text);
}

void StringArrayToStrList2(TStrings& list, std::span<const char* const> strings, std::span<void* const> objects)
{
    Fill(list, strings, objects);
}

void StringArrayToStrList2(TStrings& list, std::span<const std::string_view> strings, std::span<void* const> objects)
{
    list.Clear();
    for (size_t k = 0; k < strings.size(); ++k)
        list.Add(std::string(strings[k]), k < objects.size() ? objects[k] : nullptr);
}

void IntArrayToStrList(TStrings& list, std::span<const int> values)
{
    list.Clear();
    for (int value : values)
        list.Add(std::to_string(value));
}

void ConstArrayToStrList(TStrings& list, std::span<const TVarRec> values)
{
    list.Clear();
    // Booleans and pointers match no branch and add nothing, so line numbers can fall behind the
    // positions in `values`.
    for (const TVarRec& value : values) {
        if (const int* number = std::get_if<int>(&value))
            list.Add(std::to_string(*number));
        else if (const double* real = std::get_if<double>(&value))
            list.Add(FloatToStrG(*real));
        else if (const std::string* text = std::get_if<std::string>(&value))
            list.Add(*text);
    }
}

void PointerArrayToStrList(TStrings& list, std::span<const PResStringRec> resourceStrings)
{
    list.Clear();
    // The text is loaded now and copied into the list; a later change of language does not reach
    // lines already added.
    for (PResStringRec resource : resourceStrings)
        list.Add(LoadResString(resource));
}
