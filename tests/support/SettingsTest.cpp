/*
 * Tests TSettings against registry roots and a program folder set up for each test. The fixture
 * writes an empty program file into a bin folder and collects in FErrors what the exception
 * handler receives. A test typically stores values through Stored() as an earlier run would have
 * left them, constructs TSettings with the program's path, and then checks both its getters and
 * the values in the registry. Loading, correcting bad values and the options dialog happen inside
 * the constructor, so stored values and language files must be in place before it. Inner blocks
 * end one object's life where a test needs a second start or the effect of destruction.
 */
#include "support/ExceptionDisplay.h"
#include "support/Settings.h"

#include "RegistryFixture.h"

#include <clocale>
#include <filesystem>
#include <map>
#include <vector>

namespace {

const char* const AppKey = "Software\\Quorlin\\Corvane";
const char* const HistoryKey = "Software\\Quorlin\\Corvane\\SearchHistory";
const char* const UninstallKey = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Train Simulator 1.0";

// The length is given because the text is full of zero bytes and would otherwise end at the first
// one. 28 bytes make seven 32-bit numbers, the size at which PreferUnits is accepted.
const std::string DefaultUnitBytes("\x08\0\0\0\x87\0\0\0\x8f\0\0\0\x38\0\0\0\x8c\0\0\0\x94\0\0\0\x69\0\0\0", 28);

class SettingsTest : public RegistryTest {
protected:
    void SetUp() override
    {
        // The base class goes first in SetUp and last in TearDown, so the folder and registry it
        // provides surround whatever this fixture adds.
        RegistryTest::SetUp();
        std::filesystem::create_directory(FDir.Path() / "bin");
        FProgram = (FDir.Path() / "bin" / "Corvane").string();
        testsupport::WriteFile(FProgram, "");
        // The handler captures this and writes to FErrors, so it must not outlive the fixture;
        // TearDown puts the old one back before the base class cleans up. A test that expects no
        // trouble checks that FErrors is empty.
        FOldHandler = SetExceptionHandler([this](const std::exception& e) { FErrors.push_back(e.what()); });
    }
    void TearDown() override
    {
        SetExceptionHandler(FOldHandler);
        RegistryTest::TearDown();
    }

    void InstallSimulator() { SetMachineValue(UninstallKey, "UninstallString", "\"C:\\Games\\Train Simulator\\uninst.exe\" /u"); }

    // A key of the user's root as a previous run left it.
    TRegistry& Stored(const char* key = AppKey)
    {
        // One TRegistry member serves every call, so a reference returned earlier points to the
        // newly opened key after the next call. Keep such a reference only while no other Stored()
        // call comes between. The true lets OpenKey create a key that is missing.
        FStored.CloseKey();
        EXPECT_TRUE(FStored.OpenKey(key, true));
        return FStored;
    }
    void StoreCompleteSettings(const std::string& units = DefaultUnitBytes)
    {
        // With these four values present and a simulator installed, the constructor has nothing to
        // correct and Dirty() stays false. Tests then spoil single values. cmLink differs from the
        // fallback cmCopyAuto, so a value that was read can be told from one that was replaced.
        TRegistry& key = Stored();
        key.WriteInteger("CopyMode", cmLink);
        key.WriteInteger("PathMode", pmMSTS);
        key.WriteString("UserPath", "");
        key.WriteBinaryData("PreferUnits", units);
    }
    // Ends in a slash because InstallPath() is compared with it as text.
    std::string BinFolder() const { return (FDir.Path() / "bin").string() + "/"; }

    std::string FProgram;
    std::vector<std::string> FErrors;
    TExceptionHandler FOldHandler;
    // Shared by the calls of Stored(); the key last opened stays open until the next call or an
    // explicit CloseKey().
    TRegistry FStored;
};

// Builds a history list as a load would leave it: the object slot carries the letter under which a
// text is stored. A letter of 0 gives a null slot, which marks a text that has no letter yet.
TStrings History(const std::vector<std::pair<std::string, char>>& entries)
{
    TStrings list;
    for (const auto& [text, letter] : entries)
        list.Add(text, letter ? TSettings::SearchLetterObject(letter) : nullptr);
    return list;
}

}  // namespace

