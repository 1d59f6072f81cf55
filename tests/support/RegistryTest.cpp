/*
 * Checks the registry replacement that keeps keys and values in INI files: what survives in the
 * file, how keys and names are matched, and which operations return false or throw. The fixture
 * gives each of its tests fresh files for both roots, so tests share no keys. The last test uses
 * no fixture, because it checks the default file locations, and so has to restore the environment
 * itself.
 */
#include "RegistryFixture.h"

#include <filesystem>

namespace {

const char* const AppKey = "Software\\Quorlin\\Corvane";

}  // namespace

TEST_F(RegistryTest, ValuesSurviveAFreshReadOfTheFile)
{
    // The explicit length keeps the zero bytes, at which a plain literal would end.
    const std::string bytes("\x08\x00\x00\x00\x87\x00\xff\x00", 8);
    {
        TRegistry registry;
        ASSERT_TRUE(registry.OpenKey(AppKey, true));
        registry.WriteInteger("CopyMode", 2);
        // Commas, quotes and semicolons in a value, and slashes, a colon or a leading @ in the
        // names below, must come back unchanged from the INI text.
        registry.WriteString("UserPath", "/home/a, b/\"q\"; c");
        // The empty name is a value of its own and is one of the eight names counted at the end.
        registry.WriteString("", "/opt/corvane/");
        registry.WriteBinaryData("PreferUnits", bytes);
        registry.WriteBool("FirstRun", true);
        registry.WriteString("/usr/bin/Corvane", "CSY");
        registry.WriteString("C:\\Programs\\Corvane.exe", "DEU");
        registry.WriteString("@home", "at");
    }
    // A copy of the file under another name is read without any cached state.
    const std::string copy = FDir.File("copy.ini");
    std::filesystem::copy_file(UserFile(), copy);
    // Pointing the root at a new path forces a read from disk; reading under the old name could be
    // answered from memory.
    TRegistry::SetRootFile(rrCurrentUser, copy);

    TRegistry registry;
    ASSERT_TRUE(registry.OpenKeyReadOnly(AppKey));
    EXPECT_EQ(registry.ReadInteger("CopyMode"), 2);
    EXPECT_EQ(registry.ReadString("UserPath"), "/home/a, b/\"q\"; c");
    EXPECT_EQ(registry.ReadString(""), "/opt/corvane/");
    EXPECT_EQ(registry.GetDataType("PreferUnits"), rdBinary);
    EXPECT_EQ(registry.GetDataSize("PreferUnits"), 8);
    EXPECT_EQ(registry.ReadBinaryData("PreferUnits"), bytes);
    EXPECT_TRUE(registry.ReadBool("FirstRun"));
    EXPECT_EQ(registry.ReadString("/usr/bin/Corvane"), "CSY");
    EXPECT_EQ(registry.ReadString("C:\\Programs\\Corvane.exe"), "DEU");
    EXPECT_EQ(registry.ReadString("@home"), "at");
    EXPECT_EQ(registry.GetValueNames().size(), 8u);
}

TEST_F(RegistryTest, KeysAndNamesIgnoreCase)
{
    TRegistry registry;
    ASSERT_TRUE(registry.OpenKey(AppKey, true));
    registry.WriteString("UserPath", "x");
    registry.CloseKey();

    // Besides the case, a backslash at either end of the path makes no difference.
    ASSERT_TRUE(registry.OpenKeyReadOnly("\\software\\QUORLIN\\corvane\\"));
    EXPECT_EQ(registry.ReadString("userpath"), "x");
    EXPECT_TRUE(registry.ValueExists("USERPATH"));
    registry.CloseKey();
    ASSERT_TRUE(registry.OpenKey("SOFTWARE\\Quorlin\\Corvane", false));
    registry.WriteString("USERPATH", "y");
    // Writing under another spelling replaces the value but keeps the name as first written, so
    // there is still one entry.
    ASSERT_EQ(registry.GetValueNames(), std::vector<std::string>{"UserPath"});
    EXPECT_EQ(registry.ReadString("UserPath"), "y");
}

TEST_F(RegistryTest, KeysExistWithParentsAndWithoutValues)
{
    TRegistry registry;
    EXPECT_FALSE(registry.KeyExists(AppKey));
    EXPECT_FALSE(registry.OpenKey(AppKey, false));
    // Creates the parents on the way, so AppKey exists afterwards although nothing was written to
    // it.
    ASSERT_TRUE(registry.CreateKey("Software\\Quorlin\\Corvane\\Languages"));
    EXPECT_TRUE(registry.KeyExists(AppKey));
    EXPECT_TRUE(registry.KeyExists("Software"));
    // The start of a key's name is not a key: only whole path parts match.
    EXPECT_FALSE(registry.KeyExists("Soft"));

    ASSERT_TRUE(registry.OpenKey(AppKey, false));
    EXPECT_TRUE(registry.GetValueNames().empty());
    EXPECT_EQ(registry.GetKeyNames(), std::vector<std::string>{"Languages"});
    // A relative path continues from the open key.
    ASSERT_TRUE(registry.OpenKey("SearchHistory", true));
    // The open key's path and the relative part are joined without a leading backslash.
    EXPECT_EQ(registry.CurrentPath(), "Software\\Quorlin\\Corvane\\SearchHistory");
    EXPECT_TRUE(registry.GetValueNames().empty());

    registry.CloseKey();
    // Deleting a key takes the keys below it along.
    ASSERT_TRUE(registry.DeleteKey("Software\\Quorlin"));
    EXPECT_FALSE(registry.KeyExists("Software\\Quorlin\\Corvane\\Languages"));
}

