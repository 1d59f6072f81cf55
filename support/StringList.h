// An ordered list of UTF-8 strings, each with an optional object slot that the
// list does not own (author lines, light comments, unit lists, grid rows).
#pragma once

#include "corekit_export.h"

#include <string>
#include <string_view>
#include <vector>

class COREKIT_EXPORT TStrings {
public:
    int Count() const { return static_cast<int>(FItems.size()); }
    bool Empty() const { return FItems.empty(); }

    const std::string& Strings(int index) const;
    void SetString(int index, const std::string& text);
    void* Objects(int index) const;
    void SetObject(int index, void* object);

    int Add(std::string text, void* object = nullptr);
    // Room for that many more strings.
    void Reserve(int more) { FItems.reserve(FItems.size() + static_cast<size_t>(more > 0 ? more : 0)); }
    void Insert(int index, const std::string& text, void* object = nullptr);
    void Delete(int index);
    void Clear() { FItems.clear(); }
    void Assign(const TStrings& other) { FItems = other.FItems; }

    // Case-insensitive (ASCII) search, as names in vehicle files are compared.
    int IndexOf(std::string_view text) const;
    int IndexOfObject(const void* object) const;

    // All lines, each followed by CR LF; SetText splits at CR LF, LF or CR.
    std::string Text() const;
    void SetText(std::string_view text);

    bool operator==(const TStrings& other) const;

private:
    struct Item {
        std::string text;
        void* object = nullptr;
        bool operator==(const Item&) const = default;
    };
    const Item& At(int index) const;
    Item& At(int index);

    std::vector<Item> FItems;
};
