/*
 * Holds one typed parameter value, changes it and turns it into file text. Most typed getters and
 * setters first test the type and throw on a mismatch, while ChangeValue takes an untyped pointer
 * and reads it by the value's own type. Integers, cardinals, enumerations and sets share the
 * 32-bit FRaw32, and FAssigned records whether the value counts as given. Names, aliases, prefix
 * and change handler live in FRare, which a value may lack; shared empty objects then answer for
 * it. Save picks the unit, converts working copies and writes them, doubles by way of
 * FormatSimDouble.
 */
#include "model/SimValue.h"

#include "support/Translate.h"
#include "format/CfgFile.h"
#include "support/Strings.h"

#include <QCoreApplication>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Removes blanks and control characters at both ends.
std::string_view Trimmed(std::string_view s)
{
    while (!s.empty() && static_cast<unsigned char>(s.front()) <= ' ')
        s.remove_prefix(1);
    while (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ')
        s.remove_suffix(1);
    return s;
}

// An alias carries its number in the object slot of the string list, as the pointer's own bits.
// Such a slot points at nothing and must not be dereferenced; AliasValue is the way back.
void* AliasSlot(int value) { return reinterpret_cast<void*>(static_cast<intptr_t>(value)); }
int AliasValue(const void* slot) { return static_cast<int>(reinterpret_cast<intptr_t>(slot)); }

// Whether prefix and member together are the name, letters in any case,
// without joining them: reading asks this of every member of a set.
bool SameJoined(std::string_view prefix, std::string_view member, std::string_view name)
{
    // The length test must come first: it guarantees that both substr calls stay within the name,
    // and it rejects text left over after the member.
    return name.size() == prefix.size() + member.size() && SameText(name.substr(0, prefix.size()), prefix)
        && SameText(name.substr(prefix.size()), member);
}

// What a value without the rare parts answers.
const TStrings NoNames;
const std::string NoPrefix;
const TSimValue::TChangeEvent NoHandler;

}  // namespace

const char* SimValTypeName(TSimValType type)
{
    static const char* const names[] = {"none", "bool", "integer", "cardinal", "double",
                                        "string", "text", "enum", "set", "object"};
    // A negative type becomes a huge index here, so one bound test covers both ends.
    const auto index = static_cast<size_t>(type);
    return index < std::size(names) ? names[index] : "unknown";
}

EValueError::EValueError(TSimValType wanted, TSimValType actual)
    : Exception(Filled(QCoreApplication::translate("Errors", "Can't convert from <%1> to <%2>"), SimValTypeName(wanted),
                       SimValTypeName(actual)))
{
}

EValueError::~EValueError() = default;

namespace {

// The number rounded to 15 significant digits, all that a double holds
// reliably: the binary noise of arithmetic (2.5 * 110.68 gives
// 276.70000000000005) stays out of the file.
double RoundToSignificant(double value)
{
    char buf[32];
    const auto printed = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
    // Starts as the input because from_chars leaves its target untouched when the result is out of
    // range. The largest double does that: its 15 digits round up to 1.79769313486232e+308, which
    // no double can hold, and the unrounded value is returned.
    double rounded = value;
    std::from_chars(buf, printed.ptr, rounded);
    return std::isinf(rounded) ? value : rounded;
}

// The significant digits of a number in to_chars' scientific form ("-1.25e+02").
size_t SignificantDigits(std::string_view mantissa)
{
    size_t digits = 0;
    for (const char c : mantissa)
        digits += c >= '0' && c <= '9';
    return digits;
}

}  // namespace

