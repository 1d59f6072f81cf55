/*
 * Checks the shortening of path names and a list of recent files that shows itself in a menu,
 * mirrors itself in a drop-down and keeps its names in the registry. The fixture links one list to
 * one menu with automatic saving off, so adding a name writes nothing until the list is told to.
 * The newest name stands at index 0 in the list, at digit 0 in the menu and under File1 in the
 * registry. Tests that need other settings build their own list.
 */
#include "common/WidgetTestSupport.h"
#include "components/MRUList.h"
#include "support/Registry.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>

#include <memory>

namespace {

struct AbbreviateCase {
    const char* name;
    // Counts the characters of the result: the third row yields 61 of the allowed 64, and one more
    // folder, "\Trainset" with 9, would make 70.
    int maxLength;
    // Matters when the bare file name exceeds the limit: true gives all its 25 characters although
    // 10 are allowed, false gives an empty string.
    bool keepFileName;
    const char* expected;
};

class AbbreviateNameTest : public ::testing::TestWithParam<AbbreviateCase> {};

TEST_P(AbbreviateNameTest, ShortensAsTheMenuNeeds)
{
    const AbbreviateCase& c = GetParam();
    EXPECT_EQ(AbbreviateName(c.name, c.maxLength, c.keepFileName), c.expected) << c.name;
}

// The second row keeps "C:\Programme" and "\...", 16 characters. Counted from the end, "\loco.eng"
// makes 25, "\Loco" 30 and "\Trainset" 39; "\Trains" would make 46, over the limit of 40.
INSTANTIATE_TEST_SUITE_P(
    Cases, AbbreviateNameTest,
    ::testing::Values(
        AbbreviateCase{"C:\\Trains\\loco.eng", 64, true, "C:\\Trains\\loco.eng"},
        // Drive, first folder, "\..." and as many trailing folders as fit.
        AbbreviateCase{"C:\\Programme\\Train Simulator\\Trains\\Trainset\\Loco\\loco.eng", 40, true,
                       "C:\\Programme\\...\\Trainset\\Loco\\loco.eng"},
        AbbreviateCase{"C:\\Programme\\Microsoft Games\\Train Simulator\\Trains\\Trainset\\Some Long Loco Folder\\"
                       "Engine Number 1234.eng",
                       64, true, "C:\\Programme\\...\\Some Long Loco Folder\\Engine Number 1234.eng"},
        AbbreviateCase{"\\\\server\\share\\vehicles\\czech\\electric\\E499.eng", 30, true, "\\\\server\\share\\...\\E499.eng"},
        AbbreviateCase{"/home/author/vehicles/czech/electric/E499.eng", 30, true, "/home/.../electric/E499.eng"},
        // Prefix and file name alone do not fit: the file name.
        AbbreviateCase{"C:\\Programme\\Trains\\averyveryverylongname.eng", 30, true, "averyveryverylongname.eng"},
        // The file part alone is too long.
        AbbreviateCase{"C:\\Trains\\averyveryverylongname.eng", 10, true, "averyveryverylongname.eng"},
        AbbreviateCase{"C:\\Trains\\averyveryverylongname.eng", 10, false, ""}));

class MRUListTest : public widgettest::WidgetTest {
protected:
    void SetUp() override
    {
        menu = std::make_unique<QMenu>();
        list = std::make_unique<TMRUList>();
        // The list puts "Software\" before this key and "\Recent File List" after it, so TearDown
        // spells the key differently.
        list->SetKey("Quorlin\\MRUTest");
        list->SetAutoSave(false);
        list->SetOnClick([this](TMRUList&, QAction*, const std::string& name) { clicked = name; });
        list->SetMenuItem(menu.get());
    }
    void TearDown() override
    {
        TRegistry registry;
        registry.DeleteKey("Software\\Quorlin\\MRUTest");
    }

    // Gives the visible captions below the clear entry and the separator. An empty list yields the
    // mark "<leer>", so a size of 1 does not prove that a file is present.
    std::vector<QString> FileCaptions() const
    {
        std::vector<QString> captions;
        const QList<QAction*> items = menu->actions();
        for (int i = 2; i < items.size(); ++i)
            if (items[i]->isVisible())
                captions.push_back(items[i]->text());
        return captions;
    }

    std::unique_ptr<QMenu> menu;
    // Declared after the menu and therefore destroyed before it, so the menu is still there when
    // the list goes.
    std::unique_ptr<TMRUList> list;
    std::string clicked;
};

TEST_F(MRUListTest, EmptyListShowsDisabledEmptyMarkAndDisabledClearEntry)
{
    const QList<QAction*> items = menu->actions();
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0]->text(), QString::fromUtf8("&Liste löschen"));
    EXPECT_FALSE(items[0]->isEnabled());
    EXPECT_TRUE(items[1]->isSeparator());
    EXPECT_EQ(items[2]->text(), "<leer>");
    EXPECT_FALSE(items[2]->isEnabled());
}