TEST_F(RegistryTest, DeletingTheLastValueKeepsTheKey)
{
    TRegistry registry;
    ASSERT_TRUE(registry.OpenKey(AppKey, true));
    registry.WriteBool("FirstRun", true);
    EXPECT_TRUE(registry.DeleteValue("firstrun"));
    // The value is already gone, removed under its lower-case name; a missing value gives false,
    // not an exception.
    EXPECT_FALSE(registry.DeleteValue("FirstRun"));
    registry.CloseKey();
    EXPECT_TRUE(registry.KeyExists(AppKey));
}

TEST_F(RegistryTest, ReadsOfMissingOrMistypedValues)
{
    TRegistry registry;
    ASSERT_TRUE(registry.OpenKey(AppKey, true));
    registry.WriteString("Text", "12a");
    // Text that is a whole number can be read as an integer, while "12a" is refused and not cut to
    // 12.
    registry.WriteString("Number", "-17");
    registry.WriteBinaryData("Bytes", "ab");

    // A missing string reads as empty and a missing size as -1, but a missing integer or binary
    // value throws.
    EXPECT_EQ(registry.ReadString("Missing"), "");
    EXPECT_EQ(registry.GetDataSize("Missing"), -1);
    EXPECT_THROW(registry.ReadInteger("Missing"), ERegistryException);
    EXPECT_THROW(registry.ReadInteger("Text"), ERegistryException);
    EXPECT_EQ(registry.ReadInteger("Number"), -17);
    EXPECT_THROW(registry.ReadString("Bytes"), ERegistryException);
    EXPECT_THROW(registry.ReadBinaryData("Text"), ERegistryException);
    EXPECT_THROW(registry.ReadBinaryData("Missing"), ERegistryException);
}

TEST_F(RegistryTest, ReadOnlyKeysAndUnwritableFilesRefuseWrites)
{
    {
        TRegistry registry;
        ASSERT_TRUE(registry.OpenKey(AppKey, true));
        registry.WriteInteger("CopyMode", 1);
        registry.CloseKey();
        ASSERT_TRUE(registry.OpenKeyReadOnly(AppKey));
        // On a key opened read-only, writing throws while deleting only returns false; the stored
        // 1 is unchanged after both.
        EXPECT_THROW(registry.WriteInteger("CopyMode", 2), ERegistryException);
        EXPECT_FALSE(registry.DeleteValue("CopyMode"));
        EXPECT_EQ(registry.ReadInteger("CopyMode"), 1);
    }
    // A root file whose folder cannot exist (its parent is a file).
    testsupport::WriteFile(FDir.File("plain"), "x");
    TRegistry::SetRootFile(rrCurrentUser, FDir.File("plain") + "/user.ini");
    TRegistry registry;
    EXPECT_FALSE(registry.CreateKey(AppKey));
    EXPECT_FALSE(registry.OpenKey(AppKey, true));
    EXPECT_FALSE(registry.KeyExists(AppKey));
    // No key could be opened, so the write must fail loudly and leave nothing that a later lookup
    // would find.
    EXPECT_THROW(registry.WriteString("Name", "value"), ERegistryException);
    EXPECT_FALSE(registry.ValueExists("Name"));
}

TEST_F(RegistryTest, RootsAreSeparateFiles)
{
    SetMachineValue("Software\\Microsoft\\Microsoft Games\\Train Simulator\\1.0", "Path", "D:\\MSTS");
    TRegistry user;
    // A lookup of a missing key must not create the user's file, which is checked at the end.
    EXPECT_FALSE(user.KeyExists("Software\\Microsoft"));
    user.SetRootKey(rrLocalMachine);
    ASSERT_TRUE(user.OpenKeyReadOnly("Software\\Microsoft\\Microsoft Games\\Train Simulator\\1.0"));
    EXPECT_EQ(user.ReadString("Path"), "D:\\MSTS");
    EXPECT_TRUE(std::filesystem::exists(MachineFile()));
    EXPECT_FALSE(std::filesystem::exists(UserFile()));
}

TEST(RegistryLocation, EnvironmentFolderOrStandardFile)
{
    // An empty path removes the override, so that RootFile works out the location itself.
    TRegistry::SetRootFile(rrCurrentUser, {});
    const char* old = std::getenv("CORVANE_REGISTRY_DIR");
    // Copied because the pointer from getenv may become invalid once the variable is changed.
    const std::string saved = old ? old : "";
    ::setenv("CORVANE_REGISTRY_DIR", "/tmp/corvane-reg", 1);
    EXPECT_EQ(TRegistry::RootFile(rrCurrentUser), "/tmp/corvane-reg/user.ini");
    EXPECT_EQ(TRegistry::RootFile(rrLocalMachine), "/tmp/corvane-reg/machine.ini");
    ::unsetenv("CORVANE_REGISTRY_DIR");
    EXPECT_NE(TRegistry::RootFile(rrCurrentUser).find("Quorlin/Corvane.ini"), std::string::npos);
    // If the variable was not set before, the unset above has already restored that state.
    if (old)
        ::setenv("CORVANE_REGISTRY_DIR", saved.c_str(), 1);
}
