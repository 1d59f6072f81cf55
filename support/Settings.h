// The editor's user settings: folders, copy and path modes, preferred units,
// the user-interface languages and the search history, read from the
// registry layer at creation and written back at once when they change (and
// once more when destroyed), so that a crash loses nothing. It also owns the
// light clipboard that editor windows share, and keeps "." as the process's
// decimal separator while it lives.
#pragma once

#include "support/StringList.h"
#include "support/Units.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

// The preferred unit of each family, in this order.
enum TPreferUnitIndex { puiLength, puiPressure, puiVelocity, puiVolume, puiForce, puiPower, puiMass, PreferUnitCount };
using TPreferUnits = std::array<TConvType, PreferUnitCount>;

// Metres, psi, miles per hour, cubic feet, kilonewtons, kilowatts, metric tons.
COREKIT_EXPORT extern const TPreferUnits DefaultPreferUnits;

// Copy mode: what happens with sound data a vehicle refers to.
inline constexpr uint8_t cmCopyAuto = 0, cmLink = 1, cmAskCopy = 2;
// Path mode: where new vehicles are created and the open dialog starts.
inline constexpr uint8_t pmMSTS = 0, pmUser = 1, pmAskPath = 2;

// Save mode: keep the file's text and change only the edited values, or
// rewrite the whole file in the simulator's order.
inline constexpr uint8_t svKeepText = 0, svRewrite = 1;

// The parts that Write stores.
enum TSettingsPart : unsigned {
    spCopyMode = 1,
    spFirstRun = 2,
    spPreferUnits = 4,
    spPathMode = 8,
    spUserPath = 16,
    spSaveMode = 32,
    spAll = 63,
};

COREKIT_EXPORT extern const char* const LocalesKey;  // "Software\Borland\Locales"

class COREKIT_EXPORT TSettings {
public:
    // Opens the options dialog on a first run; its values count even when cancelled.
    using TFirstRunHandler = std::function<void(TSettings&)>;

    // `programPath` is the editor's executable (empty: the running program);
    // its name gives the application key, its folder the language files.
    // Sets the numeric locale to "C" (the toolkit may have switched it to the
    // user's, whose decimal separator can be ",").
    explicit TSettings(const std::string& programPath = std::string(), TFirstRunHandler onFirstRun = {});
    // Frees the light clipboard, writes all settings and restores the numeric locale.
    ~TSettings();
    TSettings(const TSettings&) = delete;
    TSettings& operator=(const TSettings&) = delete;

    const std::string& AppKey() const { return FAppKey; }
    const std::string& ProgramPath() const { return FProgramPath; }
    const std::string& InstallPath() const { return FInstallPath; }
    const std::string& MSTSPath() const { return FMSTSPath; }
    uint8_t CopyMode() const { return FCopyMode; }
    uint8_t PathMode() const { return FPathMode; }
    uint8_t SaveMode() const { return FSaveMode; }
    const std::string& UserPath() const { return FUserPath; }
    const TPreferUnits& PreferUnits() const { return FPreferUnits; }
    // The preferred unit of a family, 0 for a family without one.
    TConvType PreferredUnit(TConvFamily family) const;
    bool FirstRun() const { return FFirstRun; }
    bool Dirty() const { return FDirty; }

    // Each setter stores a changed value in the registry at once.
    void SetCopyMode(uint8_t mode);
    void SetPathMode(uint8_t mode);
    void SetSaveMode(uint8_t mode);
    // Adds the trailing "/" when missing.
    void SetUserPath(const std::string& folder);
    // Takes at most 7 units; missing entries become 0.
    void SetPreferUnits(std::span<const TConvType> units);
    void ResetPreferUnits();

    // Writes the selected parts (TSettingsPart); all but the first-run marker only when dirty.
    void Write(unsigned parts);

    // Display names of the languages; each object is its packed 3-letter code.
    const TStrings& Languages() const { return FLanguages; }
    static void* PackLanguageCode(const std::string& code);
    static std::string LanguageCodeOf(const void* object);

    // The language chosen for the next start (empty on any error), and choosing it.
    std::string LanguageCode() const;
    void SetLanguageCode(const std::string& code);
    // The same value for a program before its settings exist.
    static std::string StartLanguageCode(const std::string& programPath);

    // The search history, most recent first; each object is the entry's letter
    // 'a'..'z' (SearchLetterOf), none for a text not yet stored.
    void LoadSearchHistory(TStrings& list) const;
    // Entries without a letter get theirs in `list`.
    void SaveSearchHistory(TStrings& list);
    static char SearchLetterOf(const void* object);
    static void* SearchLetterObject(char letter);

    // The light clipboard: an object the settings own and free with `deleter`.
    void* LightClipboard() const { return FLightClipboard.get(); }
    void SetLightClipboard(void* object, void (*deleter)(void*));
    template <typename T>
    void SetLightClipboard(std::unique_ptr<T> object)
    {
        SetLightClipboard(object.release(), [](void* p) { delete static_cast<T*>(p); });
    }

private:
    void ReadValues();
    // Write(spAll), showing a failure instead of raising it.
    void WriteNow();
    void BuildLanguageList();

    std::string FNumericLocale;
    std::string FProgramPath;
    std::string FAppKey;
    std::string FInstallPath;
    std::string FMSTSPath;
    uint8_t FCopyMode = cmCopyAuto;
    uint8_t FPathMode = pmMSTS;
    uint8_t FSaveMode = svKeepText;
    std::string FUserPath;
    TPreferUnits FPreferUnits = DefaultPreferUnits;
    bool FFirstRun = false;
    bool FDirty = false;
    TStrings FLanguages;
    std::unique_ptr<void, void (*)(void*)> FLightClipboard{nullptr, [](void*) {}};
};