// Gives the text of a number for the file, without a unit. The digits come from to_chars in
// scientific form and are then laid out again. For example 276.70000000000005 has 17 digits, is
// rounded to 276.7 and prints as "2.767e+02"; digits "2767" with exponent 2 put the point after
// three digits, giving "276.7".
std::string FormatSimDouble(double value)
{
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value > 0 ? "INF" : "-INF";
    if (value == 0)
        return "0";  // also for -0
    char buf[64];
    // Most numbers of a file are whole and small: their digits are the
    // integer's own.
    if (std::fabs(value) < 1000000.0 && std::trunc(value) == value) {
        // The limit of one million tested above makes the cast to long fit on every platform. Zero
        // has already returned, so no "-0" can arise here.
        const auto integer = std::to_chars(buf, buf + sizeof buf, static_cast<long>(value));
        return std::string(buf, integer.ptr);
    }
    // The shortest digits that read back to the rounded number; plain
    // decimals between 1E-4 and one million, otherwise one integer digit and
    // an exponent without "+" and leading zeros ("1.5E-7", "2.5E6").
    // Most numbers of a file are short: when the shortest digits that read
    // back already fit in 15, rounding to 15 gives the same number.
    double rounded = value;
    auto sci = std::to_chars(buf, buf + sizeof buf, rounded, std::chars_format::scientific);
    std::string_view text(buf, static_cast<size_t>(sci.ptr - buf));
    size_t e = text.find('e');
    if (SignificantDigits(text.substr(0, e)) > 15) {
        rounded = RoundToSignificant(value);
        sci = std::to_chars(buf, buf + sizeof buf, rounded, std::chars_format::scientific);
        text = std::string_view(buf, static_cast<size_t>(sci.ptr - buf));
        e = text.find('e');
    }
    std::string_view exponentText = text.substr(e + 1);
    // from_chars accepts a minus sign but no plus, so "+02" would fail to parse and leave the
    // exponent at 0.
    if (!exponentText.empty() && exponentText.front() == '+')
        exponentText.remove_prefix(1);
    int exponent = 0;
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
    const std::string_view mantissa = text.substr(0, e);
    // The test uses the rounded number, since rounding can cross the limit: 999999.9999999999
    // becomes 1000000 and is written as "1E6". The exponent was read from the same rounded text,
    // so the two agree.
    if (exponent < -4 || std::fabs(rounded) >= 1000000.0)
        return std::string(mantissa) + "E" + std::to_string(exponent);
    // The plain decimal has the same shortest digits with the point moved:
    // no second conversion.
    std::string digits;
    for (const char c : mantissa)
        if (c >= '0' && c <= '9')
            digits += c;
    std::string plain = rounded < 0 ? "-" : "";
    if (exponent < 0) {
        // The exponent counts the places to the first significant digit, one of which the digits
        // themselves fill: 0.00125 is "1.25e-03", so two zeros go between "0." and "125".
        plain += "0.";
        plain.append(static_cast<size_t>(-exponent - 1), '0');
        plain += digits;
    } else {
        const size_t integerDigits = static_cast<size_t>(exponent) + 1;
        // Reached by a number that became whole through rounding: 299.99999999999994 turns into
        // 300, whose only digit is "3" with exponent 2, and two zeros are appended. Without them
        // the text would read "3".
        if (digits.size() <= integerDigits) {
            plain += digits;
            plain.append(integerDigits - digits.size(), '0');
        } else {
            plain.append(digits, 0, integerDigits);
            plain += '.';
            plain.append(digits, integerDigits);
        }
    }
    return plain;
}

TSimValue::TSimValue() = default;

TSimValue::TSimValue(TSimValType type, TConvFamily family, TConvType defaultUnit, TSaveMeasure rule)
    : FDefMeasure(defaultUnit), FFamily(family), FMeasure(defaultUnit), FSaveMeasure(rule), FValueType(type)
{
    // The text paths use FLines without testing it, so a text value needs its list from the start.
    // Assign makes one too when a value turns into a text.
    if (type == vttText)
        FLines = std::make_unique<TStrings>();
}

TSimValue::TSimValue(TSimValType type, TNames names) : FValueType(type)
{
    if (type != vttEnum && type != vttSet)
        throw EValueError(vttEnum, type);
    SetNames(names);
}

// Builds the object at once by calling the class function. With a null class the value has type
// vttObject but no object, which is why ChangeValue, Assign, Compare and Save test FObject before
// they use it.
TSimValue::TSimValue(TSimValObjClass cls, TConvFamily family, TConvType defaultUnit, TSaveMeasure rule)
    : FDefMeasure(defaultUnit), FFamily(family), FMeasure(defaultUnit), FSaveMeasure(rule), FValueType(vttObject),
      FClass(cls), FObject(cls ? cls() : nullptr)
{
}

TSimValue::~TSimValue() = default;

void TSimValue::Check(TSimValType wanted) const
{
    if (FValueType != wanted)
        throw EValueError(wanted, FValueType);
}