TEST_F(SettingsTest, FirstStartWithNoSettings)
{
    InstallSimulator();
    int dialogs = 0;
    {
        // The callback stands in for the options dialog and runs within the constructor, on the
        // object still being built. A value set there must reach the registry along with the
        // defaults.
        TSettings settings(FProgram, [&](TSettings& s) {
            ++dialogs;
            EXPECT_TRUE(s.FirstRun());
            s.SetCopyMode(cmAskCopy);  // the dialog's values count even when cancelled
        });
        // Counted across both starts: the first raises it to 1, and the check after the second
        // start shows that no further dialog opened.
        EXPECT_EQ(dialogs, 1);
        EXPECT_EQ(settings.AppKey(), AppKey);
        EXPECT_EQ(settings.MSTSPath(), "C:\\Games\\Train Simulator\\");
        EXPECT_EQ(settings.PathMode(), pmMSTS);
        EXPECT_EQ(settings.UserPath(), "");
        EXPECT_EQ(settings.PreferUnits(), DefaultPreferUnits);
        EXPECT_TRUE(settings.FirstRun());
        EXPECT_EQ(settings.InstallPath(), BinFolder());
        EXPECT_EQ(settings.Languages().Count(), 0);
        // Everything is stored before the program ends (it may be killed).
        EXPECT_FALSE(settings.Dirty());
        EXPECT_EQ(Stored().ReadInteger("CopyMode"), cmAskCopy);
        EXPECT_EQ(Stored().ReadBinaryData("PreferUnits"), DefaultUnitBytes);
    }
    EXPECT_TRUE(FErrors.empty());

    // Opened after the object is gone, so these checks also cover what its destructor leaves
    // behind. The same registry object later sees that the second start removed FirstRun.
    TRegistry registry;
    ASSERT_TRUE(registry.OpenKeyReadOnly(AppKey));
    EXPECT_TRUE(registry.ReadBool("FirstRun"));
    EXPECT_EQ(registry.ReadInteger("CopyMode"), cmAskCopy);
    EXPECT_EQ(registry.ReadInteger("PathMode"), pmMSTS);
    EXPECT_EQ(registry.ReadString("UserPath"), "");
    EXPECT_EQ(registry.ReadBinaryData("PreferUnits"), DefaultUnitBytes);
    EXPECT_EQ(registry.ReadString(""), BinFolder());

    // The next start reads it all back, is no first run and removes the marker.
    {
        TSettings settings(FProgram, [&](TSettings&) { ++dialogs; });
        EXPECT_FALSE(settings.FirstRun());
        EXPECT_FALSE(settings.Dirty());
        EXPECT_EQ(settings.CopyMode(), cmAskCopy);
    }
    EXPECT_EQ(dialogs, 1);
    EXPECT_FALSE(registry.ValueExists("FirstRun"));
}

TEST_F(SettingsTest, PreferUnitsOf24BytesAreRejected)
{
    InstallSimulator();
    // The cut block also has another first byte. If the 24 bytes were taken in part, the first
    // unit would differ from the default; equality therefore shows that the block is refused as a
    // whole, while CopyMode beside it is still kept.
    StoreCompleteSettings(DefaultUnitBytes.substr(0, 24).replace(0, 1, "\x05"));
    {
        TSettings settings(FProgram);
        EXPECT_EQ(settings.PreferUnits(), DefaultPreferUnits);
        EXPECT_EQ(settings.CopyMode(), cmLink);
        // The fallback is rewritten at once.
        EXPECT_EQ(Stored().ReadBinaryData("PreferUnits"), DefaultUnitBytes);
    }

    // 28 bytes are taken as they are.
    std::string units = DefaultUnitBytes;
    // The first number belongs to puiLength: 5 in place of 8 must come back as duMillimeters.
    // Dirty() stays false because a block of the right size needs no rewriting.
    units[0] = '\x05';
    StoreCompleteSettings(units);
    TSettings settings(FProgram);
    EXPECT_EQ(settings.PreferUnits()[puiLength], duMillimeters);
    EXPECT_FALSE(settings.Dirty());
}

