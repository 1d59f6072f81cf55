/*
 * Loads the editor's settings from one registry key into memory, repairs missing or unusable
 * values, and writes them back. The constructor derives the key from the program's file name, and
 * ReadValues, the language list and the search history then work below it. FDirty links the two
 * directions: fallbacks and changed values raise it, and Write stores the values only while it is
 * set. The chosen interface language lives apart, under LocalesKey, so it can be read before a
 * settings object exists. Most registry failures are caught here and replaced by a default or
 * shown.
 */
#include "support/Settings.h"

#include "support/Exception.h"
#include "support/ExceptionDisplay.h"
#include "support/FuncLib.h"
#include "support/Languages.h"
#include "support/Registry.h"

#include <QCoreApplication>

#include <clocale>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

// The order must follow TPreferUnitIndex, because PackUnits stores the units by position and
// PreferredUnit looks them up by position.
const TPreferUnits DefaultPreferUnits = {duMeters, puPsi, suMilesPerHour, vuCubicFeet, fuKiloNewton, puKiloWatts, muMetricTons};

const char* const LocalesKey = "Software\\Borland\\Locales";

namespace {

const char* const MakerName = "Quorlin";
// Four bytes per unit, so 7 units make 28 bytes; UnpackUnits refuses any other length.
constexpr int PreferUnitsSize = PreferUnitCount * 4;

// The link /proc/self/exe leads to the running executable on Linux; an unreadable link gives an
// empty string instead of an exception.
std::string RunningProgram()
{
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    return error ? std::string() : self.string();
}

// 7 little-endian 32-bit unit numbers.
std::string PackUnits(const TPreferUnits& units)
{
    std::string bytes;
    // The shifts fix the byte order whatever the machine: a unit 0x0102 is stored as 02 01 00 00.
    for (TConvType unit : units)
        for (int shift = 0; shift < 32; shift += 8)
            bytes.push_back(static_cast<char>((static_cast<uint32_t>(unit) >> shift) & 0xFFu));
    return bytes;
}

// False unless the bytes are exactly 7 unit numbers.
bool UnpackUnits(const std::string& bytes, TPreferUnits& units)
{
    if (bytes.size() != static_cast<size_t>(PreferUnitsSize))
        return false;
    // Decoding goes to a local array, so `units` is untouched when a later entry turns out bad.
    TPreferUnits read{};
    for (int i = 0; i < PreferUnitCount; ++i) {
        uint32_t value = 0;
        for (int b = 0; b < 4; ++b)
            value |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[static_cast<size_t>(i * 4 + b)])) << (8 * b);
        // One number beyond 16 bits rejects the whole block instead of being cut by the cast: 01
        // 00 01 00 reads as 65537 and is refused.
        if (value > 0xFFFFu)
            return false;
        read[static_cast<size_t>(i)] = static_cast<TConvType>(value);
    }
    units = read;
    return true;
}

