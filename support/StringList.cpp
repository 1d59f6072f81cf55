/*
 * Keeps texts and their object pointers together in one vector, so inserting or deleting moves
 * both. Indexed access goes through At, which raises an exception for a bad index. Removing an
 * item never frees its object.
 */
#include "support/StringList.h"

#include "support/Exception.h"
#include "support/Strings.h"

#include <utility>

const TStrings::Item& TStrings::At(int index) const
{
    if (index < 0 || index >= Count())
        throw Exception(Format("List index out of bounds (%d)", index));
    return FItems[static_cast<size_t>(index)];
}

TStrings::Item& TStrings::At(int index)
{
    // Reuses the const check; the cast is valid because this overload runs only on a non-const
    // list.
    return const_cast<Item&>(static_cast<const TStrings*>(this)->At(index));
}

const std::string& TStrings::Strings(int index) const { return At(index).text; }
void TStrings::SetString(int index, const std::string& text) { At(index).text = text; }
void* TStrings::Objects(int index) const { return At(index).object; }
void TStrings::SetObject(int index, void* object) { At(index).object = object; }

int TStrings::Add(std::string text, void* object)
{
    FItems.push_back({std::move(text), object});
    return Count() - 1;
}

void TStrings::Insert(int index, const std::string& text, void* object)
{
    // Unlike At, an index equal to Count() is allowed and appends.
    if (index < 0 || index > Count())
        throw Exception(Format("List index out of bounds (%d)", index));
    FItems.insert(FItems.begin() + index, Item{text, object});
}

void TStrings::Delete(int index)
{
    // Called only for its range check, as erase does not check.
    At(index);
    FItems.erase(FItems.begin() + index);
}

int TStrings::IndexOf(std::string_view text) const
{
    for (int i = 0; i < Count(); ++i)
        if (SameText(FItems[static_cast<size_t>(i)].text, text))
            return i;
    return -1;
}

int TStrings::IndexOfObject(const void* object) const
{
    for (int i = 0; i < Count(); ++i)
        if (FItems[static_cast<size_t>(i)].object == object)
            return i;
    return -1;
}

std::string TStrings::Text() const
{
    std::string result;
    for (const Item& item : FItems) {
        result += item.text;
        result += "\r\n";
    }
    return result;
}

// A final line break adds no empty line, so Text() output splits back into the same lines,
// provided none contains a break itself. Objects are lost, and `text` must not point into this
// list, which is cleared first.
void TStrings::SetText(std::string_view text)
{
    FItems.clear();
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            Add(std::string(text.substr(start)));
            break;
        }
        Add(std::string(text.substr(start, end - start)));
        // CR LF counts as one break: "a\r\n\nb" gives "a", "" and "b".
        start = end + ((text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? 2 : 1);
    }
}

// Compares texts exactly, including case, unlike IndexOf; objects are ignored.
bool TStrings::operator==(const TStrings& other) const
{
    if (Count() != other.Count())
        return false;
    for (int i = 0; i < Count(); ++i)
        if (Strings(i) != other.Strings(i))
            return false;
    return true;
}