TEST_F(MRUListTest, EleventhNameDropsTheOldestAndPresentNameMovesToTop)
{
    for (int i = 1; i <= 11; ++i)
        list->Add("/v/loco" + std::to_string(i) + ".eng");
    EXPECT_EQ(list->Count(), 10);
    std::vector<QString> captions = FileCaptions();
    ASSERT_EQ(captions.size(), 10u);
    EXPECT_EQ(captions.front(), "&0 /v/loco11.eng");
    EXPECT_EQ(captions.back(), "&9 /v/loco2.eng");
    EXPECT_EQ(list->Find("/v/loco1.eng"), nullptr);

    // The name is already present, so it moves up instead of being added: loco11 slides to
    // position 1 and no name is dropped.
    list->Add("/v/loco5.eng");
    captions = FileCaptions();
    ASSERT_EQ(captions.size(), 10u);
    EXPECT_EQ(captions[0], "&0 /v/loco5.eng");
    EXPECT_EQ(captions[1], "&1 /v/loco11.eng");
    EXPECT_TRUE(menu->actions()[0]->isEnabled());
}

TEST_F(MRUListTest, DeletingTheOnlyEntryLeavesTheEmptyMark)
{
    list->Add("/v/a.eng");
    list->Delete("/v/a.eng");
    EXPECT_EQ(list->Count(), 0);
    EXPECT_TRUE(FileCaptions().size() == 1 && FileCaptions()[0] == "<leer>");
    EXPECT_FALSE(menu->actions()[0]->isEnabled());
}

TEST_F(MRUListTest, ChoosingAnEntryOrItsDropDownMirrorReportsTheFullName)
{
    QMenu dropDown;
    list->SetDropDownMenu(&dropDown);
    list->Add("/v/a & b.eng");
    list->Add("/v/c.eng");
    ASSERT_EQ(dropDown.actions().size(), 2);
    EXPECT_EQ(dropDown.actions()[0]->text(), "/v/c.eng");
    // Qt takes a single "&" in a caption as the mark of a shortcut letter, so a real one is
    // doubled. Find and the click handler keep the plain name.
    EXPECT_EQ(dropDown.actions()[1]->text(), "/v/a && b.eng");
    list->Find("/v/a & b.eng")->trigger();
    EXPECT_EQ(clicked, "/v/a & b.eng");
    dropDown.actions()[0]->trigger();
    EXPECT_EQ(clicked, "/v/c.eng");
    list->Delete(0);
    EXPECT_EQ(dropDown.actions().size(), 1);
}

TEST_F(MRUListTest, EntriesAreDisabledWithoutClickHandler)
{
    TMRUList plain;
    QMenu other;
    plain.SetAutoSave(false);
    plain.SetMenuItem(&other);
    plain.Add("/v/a.eng");
    EXPECT_FALSE(plain.Find("/v/a.eng")->isEnabled());
}

TEST_F(MRUListTest, RegistryRoundTripKeepsOrderAndForgetsRemovedPositions)
{
    list->Add("/v/old.eng");
    list->Add("/v/mid.eng");
    list->Add("/v/new.eng");
    // Stores new, mid and old as File1 to File3. The second write has two names and must remove
    // File3, or the deleted name would return on the next reading.
    list->WriteList();
    list->Delete("/v/old.eng");
    list->WriteList();

    TRegistry registry;
    ASSERT_TRUE(registry.OpenKeyReadOnly(list->RegistryKey()));
    EXPECT_EQ(list->RegistryKey(), "Software\\Quorlin\\MRUTest\\Recent File List");
    EXPECT_EQ(registry.ReadString("File1"), "/v/new.eng");
    EXPECT_FALSE(registry.ValueExists("File3"));

    TMRUList reread;
    reread.SetAutoSave(false);
    reread.SetKey("Quorlin\\MRUTest");
    reread.Loaded();
    ASSERT_EQ(reread.Count(), 2);
    EXPECT_EQ(reread.Items().Strings(0), "/v/new.eng");
    EXPECT_EQ(reread.Items().Strings(1), "/v/mid.eng");

    // Clear empties the stored values even though automatic saving is off for this list.
    reread.Clear();
    EXPECT_TRUE(registry.GetValueNames().empty());
}

TEST_F(MRUListTest, AutoSaveWritesEachChangeAtOnce)
{
    TMRUList saving;
    saving.SetKey("Quorlin\\MRUTest");
    saving.Add("/v/kept.eng");
    saving.Add("/v/second.eng");
    // While the list lives: a crash later loses nothing.
    TRegistry registry;
    ASSERT_TRUE(registry.OpenKeyReadOnly("Software\\Quorlin\\MRUTest\\Recent File List"));
    EXPECT_EQ(registry.ReadString("File1"), "/v/second.eng");
    EXPECT_EQ(registry.ReadString("File2"), "/v/kept.eng");
    saving.Delete("/v/second.eng");
    EXPECT_EQ(registry.ReadString("File1"), "/v/kept.eng");
    EXPECT_FALSE(registry.ValueExists("File2"));

    // Without AutoSave nothing is written.
    TMRUList quiet;
    // Needs a key of its own: the one above exists by now, so opening it would succeed whether or
    // not this list wrote.
    quiet.SetKey("Quorlin\\MRUQuiet");
    quiet.SetAutoSave(false);
    quiet.Add("/v/other.eng");
    EXPECT_FALSE(TRegistry().OpenKeyReadOnly("Software\\Quorlin\\MRUQuiet\\Recent File List"));
}

}  // namespace