TEST_F(SettingsTest, UnreadableValuesFallBack)
{
    InstallSimulator();
    StoreCompleteSettings();
    // Three kinds of unusable value: text where a number is expected, a number outside the path
    // modes, and binary data where text is expected. Each falls back by itself, the start then
    // counts as a first run, and the corrected modes are written back.
    Stored().WriteString("CopyMode", "abc");
    Stored().WriteInteger("PathMode", 7);
    Stored().WriteBinaryData("UserPath", "xx");
    TSettings settings(FProgram);
    EXPECT_EQ(settings.CopyMode(), cmCopyAuto);
    EXPECT_EQ(settings.PathMode(), pmMSTS);
    EXPECT_EQ(settings.UserPath(), "");
    EXPECT_TRUE(settings.FirstRun());
    EXPECT_EQ(Stored().ReadInteger("CopyMode"), cmCopyAuto);
    EXPECT_EQ(Stored().ReadInteger("PathMode"), pmMSTS);
}

TEST_F(SettingsTest, WithoutSimulatorTheUserFolderIsUsed)
{
    // No InstallSimulator() here, so the stored pmMSTS has no folder to refer to. A known user
    // folder turns the mode into pmUser without counting as a first run, and the changed mode is
    // stored.
    StoreCompleteSettings();
    Stored().WriteString("UserPath", "/home/author/trains/");
    {
        TSettings settings(FProgram);
        EXPECT_EQ(settings.MSTSPath(), "");
        EXPECT_EQ(settings.PathMode(), pmUser);
        EXPECT_FALSE(settings.FirstRun());
        EXPECT_EQ(Stored().ReadInteger("PathMode"), pmUser);
        EXPECT_EQ(Stored().ReadString("UserPath"), "/home/author/trains/");
    }

    // With no user folder known either, the options dialog opens.
    StoreCompleteSettings();
    bool dialog = false;
    TSettings settings(FProgram, [&](TSettings&) { dialog = true; });
    EXPECT_TRUE(settings.FirstRun());
    EXPECT_TRUE(dialog);
}

TEST_F(SettingsTest, SettersStoreChangesAtOnce)
{
    InstallSimulator();
    StoreCompleteSettings();
    TSettings settings(FProgram);
    ASSERT_FALSE(settings.Dirty());
    // The removed value is a probe. A write would bring CopyMode back, so its absence after the
    // two setters shows that equal values cause no write.
    Stored().DeleteValue("CopyMode");
    // Setting what is already set writes nothing.
    settings.SetCopyMode(cmLink);
    settings.SetPreferUnits(DefaultPreferUnits);
    EXPECT_FALSE(Stored().ValueExists("CopyMode"));

    // Each change is in the registry before the program ends; a write stores
    // every part, so the one missing value comes back too.
    settings.SetUserPath("/data/vehicles");
    EXPECT_EQ(settings.UserPath(), "/data/vehicles/");
    EXPECT_FALSE(settings.Dirty());
    EXPECT_EQ(Stored().ReadInteger("CopyMode"), cmLink);
    // The folder was set while the mode was still pmMSTS. Changing to pmUser must store it, with
    // the slash that SetUserPath added.
    settings.SetPathMode(pmUser);
    EXPECT_EQ(Stored().ReadInteger("PathMode"), pmUser);
    EXPECT_EQ(Stored().ReadString("UserPath"), "/data/vehicles/");
    settings.SetPathMode(pmAskPath);
    EXPECT_EQ(Stored().ReadString("UserPath"), "");  // only path mode 1 keeps the folder
    // Shorter than the seven units: the numbers not given become 0 instead of keeping their old
    // value, and the stored block still has its full 28 bytes (4 + 1 + 23).
    const TConvType two[] = {duFeet, puBar};
    settings.SetPreferUnits(two);
    EXPECT_EQ(settings.PreferUnits()[puiPressure], puBar);
    EXPECT_EQ(settings.PreferUnits()[puiMass], 0);
    // Feet (15) and bar (137) as 32-bit little-endian numbers, then zeros.
    EXPECT_EQ(Stored().ReadBinaryData("PreferUnits"), std::string("\x0f\0\0\0\x89", 5) + std::string(23, '\0'));

    settings.ResetPreferUnits();
    EXPECT_EQ(settings.PreferUnits(), DefaultPreferUnits);
    EXPECT_EQ(Stored().ReadBinaryData("PreferUnits"), DefaultUnitBytes);
}