// Called by SetEnumString, SetSetString and ChangeValue. The other typed setters store without
// telling the handler, so code that relies on the handler must change such values through
// ChangeValue.
void TSimValue::Changed()
{
    if (FRare && FRare->onChange)
        FRare->onChange(this);
}

void TSimValue::SetMeasure(TConvType unit)
{
    // This early return also lets a value without a family be given its present unit, 0 included,
    // where the next test would throw. The number itself is not converted; it now counts in the
    // new unit.
    if (unit == FMeasure)
        return;
    if (unit == 0 || FFamily == 0 || ConvFamily(unit) != FFamily)
        throw EConversionError(QCoreApplication::translate("TSimValue", "Nekompatibilní jednotka míry").toStdString());
    FMeasure = unit;
}

// The one typed getter that accepts other types: integers and cardinals are true when nonzero, and
// a double is accepted when it is exactly 0 or 1. Something like 0.5 leaves the switch and throws,
// as do strings and enumerations.
bool TSimValue::GetBoolVal() const
{
    switch (FValueType) {
    case vttBool:
        return FBool;
    case vttInt:
    case vttCardinal:
        return FRaw32 != 0;
    case vttDouble:
        if (FDouble == 0 || FDouble == 1)
            return FDouble != 0;
        break;
    default:
        break;
    }
    throw EValueError(vttBool, FValueType);
}

void TSimValue::SetBoolVal(bool value)
{
    Check(vttBool);
    FBool = value;
    FAssigned = true;
}

int TSimValue::GetIntVal() const
{
    Check(vttInt);
    return static_cast<int32_t>(FRaw32);
}

void TSimValue::SetIntVal(int value)
{
    Check(vttInt);
    SetRaw32(static_cast<uint32_t>(value));
}

unsigned TSimValue::GetCardinalVal() const
{
    Check(vttCardinal);
    return FRaw32;
}

void TSimValue::SetCardinalVal(unsigned value)
{
    Check(vttCardinal);
    SetRaw32(value);
}

void TSimValue::SetRaw32(uint32_t value)
{
    FRaw32 = value;
    FAssigned = true;
}

double TSimValue::GetDoubleVal() const
{
    Check(vttDouble);
    return FDouble;
}

void TSimValue::SetDoubleVal(double value)
{
    Check(vttDouble);
    FDouble = value;
    FAssigned = true;
}

const std::string& TSimValue::GetStringVal() const
{
    Check(vttString);
    return FString;
}

void TSimValue::SetStringVal(const std::string& value)
{
    Check(vttString);
    FString = value;
    FAssigned = true;
}

const TStrings* TSimValue::GetTextVal() const
{
    Check(vttText);
    return FLines.get();
}

void TSimValue::SetTextVal(const TStrings* lines)
{
    Check(vttText);
    // A null list means an empty text, which still counts as assigned afterwards.
    if (lines)
        FLines->Assign(*lines);
    else
        FLines->Clear();
    FAssigned = true;
}

int TSimValue::GetEnumVal() const
{
    Check(vttEnum);
    return static_cast<int32_t>(FRaw32);
}

std::string TSimValue::GetEnumString() const
{
    Check(vttEnum);
    const int index = static_cast<int32_t>(FRaw32);
    // ChangeValue stores the number of an enumeration without a range check, so an index outside
    // the names can occur here and yields an empty string.
    if (index < 0 || index >= NameCount())
        return {};
    // Member 0 stands without the prefix, and SetEnumString compares it the same way. The two must
    // stay in step, or a written name would not be found on reading.
    if (index == 0)
        return std::string(NameAt(0));
    return NamePrefix() + std::string(NameAt(index));
}

// Looks the name up among the members first and then among the aliases, so a member wins over an
// alias of the same text. An alias is compared as a whole, without the prefix, and its number is
// the index to store. An unknown name throws with that name as the message and leaves the former
// index in place, but unassigned.
void TSimValue::SetEnumString(const std::string& name)
{
    Check(vttEnum);
    // Set before the search so that a change handler already finds the value assigned; the failing
    // path at the end takes it back.
    FAssigned = true;
    for (int i = 0; i < NameCount(); ++i) {
        const std::string_view member = NameAt(i);
        if (i == 0 ? SameText(member, name) : SameJoined(NamePrefix(), member, name)) {
            FRaw32 = static_cast<uint32_t>(i);
            Changed();
            return;
        }
    }
    const TStrings& aliases = AliasNames();
    for (int i = 0; i < aliases.Count(); ++i) {
        if (SameText(aliases.Strings(i), name)) {
            FRaw32 = static_cast<uint32_t>(AliasValue(aliases.Objects(i)));
            Changed();
            return;
        }
    }
    FAssigned = false;
    throw Exception(name);
}