// A mode of 0..2, or false for a missing, unreadable or foreign value.
bool ReadMode(const TRegistry& registry, const char* name, uint8_t& mode)
{
    // A missing or non-integer value may raise an exception; the caller sees that as the same
    // false as a number out of range, and `mode` keeps its old value.
    try {
        const int value = registry.ReadInteger(name);
        if (value < 0 || value > 2)
            return false;
        mode = static_cast<uint8_t>(value);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// The value name is the program's full path, so copies in different folders keep separate
// languages. Any failure reads as an empty code.
std::string ReadLocale(const std::string& programPath)
{
    try {
        TRegistry registry;
        if (registry.OpenKeyReadOnly(LocalesKey))
            return registry.ReadString(programPath);
    } catch (const std::exception&) {
        // No language chosen yet.
    }
    return {};
}

}  // namespace

TSettings::TSettings(const std::string& programPath, TFirstRunHandler onFirstRun)
{
    // The name is copied before the next setlocale call, which may overwrite the returned text;
    // the destructor needs it to restore the locale.
    if (const char* current = std::setlocale(LC_NUMERIC, nullptr))
        FNumericLocale = current;
    std::setlocale(LC_NUMERIC, "C");

    std::error_code error;
    // The absolute path also serves as the value name under LocalesKey, so it must not depend on
    // the working directory.
    const fs::path program = fs::absolute(programPath.empty() ? RunningProgram() : programPath, error);
    FProgramPath = program.string();
    std::string editorName = program.filename().string();
    // Cuts at the first dot, not the last: "editor.bin.old" gives "editor". Without a dot find
    // returns npos and the whole name stays.
    editorName = editorName.substr(0, editorName.find('.'));
    FAppKey = Format("Software\\%s\\%s", MakerName, editorName.c_str());
    const std::string ownFolder = program.parent_path().string() + "/";

    FMSTSPath = FindMSTSPath();

    TRegistry registry;
    // Opening without creating tells an existing installation from a new one. Only a new one takes
    // the branch that creates the key and sets first-run defaults.
    if (registry.OpenKey(FAppKey, false)) {
        ReadValues();
    } else {
        // A failure here is shown but does not stop construction; the settings then live in
        // memory, and Write returns early while the key cannot be opened.
        if (!registry.OpenKey(FAppKey, true))
            ShowException(Exception("Unexpected registry error: can't create application key"));
        FCopyMode = cmCopyAuto;
        FPathMode = pmMSTS;
        FUserPath.clear();
        FFirstRun = true;
        FDirty = true;
    }

    // Without a found simulator folder pmMSTS has nothing to point to, so the mode falls back to
    // pmUser. It counts as a first run only if there is no user folder either, since then the user
    // has to name one.
    if (FMSTSPath.empty() && FPathMode == pmMSTS) {
        FPathMode = pmUser;
        FDirty = true;
        if (FUserPath.empty())
            FFirstRun = true;
    }

    registry.CloseKey();
    try {
        // The key's unnamed default value holds the install folder. When it is empty, the
        // program's own folder, with its trailing "/", is used and stored.
        if (registry.OpenKey(FAppKey, false))
            FInstallPath = registry.ReadString("");
        if (FInstallPath.empty()) {
            FInstallPath = ownFolder;
            // Guards against writing the default value into some other key when OpenKey has
            // failed.
            if (registry.CurrentPath() == FAppKey)
                registry.WriteString("", FInstallPath);
        }
    } catch (const std::exception&) {
        // A folder already read survives a later exception; otherwise the program's own folder
        // serves for this session.
        if (FInstallPath.empty())
            FInstallPath = ownFolder;
    }
    registry.CloseKey();

    // The languages shipped beside the program are offered without a set-up step.
    RegisterLanguageFiles(FProgramPath, FAppKey);
    BuildLanguageList();

    // Runs after paths and languages are set up, because the handler receives this object and may
    // read them or call its setters. An exception from it is shown and the start goes on.
    if (FFirstRun && onFirstRun) {
        try {
            onFirstRun(*this);
        } catch (const std::exception& failure) {
            ShowException(failure);
        }
    }
    // Defaults and fallbacks are stored at once: a program that is killed
    // later must not start with the first-start questions again.
    WriteNow();
}

// Write clears FDirty as its last step, so after a failure the flag stays set and the next setter
// or the destructor tries again.
void TSettings::WriteNow()
{
    try {
        Write(spAll);
    } catch (const std::exception& failure) {
        ShowException(failure);
    }
}

void TSettings::ReadValues()
{
    TRegistry registry;
    if (!registry.OpenKeyReadOnly(FAppKey))
        return;
    // Starts clean, so that FDirty afterwards tells whether any value below had to be replaced.
    FDirty = false;
    if (!ReadMode(registry, "CopyMode", FCopyMode)) {
        FCopyMode = cmCopyAuto;
        FDirty = true;
    }
    if (!ReadMode(registry, "PathMode", FPathMode)) {
        FPathMode = pmMSTS;
        FDirty = true;
    }
    // Settings written before the save mode existed lack it; that alone is no first run.
    if (!ReadMode(registry, "SaveMode", FSaveMode) || FSaveMode > svRewrite)
        FSaveMode = svKeepText;
    try {
        // A missing value is flagged separately from an empty one, which is normal: Write stores
        // an empty path in every mode but pmUser.
        if (!registry.ValueExists("UserPath"))
            FDirty = true;
        FUserPath = registry.ReadString("UserPath");
    } catch (const std::exception&) {
        FUserPath.clear();
        FDirty = true;
    }
    try {
        if (!UnpackUnits(registry.ReadBinaryData("PreferUnits"), FPreferUnits)) {
            FPreferUnits = DefaultPreferUnits;
            FDirty = true;
        }
    } catch (const std::exception&) {
        FPreferUnits = DefaultPreferUnits;
        FDirty = true;
    }
    // One missing or unusable value, apart from the save mode, is enough to ask the first-run
    // questions again.
    FFirstRun = FDirty;
}

TSettings::~TSettings()
{
    FLightClipboard.reset();
    // An exception leaving a destructor would end the program, so a failed write is shown instead.
    try {
        Write(spAll);
    } catch (const std::exception& failure) {
        ShowException(failure);
    }
    if (!FNumericLocale.empty())
        std::setlocale(LC_NUMERIC, FNumericLocale.c_str());
}

// Callers must pass one of the cm constants: the range is not checked here, and ReadMode would
// refuse a value above 2 at the next start.
void TSettings::SetCopyMode(uint8_t mode)
{
    if (mode != FCopyMode) {
        FCopyMode = mode;
        FDirty = true;
        WriteNow();
    }
}

void TSettings::SetPathMode(uint8_t mode)
{
    if (mode != FPathMode) {
        FPathMode = mode;
        FDirty = true;
        WriteNow();
    }
}

void TSettings::SetSaveMode(uint8_t mode)
{
    if (mode != FSaveMode) {
        FSaveMode = mode;
        FDirty = true;
    }
}

void TSettings::SetUserPath(const std::string& folder)
{
    // The slash is added before comparing, so "/data" equals a stored "/data/" and causes no
    // write. An empty folder stays empty rather than becoming the root "/".
    std::string value = folder;
    if (!value.empty() && value.back() != '/')
        value.push_back('/');
    if (value != FUserPath) {
        FUserPath = value;
        FDirty = true;
        WriteNow();
    }
}

void TSettings::SetPreferUnits(std::span<const TConvType> units)
{
    // Starts from zeros and stops at the shorter length, so extra units are ignored.
    TPreferUnits value{};
    for (size_t i = 0; i < value.size() && i < units.size(); ++i)
        value[i] = units[i];
    if (value != FPreferUnits) {
        FPreferUnits = value;
        FDirty = true;
        WriteNow();
    }
}

TConvType TSettings::PreferredUnit(TConvFamily family) const
{
    // The families of the preferred units, in their order.
    static constexpr std::array<TConvFamily, PreferUnitCount> Families = {cbDistance, cbPressure, cbVelocity, cbVolume,
                                                                          cbForce,    cbPower,    cbMass};
    for (size_t i = 0; i < Families.size(); ++i)
        if (Families[i] == family)
            return FPreferUnits[i];
    return 0;
}

void TSettings::ResetPreferUnits()
{
    SetPreferUnits(DefaultPreferUnits);
}

void TSettings::Write(unsigned parts)
{
    TRegistry registry;
    if (!registry.OpenKey(FAppKey, false))
        return;
    // The marker is handled before the dirty check, so a later clean start still removes it.
    // ReadValues does not read it back; it derives FFirstRun from the values themselves.
    if (parts & spFirstRun) {
        if (FFirstRun)
            registry.WriteBool("FirstRun", true);
        else
            registry.DeleteValue("FirstRun");
    }
    if (!FDirty)
        return;
    if (parts & spCopyMode)
        registry.WriteInteger("CopyMode", FCopyMode);
    if (parts & spPathMode)
        registry.WriteInteger("PathMode", FPathMode);
    // Outside pmUser an empty path is stored, but FUserPath keeps its text, so switching back to
    // pmUser in the same session stores the folder again.
    if (parts & spUserPath)
        registry.WriteString("UserPath", FPathMode == pmUser ? FUserPath : std::string());
    if (parts & spPreferUnits)
        registry.WriteBinaryData("PreferUnits", PackUnits(FPreferUnits));
    if (parts & spSaveMode)
        registry.WriteInteger("SaveMode", FSaveMode);
    FDirty = false;
}

void* TSettings::PackLanguageCode(const std::string& code)
{
    // The characters sit in the pointer value itself, first one lowest: "abc" becomes 0x636261.
    // Such an object must never be dereferenced or freed.
    uintptr_t packed = 0;
    for (size_t i = 0; i < 3 && i < code.size(); ++i)
        packed |= static_cast<uintptr_t>(static_cast<unsigned char>(code[i])) << (8 * i);
    return reinterpret_cast<void*>(packed);
}

std::string TSettings::LanguageCodeOf(const void* object)
{
    const auto packed = reinterpret_cast<uintptr_t>(object);
    std::string code;
    // Zero bytes are skipped, so codes shorter than three characters come back at their own length
    // and a null object gives an empty string.
    for (int i = 0; i < 3; ++i)
        if (const char c = static_cast<char>((packed >> (8 * i)) & 0xFFu); c != '\0')
            code.push_back(c);
    return code;
}

void TSettings::BuildLanguageList()
{
    FLanguages.Clear();
    TRegistry registry;
    // Without the Languages key the list stays empty, lacking even the built-in entry.
    if (!registry.OpenKeyReadOnly(FAppKey + "\\Languages"))
        return;
    // The built-in texts are Czech (with a few German ones), so their entry
    // is named after that language; its code stays the one a stored choice uses.
    FLanguages.Add(QCoreApplication::translate("TSettings", "Čeština (vestavěné texty)").toStdString(),
                   PackLanguageCode(BuiltinLanguageCode));
    for (const std::string& name : registry.GetValueNames()) {
        // The value names the extension of a resource file beside the program.
        if (name.empty() || name.find('/') != std::string::npos)
            continue;
        std::error_code error;
        // replace_extension swaps any extension the program has: for "/opt/ed/editor" and the
        // value "DEU" the file must be "/opt/ed/editor.DEU".
        if (!fs::is_regular_file(fs::path(FProgramPath).replace_extension("." + name), error))
            continue;
        try {
            FLanguages.Add(registry.ReadString(name), PackLanguageCode(name.substr(0, 3)));
        } catch (const std::exception&) {
            // A language whose name cannot be read is not offered.
        }
    }
}

std::string TSettings::LanguageCode() const
{
    return ReadLocale(FProgramPath);
}

void TSettings::SetLanguageCode(const std::string& code)
{
    try {
        TRegistry registry;
        if (registry.OpenKey(LocalesKey, true))
            registry.WriteString(FProgramPath, code);
    } catch (const std::exception&) {
        // The language then stays as it was; nothing else depends on it.
    }
}

std::string TSettings::StartLanguageCode(const std::string& programPath)
{
    std::error_code error;
    // Made absolute as in the constructor, so that both look up the same value name.
    return ReadLocale(fs::absolute(programPath, error).string());
}

char TSettings::SearchLetterOf(const void* object)
{
    const auto value = reinterpret_cast<uintptr_t>(object);
    // Anything outside 'a'..'z', a null object included, counts as no letter; SaveSearchHistory
    // relies on this to index its arrays of 26.
    return (value >= 'a' && value <= 'z') ? static_cast<char>(value) : '\0';
}

void* TSettings::SearchLetterObject(char letter)
{
    return reinterpret_cast<void*>(static_cast<uintptr_t>(static_cast<unsigned char>(letter)));
}

void TSettings::LoadSearchHistory(TStrings& list) const
{
    list.Clear();
    try {
        TRegistry registry;
        if (!registry.OpenKeyReadOnly(FAppKey + "\\SearchHistory"))
            return;
        // The string lists the entry letters, most recent first: "ca" loads value "c", then value
        // "a".
        std::string order = registry.ReadString("MRU");
        for (char& c : order)
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
        for (char letter : order) {
            if (letter < 'a' || letter > 'z')
                continue;
            try {
                const std::string text = registry.ReadString(std::string(1, letter));
                if (!text.empty())
                    list.Add(text, SearchLetterObject(letter));
            } catch (const std::exception&) {
                // One unreadable entry does not spoil the others.
            }
        }
    } catch (const std::exception& failure) {
        ShowException(failure);
    }
}

void TSettings::SaveSearchHistory(TStrings& list)
{
    // An empty list leaves the stored history as it is instead of erasing it.
    if (list.Empty())
        return;
    constexpr int Letters = 26;
    try {
        TRegistry registry;
        if (!registry.OpenKey(FAppKey + "\\SearchHistory", true))
            return;
        // There are 26 letters, so later entries are not stored and their objects stay unchanged.
        const int count = list.Count() < Letters ? list.Count() : Letters;
        bool used[Letters] = {};
        std::string letters(static_cast<size_t>(count), '\0');
        // Existing letters are all reserved before new ones are given out, otherwise a new entry
        // could take the letter of one further down. With objects none, 'a', 'a' this pass leaves
        // only the second entry lettered; the next pass gives 'b' and 'c', so MRU becomes "bac".
        for (int i = 0; i < count; ++i) {
            const char letter = SearchLetterOf(list.Objects(i));
            // A letter that an earlier entry already holds counts as none.
            if (letter != '\0' && !used[letter - 'a']) {
                used[letter - 'a'] = true;
                letters[static_cast<size_t>(i)] = letter;
            }
        }
        bool write[Letters] = {};
        for (int i = 0; i < count; ++i) {
            if (letters[static_cast<size_t>(i)] != '\0')
                continue;
            int free = 0;
            // Ends within the array, because at most 26 entries each hold one letter.
            while (used[free])
                ++free;
            used[free] = true;
            write[free] = true;
            letters[static_cast<size_t>(i)] = static_cast<char>('a' + free);
        }
        registry.WriteString("MRU", letters);
        for (int i = 0; i < count; ++i) {
            const char letter = letters[static_cast<size_t>(i)];
            // Only newly lettered entries are written. A text changed in place is therefore stored
            // only if its object was cleared first.
            if (write[letter - 'a'])
                registry.WriteString(std::string(1, letter), list.Strings(i));
            // The entry keeps its letter, so that saving again rewrites nothing.
            list.SetObject(i, SearchLetterObject(letter));
        }
    } catch (const std::exception& failure) {
        ShowException(failure);
    }
}

void TSettings::SetLightClipboard(void* object, void (*deleter)(void*))
{
    // Setting the same object again must not run the assignment below, which would free it while
    // it is still held.
    if (object == FLightClipboard.get())
        return;
    // The previous object is freed with its own deleter. With a null `deleter` the new object is
    // held but not freed here.
    FLightClipboard = std::unique_ptr<void, void (*)(void*)>(object, deleter ? deleter : [](void*) {});
}