TEST_F(SettingsTest, ApplicationKeyThatCannotBeCreated)
{
    // A plain file takes the place of a folder, so user.ini below it can't be created and opening
    // the application key fails. InstallSimulator() still works because it writes to the machine's
    // root.
    testsupport::WriteFile(FDir.File("plain"), "x");
    TRegistry::SetRootFile(rrCurrentUser, FDir.File("plain") + "/user.ini");
    InstallSimulator();
    bool dialog = false;
    {
        // The failure must not leave the constructor as an exception: defaults are used and the
        // dialog opens. The object is destroyed before FErrors is compared, so a second report
        // from the destructor would fail the test too.
        TSettings settings(FProgram, [&](TSettings&) { dialog = true; });
        EXPECT_TRUE(settings.FirstRun());
        EXPECT_EQ(settings.CopyMode(), cmCopyAuto);
        EXPECT_EQ(settings.InstallPath(), BinFolder());
    }
    EXPECT_TRUE(dialog);
    EXPECT_EQ(FErrors, std::vector<std::string>{"Unexpected registry error: can't create application key"});
}

TEST_F(SettingsTest, LanguagesNeedTheirFileBesideTheProgram)
{
    {
        // With no language on offer the list is empty; the entry for the built-in texts appears in
        // front once there is another to choose.
        TSettings settings(FProgram);
        EXPECT_EQ(settings.Languages().Count(), 0);
    }
    TRegistry& languages = Stored("Software\\Quorlin\\Corvane\\Languages");
    languages.WriteString("CSY", "Čeština");
    // Four letters on purpose. The file is looked up under the full name, Corvane.ENUX, but the
    // object slot holds three letters, so the code reads back as ENU. FRA has no file and must be
    // left out.
    languages.WriteString("ENUX", "English");
    languages.WriteString("FRA", "Français");
    testsupport::WriteFile(FDir.File("bin/Corvane.CSY"), "");
    testsupport::WriteFile(FDir.File("bin/Corvane.ENUX"), "");

    TSettings settings(FProgram);
    const TStrings& list = settings.Languages();
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.Strings(0), "Čeština (vestavěné texty)");
    EXPECT_EQ(TSettings::LanguageCodeOf(list.Objects(0)), "DEU");
    EXPECT_EQ(list.Strings(1), "Čeština");
    EXPECT_EQ(TSettings::LanguageCodeOf(list.Objects(1)), "CSY");
    EXPECT_EQ(list.Strings(2), "English");
    EXPECT_EQ(TSettings::LanguageCodeOf(list.Objects(2)), "ENU");
    // The slot holds the letters themselves, not an address, and must not be dereferenced. The
    // first letter is in the lowest byte: C is 0x43, S is 0x53 and Y is 0x59, which gives
    // 0x595343.
    EXPECT_EQ(reinterpret_cast<uintptr_t>(list.Objects(1)), 0x595343u);  // "CSY" in the low three bytes
}