unsigned TSimValue::GetSetVal() const
{
    Check(vttSet);
    return FRaw32;
}

std::string TSimValue::GetSetString() const
{
    Check(vttSet);
    std::string result;
    // Bit i stands for member i, so the 32-bit field limits a set to its first 32 names. With
    // members A, B and C and no prefix, the mask 5 gives "A,C".
    for (int i = 0; i < NameCount() && i < 32; ++i) {
        if (!(FRaw32 & (1u << i)))
            continue;
        if (!result.empty())
            result += ',';
        result += NamePrefix();
        result += NameAt(i);
    }
    return result;
}

// Builds the mask in a local variable from the comma-separated items and collects the names it
// can't place, so one call reports all of them. Blanks around an item are ignored and empty items
// skipped; an empty text therefore gives an assigned, empty set. A repeated name sets the same bit
// again and does no harm.
void TSimValue::SetSetString(const std::string& names)
{
    Check(vttSet);
    // At most 32 items: a 32nd item keeps the rest of the text, commas and all.
    std::vector<std::string_view> items;
    std::string_view rest(names);
    while (items.size() < 31) {
        const size_t comma = rest.find(',');
        if (comma == std::string_view::npos)
            break;
        items.push_back(rest.substr(0, comma));
        rest.remove_prefix(comma + 1);
    }
    items.push_back(rest);

    uint32_t mask = 0;
    std::string unknown;
    const std::string& prefix = NamePrefix();
    const TStrings& aliases = AliasNames();
    for (std::string_view item : items) {
        const std::string_view name = Trimmed(item);
        if (name.empty())
            continue;
        bool found = false;
        for (int i = 0; i < NameCount() && i < 32 && !found; ++i) {
            if (SameJoined(prefix, NameAt(i), name)) {
                mask |= 1u << i;
                found = true;
            }
        }
        for (int i = 0; i < aliases.Count() && !found; ++i) {
            if (SameJoined(prefix, aliases.Strings(i), name)) {
                // For a set the alias number is a mask rather than an index, so one alias can
                // stand for several members: 3 sets members 0 and 1. The prefix applies to these
                // aliases, unlike those of an enumeration.
                mask |= static_cast<uint32_t>(AliasValue(aliases.Objects(i)));
                found = true;
            }
        }
        if (!found) {
            if (!unknown.empty())
                unknown += ',';
            unknown += item;
        }
    }
    // Stored before the check for unknown names, so when the exception leaves here the recognised
    // members are in the field while the value is unassigned. The change handler runs only on
    // success.
    FRaw32 = mask;
    if (!unknown.empty()) {
        FAssigned = false;
        throw Exception(unknown);
    }
    FAssigned = true;
    Changed();
}

TSimValObj* TSimValue::GetObjVal() const
{
    Check(vttObject);
    return FObject.get();
}

// Turns the table names into a string list on first request and then empties FTableNames, so that
// later calls return the list already built. It does this in a const method, so a mere query
// changes the object's inner state.
const TStrings& TSimValue::Names() const
{
    if (!FTableNames.empty()) {
        TStrings& names = Rare().names;
        names.Clear();
        names.Reserve(static_cast<int>(FTableNames.size()));
        for (const char* name : FTableNames)
            names.Add(name);
        FTableNames = TNames();
    }
    return FRare ? FRare->names : NoNames;
}

void TSimValue::SetTableNames(TNames names)
{
    // Names lives in one of two places, the table or the rare part. Each setter clears the other
    // one, so that old names can't come back once the table is used up.
    if (FRare)
        FRare->names.Clear();
    FTableNames = names;
}

void TSimValue::SetNames(const TStrings* names)
{
    FTableNames = TNames();
    if (FRare)
        FRare->names.Clear();
    if (names && names->Count() > 0)
        for (int i = 0; i < names->Count(); ++i)
            Rare().names.Add(names->Strings(i));
}