TEST_F(SettingsTest, LanguageForTheNextStart)
{
    TSettings settings(FProgram);
    EXPECT_EQ(settings.LanguageCode(), "");
    settings.SetLanguageCode("CSY");
    EXPECT_EQ(settings.LanguageCode(), "CSY");
    // Static, so the language can be found before a TSettings exists. The choice is stored under
    // the Locales key, with the program's full path as the value name.
    EXPECT_EQ(TSettings::StartLanguageCode(FProgram), "CSY");

    TRegistry registry;
    ASSERT_TRUE(registry.OpenKeyReadOnly("Software\\Borland\\Locales"));
    EXPECT_EQ(registry.ReadString(FProgram), "CSY");
}

TEST_F(SettingsTest, SearchHistoryOf30TextsKeeps26)
{
    TSettings settings(FProgram);
    TStrings texts;
    // Four more texts than there are letters. text0 to text25 take a to z in list order, and
    // text26 to text29 are dropped. Together with MRU that makes the 27 value names checked below.
    for (int i = 0; i < 30; ++i)
        texts.Add("text" + std::to_string(i));
    settings.SaveSearchHistory(texts);

    TRegistry& key = Stored(HistoryKey);
    EXPECT_EQ(key.ReadString("MRU"), "abcdefghijklmnopqrstuvwxyz");
    EXPECT_EQ(key.ReadString("a"), "text0");
    EXPECT_EQ(key.ReadString("z"), "text25");
    EXPECT_EQ(key.GetValueNames().size(), 27u);

    TStrings loaded;
    settings.LoadSearchHistory(loaded);
    ASSERT_EQ(loaded.Count(), 26);
    EXPECT_EQ(loaded.Strings(2), "text2");
    EXPECT_EQ(TSettings::SearchLetterOf(loaded.Objects(2)), 'c');

    // A new text in front takes the lowest free letter; stored entries are not rewritten.
    loaded.Delete(2);
    // Deleting text2 has freed c, and the new text comes without a letter. Saving gives it c and
    // puts it first, so the order string becomes c, a, b, d and so on. The value changed under a
    // shows whether an entry that kept its letter is written again.
    loaded.Insert(0, "newest");
    key.WriteString("a", "changed elsewhere");
    settings.SaveSearchHistory(loaded);
    EXPECT_EQ(key.ReadString("MRU"), "cabdefghijklmnopqrstuvwxyz");
    EXPECT_EQ(key.ReadString("c"), "newest");
    EXPECT_EQ(key.ReadString("a"), "changed elsewhere");
    // The new text keeps its letter: saving the list again takes no other one.
    EXPECT_EQ(TSettings::SearchLetterOf(loaded.Objects(0)), 'c');
    // The same probe for the new entry: the first save put the letter into the list's object slot,
    // so the second finds it there and leaves the stored text alone.
    key.WriteString("c", "changed elsewhere");
    settings.SaveSearchHistory(loaded);
    EXPECT_EQ(key.ReadString("MRU"), "cabdefghijklmnopqrstuvwxyz");
    EXPECT_EQ(key.ReadString("c"), "changed elsewhere");
}

TEST_F(SettingsTest, SearchHistoryLoadSkipsWhatItCannotUse)
{
    TSettings settings(FProgram);
    // Loading replaces the list, so this entry must vanish even though no history is stored.
    TStrings list = History({{"stale", 'q'}});
    settings.LoadSearchHistory(list);
    EXPECT_EQ(list.Count(), 0);

    TRegistry& key = Stored(HistoryKey);
    // Read from left to right, B finds b whatever its case, - and ? are no letters, a is found, c
    // is empty and d is not text. That leaves Mass and Brake*, in the order of MRU, and the
    // unusable values are skipped without a report.
    key.WriteString("MRU", "B-a?cD");
    key.WriteString("a", "Brake*");
    key.WriteString("b", "Mass");
    key.WriteString("c", "");
    key.WriteBinaryData("d", "xy");
    settings.LoadSearchHistory(list);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Strings(0), "Mass");
    EXPECT_EQ(TSettings::SearchLetterOf(list.Objects(0)), 'b');
    EXPECT_EQ(list.Strings(1), "Brake*");
    EXPECT_TRUE(FErrors.empty());

    // Nothing is stored for an empty list; a letter held twice is given anew.
    TStrings none;
    settings.SaveSearchHistory(none);
    EXPECT_EQ(key.ReadString("MRU"), "B-a?cD");
    // x comes first and keeps b. y holds the same letter and gets the lowest free one, a; z has
    // none and gets c. Hence the order string bac.
    TStrings clash = History({{"x", 'b'}, {"y", 'b'}, {"z", 0}});
    settings.SaveSearchHistory(clash);
    EXPECT_EQ(key.ReadString("MRU"), "bac");
    EXPECT_EQ(key.ReadString("a"), "y");
    EXPECT_EQ(key.ReadString("c"), "z");
}