void TSimValue::SetNames(TNames names)
{
    FTableNames = TNames();
    if (FRare)
        FRare->names.Clear();
    if (names.empty())
        return;
    TStrings& own = Rare().names;
    own.Reserve(static_cast<int>(names.size()));
    for (const char* name : names)
        own.Add(name);
}

const TStrings& TSimValue::AliasNames() const { return FRare ? FRare->aliasNames : NoNames; }

void TSimValue::SetAliasNames(const TStrings* names)
{
    if (FRare)
        FRare->aliasNames.Clear();
    if (names && names->Count() > 0)
        Rare().aliasNames.Assign(*names);
}

void TSimValue::SetAliasNames(const TAliasNames& aliases)
{
    if (FRare)
        FRare->aliasNames.Clear();
    if (aliases.names.empty())
        return;
    TStrings& own = Rare().aliasNames;
    own.Reserve(static_cast<int>(aliases.names.size()));
    // A table with fewer numbers than names gives the rest 0: with three names and the numbers 4
    // and 7, the third alias stands for 0.
    for (size_t i = 0; i < aliases.names.size(); ++i)
        own.Add(aliases.names[i], AliasSlot(i < aliases.values.size() ? aliases.values[i] : 0));
}

const std::string& TSimValue::NamePrefix() const { return FRare ? FRare->namePrefix : NoPrefix; }

void TSimValue::SetNamePrefix(const std::string& prefix)
{
    // An empty prefix on a value without the rare part changes nothing and so needs no rare part;
    // SetOnChange treats an empty handler the same way.
    if (FRare || !prefix.empty())
        Rare().namePrefix = prefix;
}

const TSimValue::TChangeEvent& TSimValue::OnChange() const { return FRare ? FRare->onChange : NoHandler; }

void TSimValue::SetOnChange(TChangeEvent handler)
{
    if (FRare || handler)
        Rare().onChange = std::move(handler);
}

// Sets content, assigned flag and unit in one step, returns whether that counts as a change and
// calls the handler if so. newValue must point to what the type expects: a byte for a flag, a
// double for a double or an object's component, a std::string, a TStrings, or 32 bits for the
// remaining types. Nothing here can check that. The index matters for objects alone. A null
// newValue leaves the content and changes only flag and unit.
bool TSimValue::ChangeValue(const void* newValue, bool assigned, int index, TConvType unit)
{
    bool changed = assigned != FAssigned;
    FAssigned = assigned;
    if (unit > 0) {
        // The components of a compound value share one unit: those not being
        // set keep their quantity by going into the new unit too.
        if (FValueType == vttObject && FObject && unit != FMeasure && ValidMeasure(FMeasure) && ValidMeasure(unit))
            FObject->Convert(FMeasure, unit);
        // Runs after the conversion above, which still needs the old unit. A plain number is not
        // converted: newValue is taken to be in the new unit already.
        changed = changed || unit != FMeasure;
        FMeasure = unit;
    }
    bool result = changed;
    if (FAssigned && newValue) {
        switch (FValueType) {
        case vttNone:
            break;
        case vttBool: {
            const bool b = *static_cast<const unsigned char*>(newValue) != 0;
            result = changed || b != FBool;
            FBool = b;
            break;
        }
        case vttDouble: {
            double d;
            std::memcpy(&d, newValue, sizeof d);
            result = changed || d != FDouble;
            FDouble = d;
            break;
        }
        case vttString:
            FString = *static_cast<const std::string*>(newValue);
            // Strings and texts are not compared with the old content, so setting the same one
            // again still counts as a change and calls the handler.
            result = true;
            break;
        case vttText:
            FLines->Assign(*static_cast<const TStrings*>(newValue));
            result = true;
            break;
        case vttObject: {
            double d;
            std::memcpy(&d, newValue, sizeof d);
            // A component set on an unassigned value is a change even when
            // the number stays, since the value is now written.
            const bool stored = FObject && FObject->SetValue(index, d);
            result = stored || changed;
            break;
        }
        // Integers, cardinals, enumerations and sets arrive as 32 raw bits. Neither an
        // enumeration's index nor a set's bits are checked against the names.
        default: {
            uint32_t v;
            std::memcpy(&v, newValue, sizeof v);
            result = changed || v != FRaw32;
            FRaw32 = v;
            break;
        }
        }
    }
    if (!FAssigned && FValueType == vttText)
        FLines->Clear();
    if (result)
        Changed();
    return result;
}

// Takes over the source's type, units and names, then its content. The change handler is not
// copied: this value keeps its own. For most types the content goes through ChangeValue, which may
// call that handler; an object is cloned and returns early without calling it.
void TSimValue::Assign(const TSimValue* source)
{
    if (!source || source == this)
        return;
    FDefMeasure = source->FDefMeasure;
    FFamily = source->FFamily;
    FTableNames = source->FTableNames;
    if (FRare || source->FRare) {
        TRare& rare = Rare();
        // Reads the source's stored list rather than calling Names(), which would build strings
        // from the source's table. The table itself was copied above, so the names arrive either
        // way.
        rare.names.Assign(source->FRare ? source->FRare->names : NoNames);
        rare.namePrefix = source->NamePrefix();
        rare.aliasNames.Assign(source->AliasNames());
    }
    FSaveMeasure = source->FSaveMeasure;
    if (FValueType != source->FValueType) {
        // What belonged to the old type is dropped before the type changes, so no stale string,
        // list or object stays behind.
        FString.clear();
        FLines.reset();
        FObject.reset();
        FClass = nullptr;
        FValueType = source->FValueType;
    }
    if (FValueType == vttObject) {
        FClass = source->FClass;
        FAssigned = source->FAssigned;
        FMeasure = source->FMeasure;
        FObject = source->FObject ? source->FObject->Clone() : nullptr;
        return;
    }
    if (FValueType == vttText && !FLines)
        FLines = std::make_unique<TStrings>();

    const void* content = nullptr;
    switch (FValueType) {
    case vttBool: content = &source->FBool; break;
    case vttDouble: content = &source->FDouble; break;
    case vttString: content = &source->FString; break;
    case vttText: content = source->FLines.get(); break;
    case vttNone: break;
    default: content = &source->FRaw32; break;
    }
    // Content is stored only when the source is assigned. ChangeValue also ignores a unit of 0,
    // which is why the unit is copied once more below.
    ChangeValue(content, source->FAssigned, 0, source->FMeasure);
    // A source without unit leaves none here either.
    FMeasure = source->FMeasure;
}

// Compares type and content alone. Unit and assigned flag play no part, so 5 in one unit equals 5
// in another. Strings and texts match regardless of case, values of type vttNone equal nothing,
// not even themselves, and two objects must both exist to be equal.
bool TSimValue::Compare(const TSimValue* other) const
{
    if (!other || other->FValueType != FValueType)
        return false;
    switch (FValueType) {
    case vttNone:
        return false;
    case vttBool:
        return FBool == other->FBool;
    case vttDouble:
        return FDouble == other->FDouble;
    case vttString:
        return SameText(FString, other->FString);
    case vttText:
        return SameText(FLines->Text(), other->FLines->Text());
    case vttObject:
        return FObject && other->FObject && FObject->Compare(other->FObject.get());
    default:
        return FRaw32 == other->FRaw32;
    }
}

namespace {

bool UnitReadsBack(TConvType unit) { return ShortDescriptionToConvType(ConvShortDescription(unit)) == unit; }

}  // namespace