TEST_F(SettingsTest, LightClipboardIsOwned)
{
    // Counts destructions in a variable outside, which must outlive the settings because they free
    // the last object when they end.
    struct Counted {
        explicit Counted(int& counter) : freed(counter) {}
        ~Counted() { ++freed; }
        int& freed;
    };
    int freed = 0;
    {
        TSettings settings(FProgram);
        EXPECT_EQ(settings.LightClipboard(), nullptr);
        settings.SetLightClipboard(std::make_unique<Counted>(freed));
        void* first = settings.LightClipboard();
        // Handing back the object already held must neither free it nor adopt the new deleter. If
        // that deleter were adopted, the replacement two lines on would run it and fail.
        settings.SetLightClipboard(first, [](void*) { FAIL() << "the same object must not be freed"; });
        EXPECT_EQ(freed, 0);
        settings.SetLightClipboard(std::make_unique<Counted>(freed));
        EXPECT_EQ(freed, 1);
        EXPECT_NE(settings.LightClipboard(), nullptr);
    }
    EXPECT_EQ(freed, 2);
}

TEST_F(SettingsTest, NumericLocaleIsCWhileTheSettingsLive)
{
    // C.UTF-8 differs from C by name, which is enough to see the change and the return. setlocale
    // gives null where the system lacks the locale, and the test is then skipped.
    if (!std::setlocale(LC_NUMERIC, "C.UTF-8"))
        GTEST_SKIP() << "no C.UTF-8 locale";
    {
        TSettings settings(FProgram);
        EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    }
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C.UTF-8");
    // The locale belongs to the whole process, so it is set back for the tests that follow.
    std::setlocale(LC_NUMERIC, "C");
}

TEST_F(SettingsTest, ShippedLanguageFilesAreOfferedWithoutASetUpStep)
{
    testsupport::WriteFile(FDir.File("bin/Corvane.ENU"), "");
    Stored("Software\\Quorlin\\Corvane\\Languages").WriteString("ENU", "Angličtina");
    FStored.CloseKey();
    {
        TSettings settings(FProgram);
        const TStrings& list = settings.Languages();
        ASSERT_EQ(list.Count(), 2);
        // An entry already there keeps its name.
        EXPECT_EQ(list.Strings(1), "Angličtina");
    }
    // This file has no entry under Languages, yet it is offered with a name of its own. The
    // counterpart, an entry without a file, is left out in the test of the language files above.
    testsupport::WriteFile(FDir.File("bin/Corvane.CSY"), "");
    TSettings settings(FProgram);
    const TStrings& list = settings.Languages();
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(TSettings::LanguageCodeOf(list.Objects(0)), "DEU");
    // Compared by code, so the order of the languages after the built-in entry doesn't matter. The
    // loop starts at 1 to pass over that entry.
    std::map<std::string, std::string> byCode;
    for (int i = 1; i < list.Count(); ++i)
        byCode[TSettings::LanguageCodeOf(list.Objects(i))] = list.Strings(i);
    EXPECT_EQ(byCode, (std::map<std::string, std::string>{{"CSY", "Čeština"}, {"ENU", "Angličtina"}}));
}