// Works in two stages: the first settles which unit to write and converts if needed, the second
// writes by type. Conversions touch only the local copies, so saving never alters the value or the
// unit the editor shows. The assigned flag is not consulted, so the caller decides whether the
// value is to be written.
void TSimValue::Save(TCfgFile* file, int indent) const
{
    TConvType unit = 0;  // the unit written, 0 for none
    double number = FDouble;
    int32_t integer = static_cast<int32_t>(FRaw32);
    std::unique_ptr<TSimValObj> converted;
    const TSimValObj* object = FObject.get();

    // Converts the working copy into the default unit.
    const auto toDefault = [&] {
        // Also ends here when either unit is invalid, in which case the number goes out as it
        // stands.
        if (FMeasure == FDefMeasure || !ValidMeasure(FMeasure) || !ValidMeasure(FDefMeasure))
            return;
        if (FValueType == vttDouble)
            number = Convert(number, FMeasure, FDefMeasure);
        else if (FValueType == vttInt)
            integer = static_cast<int32_t>(std::lround(Convert(integer, FMeasure, FDefMeasure)));
        else if (FValueType == vttObject && object) {
            // The clone is held by converted, declared outside the lambda, because object points
            // to it until the write at the end.
            converted = object->Clone();
            converted->Convert(FMeasure, FDefMeasure);
            object = converted.get();
        }
    };

    if (FValueType == vttNone || FValueType == vttInt || FValueType == vttDouble || FValueType == vttObject) {
        switch (FSaveMeasure) {
        case smNever:
            // A bare number reads back in the default unit, so one the editor
            // switched to another unit must go out converted.
            toDefault();
            break;
        case smAlways:
            if (ValidMeasure(FMeasure))
                unit = FMeasure;
            break;
        case smIfNotDefault:
            if (FMeasure != FDefMeasure && ValidMeasure(FMeasure))
                unit = FMeasure;
            break;
        case smConvert:
            toDefault();
            break;
        }
        // A unit whose short text reads back as another unit (no text at all,
        // or the "gal" of the dry and imperial gallons) would change the
        // value when the file is read again: such a value goes out in its
        // default unit.
        if (unit && !UnitReadsBack(unit)) {
            // Converts first, since toDefault starts from FMeasure, and then picks the symbol to
            // match. If the default unit's text doesn't read back either, the number is written
            // bare, and a bare number is read in the default unit anyway.
            toDefault();
            unit = ValidMeasure(FDefMeasure) && UnitReadsBack(FDefMeasure) ? FDefMeasure : 0;
        }
    }

    switch (FValueType) {
    case vttNone:
        break;
    case vttBool:
        // A flag is set by its mere presence, so only a cleared flag needs a
        // value: empty parentheses would read back as set.
        if (!FBool)
            file->WriteStr(indent, "0");
        break;
    case vttInt: {
        std::string text = std::to_string(integer);
        if (unit)
            text += ConvShortDescription(unit);
        file->WriteStr(indent, text);
        break;
    }
    case vttDouble: {
        std::string text = FormatSimDouble(number);
        if (unit) {
            // Volumes take a quoted form of their own: 5 with the symbol "l" becomes "5*(l)",
            // quotes included. Other units follow the number directly, as in "5m".
            if (ConvFamily(unit) == cbVolume)
                text = Format("\"%s*(%s)\"", text.c_str(), ConvShortDescription(unit).c_str());
            else
                text += ConvShortDescription(unit);
        }
        file->WriteStr(indent, text);
        break;
    }
    case vttCardinal:
        // Eight lower-case hexadecimal digits padded with zeros, so 255 is written as 000000ff.
        file->WriteFmtStr(indent, "%.08x", FRaw32);
        break;
    case vttString:
        file->WriteStr(indent, MakeCStyleString(FString, '"'));
        break;
    case vttEnum:
        file->WriteStr(indent, GetEnumString());
        break;
    case vttSet:
        file->WriteStr(indent, "\"" + GetSetString() + "\"");
        break;
    case vttObject:
        // The object writes its numbers itself and gets no indent; a unit of 0 makes it write them
        // bare.
        if (object)
            object->Save(file, unit);
        break;
    case vttText: {
        const int count = FLines->Count();
        if (count == 0) {
            file->WriteLnStr(indent, "\"\"");
            break;
        }
        // The last line is kept out of the loop because it is written without a line break and
        // without the " +" that joins the pieces.
        const int last = count - 1;
        int i = 0;
        while (i < last) {
            std::string piece = FLines->Strings(i++);
            // Blank lines join the piece before them instead of becoming pieces of their own. The
            // lines "a", "" and "b" give one piece of "a" with two line breaks, followed by " +",
            // and then "b". Stopping before the last line keeps that one for the final write even
            // when it is blank.
            while (i < last && FLines->Strings(i).empty()) {
                piece += "\r\n";
                ++i;
            }
            piece += "\r\n";
            file->WriteLnStr(indent, MakeCStyleString(piece, '"') + " +");
        }
        file->WriteLnStr(indent, MakeCStyleString(FLines->Strings(last), '"'));
        break;
    }
    }
}
