/*
 * Drives the options dialog against settings kept in registry files of the scratch folder. Tests
 * seed the registry through StoredSettings, then either build a TDlgOptions and inspect its
 * widgets or go through ExecuteOptionsDialog, whose callback plays the user and hands back the
 * dialog's result. The first-start tests run the dialog from inside the TSettings constructor
 * instead, with an empty registry. Outcomes are read from the settings object and, where storage
 * matters, from the registry or a second TSettings. The order is fixed throughout: registry values
 * and language files must exist before the TSettings that reads them is built.
 */
#include "DialogTestSupport.h"

#include "components/MeasuredEdit.h"
#include "editor/dialogs/DlgOptions.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>
#include <functional>
#include <optional>

namespace dialogtest {
namespace {

// Compared as a whole with the recorded box texts, so a change to the wording or to the quoted
// option label has to be made here too.
const char* const InvalidPathText = "Musíte zadat platnou cestu nebo vybrat «ptát se pokaždé»";

// Lays out each unit as four bytes, lowest byte first, whatever the byte order of the machine. A
// unit with the value 0x01020304 gives 04 03 02 01, and the seven units of StoredUnits give 28
// bytes.
std::string UnitBytes(const TPreferUnits& units)
{
    // The shift runs through 0, 8, 16 and 24, and the cast to an unsigned type keeps the sign out
    // of the shifted value.
    std::string bytes;
    for (TConvType unit : units)
        for (int shift = 0; shift < 32; shift += 8)
            bytes.push_back(static_cast<char>((uint32_t(unit) >> shift) & 0xFF));
    return bytes;
}

// The position carries the meaning: entry i belongs to label i of UnitLabels() and to the
// puiPressure and puiMass indexes, so the order here must follow both.
const TPreferUnits StoredUnits = {duCentimeters, puBar, suKmh, vuLiters, fuNewton, puHorsePower, muKilograms};

// Adds to the common frame a registry filled as after an earlier run, a scripted dialog run, and
// one set of edits that the OK test and the cancel test share.
class DlgOptionsTest : public DialogTest {
protected:
    // Settings as an earlier run stored them: the simulator installed, not a first run.
    std::unique_ptr<TSettings> StoredSettings(uint8_t pathMode, const std::string& userPath, uint8_t copyMode)
    {
        // Has to come before the TSettings is built: the path tests expect the simulator's radio
        // button to be enabled and its folder to be shown.
        InstallSimulator();
        TRegistry& key = Key();
        key.WriteInteger("CopyMode", copyMode);
        key.WriteInteger("PathMode", pathMode);
        key.WriteString("UserPath", userPath);
        // The same byte layout is expected back in OkWritesTheChangedValues, so reading and
        // writing are held to one format.
        key.WriteBinaryData("PreferUnits", UnitBytes(StoredUnits));
        // The fixture has one registry object for the user's root; closing it here means it is no
        // longer open on the key when the settings read it.
        key.CloseKey();
        auto settings = std::make_unique<TSettings>(Program);
        // These two checks are the ground for the rest: the stored values were recognised as an
        // earlier run, and loading them did not count as a change.
        EXPECT_FALSE(settings->FirstRun());
        EXPECT_FALSE(settings->Dirty());
        return settings;
    }

    // Runs the dialog entry: `act` plays the user, then the button is clicked.
    static bool Run(TSettings& settings, bool firstRun, const std::function<void(TDlgOptions&)>& act, bool ok)
    {
        // The callback takes the place of the user. A disabled button ignores click(), so when the
        // choice cannot be accepted the dialog stays unaccepted and a test that expects true
        // fails.
        return ExecuteOptionsDialog(settings, nullptr, firstRun, [&](TDlgOptions& dialog) {
            act(dialog);
            (ok ? dialog.BtnOK : dialog.BtnCancel)->click();
            return dialog.result();
        });
    }

    // Alters the path mode, the folder, the copy mode and two of the seven units. The other five
    // units stay put, so a test can also see that they are kept. The folder has no trailing slash
    // on purpose of the check in OkWritesTheChangedValues, which expects one.
    static void ChangeEverything(TDlgOptions& dialog)
    {
        dialog.RbtnPathUser->click();
        dialog.EdUserPath->setText(QStringLiteral("/data/vehicles"));
        dialog.RbtnCopyQuestion->click();
        dialog.MPressure->SetMeasure(puKiloPascal);
        dialog.MWeight->SetMeasure(muPounds);
    }
};

TEST_F(DlgOptionsTest, ShowsTheSettings)
{
    auto settings = StoredSettings(pmUser, "/home/author/trains/", cmLink);
    TDlgOptions dialog(*settings, false);
    EXPECT_EQ(dialog.windowTitle(), "Nastavení");
    EXPECT_EQ(dialog.BtnOK->text(), "Přijmout");
    EXPECT_EQ(dialog.BtnCancel->text(), "Zrušit");
    EXPECT_EQ(dialog.EdMSTSPath->text().toStdString(), settings->MSTSPath());
    // Without this check the comparison above would also pass if both paths were empty.
    EXPECT_FALSE(dialog.EdMSTSPath->text().isEmpty());
    EXPECT_TRUE(dialog.EdMSTSPath->isReadOnly());
    EXPECT_EQ(dialog.EdUserPath->text(), "/home/author/trains/");
    EXPECT_TRUE(dialog.RbtnPathUser->isChecked());
    // Enabled although another mode is chosen, because the simulator is installed; the first-start
    // test without it expects the opposite.
    EXPECT_TRUE(dialog.RbtnPathMSTS->isEnabled());
    EXPECT_TRUE(dialog.EdUserPath->isEnabled());
    EXPECT_TRUE(dialog.BtnUserPath->isEnabled());
    EXPECT_TRUE(dialog.RbtnCopyLink->isChecked());
    EXPECT_EQ(dialog.PathMode(), pmUser);
    EXPECT_EQ(dialog.CopyMode(), cmLink);
    const std::array<TMeasure*, 7> labels = dialog.UnitLabels();
    // Labels and stored units are matched by index, which also checks that the bytes were decoded
    // in the order they were written.
    for (size_t i = 0; i < labels.size(); ++i)
        EXPECT_EQ(labels[i]->Measure(), StoredUnits[i]) << i;
    // Nothing changed yet, so there is nothing to accept.
    EXPECT_FALSE(dialog.BtnOK->isEnabled());
}

TEST_F(DlgOptionsTest, UnitLabelsOfferTheirFamilysChoice)
{
    auto settings = StoredSettings(pmMSTS, "", cmCopyAuto);
    TDlgOptions dialog(*settings, false);
    // One row per label, in the order of UnitLabels(). Within a row the order is free, since both
    // sides are sorted before the comparison.
    const std::vector<std::vector<TConvType>> offered = {
        {duCentimeters, duMeters, duInches, duFeet},
        {puPascal, puMmHg, puKiloPascal, puPsi, puKgCm2, puBar, puInHg},
        {suMeterPerSec, suKmh, suMilesPerHour},
        {vuCubicMeters, vuCubicInches, vuCubicFeet, vuLiters},
        {fuNewton, fuPoundsForce, fuKiloNewton},
        {puWatts, puHorsePower, puKiloWatts},
        {muKilograms, muMetricTons, muPounds},
    };
    const std::array<TMeasure*, 7> labels = dialog.UnitLabels();
    for (size_t i = 0; i < labels.size(); ++i) {
        std::vector<TConvType> menu;
        // Each menu entry carries its unit as an integer in data(), so the test does not depend on
        // the entry's caption.
        for (QAction* entry : labels[i]->PopupMenu()->actions())
            menu.push_back(static_cast<TConvType>(entry->data().toInt()));
        // Sorting drops the menu's order from the comparison, while a missing, additional or
        // doubled unit still fails.
        std::sort(menu.begin(), menu.end());
        std::vector<TConvType> expected = offered[i];
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(menu, expected) << i;
    }
}

TEST_F(DlgOptionsTest, OkWritesTheChangedValues)
{
    auto settings = StoredSettings(pmMSTS, "", cmCopyAuto);
    EXPECT_TRUE(Run(*settings, false, ChangeEverything, true));
    EXPECT_EQ(settings->PathMode(), pmUser);
    // The text entered was "/data/vehicles"; the settings hold it with a closing slash.
    EXPECT_EQ(settings->UserPath(), "/data/vehicles/");
    EXPECT_EQ(settings->CopyMode(), cmAskCopy);
    // Starts from the stored units and replaces two entries, so a dialog that reset or shifted the
    // other five would be caught.
    TPreferUnits expected = StoredUnits;
    expected[puiPressure] = puKiloPascal;
    expected[puiMass] = muPounds;
    EXPECT_EQ(settings->PreferUnits(), expected);

    // The registry has them once the settings end.
    settings.reset();
    TRegistry& key = Key();
    EXPECT_EQ(key.ReadInteger("PathMode"), pmUser);
    EXPECT_EQ(key.ReadInteger("CopyMode"), cmAskCopy);
    EXPECT_EQ(key.ReadString("UserPath"), "/data/vehicles/");
    EXPECT_EQ(key.ReadBinaryData("PreferUnits"), UnitBytes(expected));
}

TEST_F(DlgOptionsTest, SaveModeKeepsTheTextUntilTheRewriteIsChosen)
{
    auto settings = StoredSettings(pmMSTS, "", cmCopyAuto);
    // StoredSettings writes no SaveMode value, which makes this the case of a missing value.
    EXPECT_EQ(settings->SaveMode(), svKeepText) << "settings from before the choice existed keep the text";
    {
        // The block ends this dialog before Run opens another one on the same settings.
        TDlgOptions dialog(*settings, false);
        EXPECT_EQ(dialog.RbtnSaveKeep->text(), "zachovat text souboru, změnit jen upravené hodnoty");
        EXPECT_EQ(dialog.RbtnSaveRewrite->text(), "přepsat celý soubor v pořadí simulátoru");
        EXPECT_TRUE(dialog.RbtnSaveKeep->isChecked());
    }
    EXPECT_TRUE(Run(*settings, false, [](TDlgOptions& dialog) { dialog.RbtnSaveRewrite->click(); }, true));
    EXPECT_EQ(settings->SaveMode(), svRewrite);
    settings.reset();
    EXPECT_EQ(Key().ReadInteger("SaveMode"), svRewrite);
    Key().CloseKey();

    // The next start shows the stored choice; cancelling keeps it.
    auto next = std::make_unique<TSettings>(Program);
    EXPECT_EQ(next->SaveMode(), svRewrite);
    // The dialog does switch to the other button here, so the unchanged mode afterwards shows that
    // cancelling drops the choice.
    EXPECT_FALSE(Run(*next, false, [](TDlgOptions& dialog) {
        EXPECT_TRUE(dialog.RbtnSaveRewrite->isChecked());
        dialog.RbtnSaveKeep->click();
    }, false));
    EXPECT_EQ(next->SaveMode(), svRewrite);
}

TEST_F(DlgOptionsTest, UserFolderCountsOnlyInItsMode)
{
    auto settings = StoredSettings(pmUser, "/old/", cmCopyAuto);
    EXPECT_TRUE(Run(*settings, false, [](TDlgOptions& dialog) {
        // The text is entered while the user folder is still the chosen mode. What decides is the
        // mode at the moment of OK: it is "ask" by then, so "/typed/" is dropped and "/old/"
        // stays.
        dialog.EdUserPath->setText(QStringLiteral("/typed/"));
        dialog.RbtnPathQuestion->click();
    }, true));
    EXPECT_EQ(settings->PathMode(), pmAskPath);
    EXPECT_EQ(settings->UserPath(), "/old/");
}

TEST_F(DlgOptionsTest, CancelChangesNothing)
{
    auto settings = StoredSettings(pmMSTS, "", cmCopyAuto);
    EXPECT_FALSE(Run(*settings, false, ChangeEverything, false));
    EXPECT_EQ(settings->PathMode(), pmMSTS);
    EXPECT_EQ(settings->UserPath(), "");
    EXPECT_EQ(settings->CopyMode(), cmCopyAuto);
    EXPECT_EQ(settings->PreferUnits(), StoredUnits);
    // Cancelling must not leave the settings marked as changed either.
    EXPECT_FALSE(settings->Dirty());
}

TEST_F(DlgOptionsTest, AcceptIsEnabledExactlyWhileTheChoiceIsValid)
{
    auto settings = StoredSettings(pmMSTS, "", cmCopyAuto);
    TDlgOptions dialog(*settings, false);
    struct Step {
        const char* what;
        std::function<void()> act;
        bool valid;
        bool userPathEnabled;
    };
    // The steps act on one dialog and build on each other, so their order matters. Going back to
    // the user folder is invalid because the folder was erased two steps earlier and is still
    // empty.
    const Step steps[] = {
        {"user folder without a folder", [&] { dialog.RbtnPathUser->click(); }, false, true},
        {"a folder typed", [&] { dialog.EdUserPath->setText(QStringLiteral("/x")); }, true, true},
        {"the folder erased", [&] { dialog.EdUserPath->clear(); }, false, true},
        {"ask every time", [&] { dialog.RbtnPathQuestion->click(); }, true, false},
        {"back to the user folder", [&] { dialog.RbtnPathUser->click(); }, false, true},
        {"the simulator's folder", [&] { dialog.RbtnPathMSTS->click(); }, true, false},
        {"a unit changed", [&] { dialog.MForce->SetMeasure(fuKiloNewton); }, true, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        EXPECT_EQ(dialog.PathChoiceValid(), step.valid);
        // The button follows validity here because the first step has already changed something;
        // in an untouched dialog it is disabled even with a valid choice. Returning to the stored
        // simulator mode does not disable it again.
        EXPECT_EQ(dialog.BtnOK->isEnabled(), step.valid);
        EXPECT_EQ(dialog.EdUserPath->isEnabled(), step.userPathEnabled);
        EXPECT_EQ(dialog.BtnUserPath->isEnabled(), step.userPathEnabled);
    }
}

TEST_F(DlgOptionsTest, ACopyModeChangeAloneCanBeAccepted)
{
    auto settings = StoredSettings(pmMSTS, "", cmCopyAuto);
    EXPECT_TRUE(Run(*settings, false, [](TDlgOptions& dialog) {
        // The path choice keeps its stored, valid state, so the copy mode is the one change that
        // can enable the button.
        dialog.RbtnCopyLink->click();
        EXPECT_TRUE(dialog.BtnOK->isEnabled());
    }, true));
    EXPECT_EQ(settings->CopyMode(), cmLink);
}

// A first start without the simulator offers the home folder, which Enter
// accepts as it stands.
TEST_F(DlgOptionsTest, FirstRunWithoutSimulatorAcceptsTheHomeFolderWithEnter)
{
    // Starts empty so that a callback that never ran can be told from a dialog that was cancelled.
    std::optional<bool> result;
    // The callback runs during construction, so the code inside works on the firstRun parameter
    // and leaves the outer variable alone.
    TSettings settings(Program, [&](TSettings& firstRun) {
        result = ExecuteOptionsDialog(firstRun, nullptr, true, [&](TDlgOptions& dialog) {
            EXPECT_TRUE(dialog.BtnOK->isEnabled());
            EXPECT_FALSE(dialog.RbtnPathMSTS->isEnabled());
            EXPECT_TRUE(dialog.RbtnPathUser->isChecked());
            EXPECT_EQ(dialog.EdUserPath->text(), QDir::toNativeSeparators(QDir::homePath()));
            dialog.show();
            dialog.EdUserPath->setFocus();
            // The key goes to the folder edit and not to the button, which covers Enter pressed
            // right where the user would type.
            widgettest::Key(dialog.EdUserPath, Qt::Key_Return);
            return dialog.result();
        });
    });
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(*result);
    EXPECT_TRUE(Boxes.Texts.empty());
    EXPECT_EQ(settings.PathMode(), pmUser);
    // The home folder is offered without a closing slash and stored with one, so "/home/x" becomes
    // "/home/x/".
    EXPECT_EQ(settings.UserPath(), QDir::homePath().toStdString() + "/");
}

// Cancel and Esc close the first-start dialog even while the choice is not
// usable, and the start goes on with the choices the dialog offered.
TEST_F(DlgOptionsTest, FirstRunCancelContinuesWithTheOfferedDefaults)
{
    for (const bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Esc" : "Zrušit");
        // Makes the second pass a first start again, whatever the settings of the first pass left
        // under the key.
        TRegistry().DeleteKey(AppKey);
        // The box list belongs to the fixture and is compared as a whole below, so texts of the
        // first pass must go.
        Boxes.Texts.clear();
        std::optional<bool> result;
        int closed = 0;
        TSettings settings(Program, [&](TSettings& firstRun) {
            result = ExecuteOptionsDialog(firstRun, nullptr, true, [&](TDlgOptions& dialog) {
                // Counts closings, which tells a refused accept (still 0) from the cancel that
                // follows (1).
                QObject::connect(&dialog, &QDialog::finished, [&] { ++closed; });
                dialog.EdUserPath->clear();
                // A change made to be thrown away: the copy mode must still be cmCopyAuto at the
                // end.
                dialog.RbtnCopyLink->click();
                // Accepting an empty folder is refused with the option's own label.
                EXPECT_FALSE(dialog.BtnOK->isEnabled());
                // Called directly, because a click on the disabled button would do nothing and the
                // refusal would not be reached.
                dialog.accept();
                EXPECT_EQ(closed, 0);
                EXPECT_EQ(Boxes.Texts, std::vector<std::string>{InvalidPathText});
                if (escape) {
                    dialog.show();
                    widgettest::Key(dialog.EdUserPath, Qt::Key_Escape);
                } else {
                    dialog.BtnCancel->click();
                }
                EXPECT_EQ(closed, 1);
                return dialog.result();
            });
        });
        ASSERT_TRUE(result.has_value());
        EXPECT_FALSE(*result);
        EXPECT_TRUE(settings.FirstRun());
        EXPECT_EQ(settings.PathMode(), pmUser);
        // The folder was emptied in the dialog, so this value comes from the defaults offered at
        // the start and not from the edit.
        EXPECT_EQ(settings.UserPath(), QDir::homePath().toStdString() + "/");
        EXPECT_EQ(settings.CopyMode(), cmCopyAuto);
    }
}

TEST_F(DlgOptionsTest, AskEveryTimeIsAValidChoiceWithoutAnyFolder)
{
    int closed = 0;
    TSettings settings(Program, [&](TSettings& firstRun) {
        ExecuteOptionsDialog(firstRun, nullptr, true, [&](TDlgOptions& dialog) {
            QObject::connect(&dialog, &QDialog::finished, [&] { ++closed; });
            dialog.RbtnPathQuestion->click();
            dialog.BtnOK->click();
            return dialog.result();
        });
    });
    // A disabled button would have ignored the click and left the count at 0, so this also shows
    // that the choice was valid without the simulator.
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(Boxes.Texts.empty());
    EXPECT_EQ(settings.PathMode(), pmAskPath);
}

TEST_F(DlgOptionsTest, DefaultUnitsAreStoredAtOnceEvenWhenCancelled)
{
    auto settings = StoredSettings(pmMSTS, "", cmCopyAuto);
    EXPECT_FALSE(Run(*settings, false, [&](TDlgOptions& dialog) {
        dialog.BtnDefaultUnits->click();
        const std::array<TMeasure*, 7> labels = dialog.UnitLabels();
        for (size_t i = 0; i < labels.size(); ++i)
            EXPECT_EQ(labels[i]->Measure(), DefaultPreferUnits[i]) << i;
        // Checked while the dialog is still open, before the cancel: this button writes to the
        // settings directly and does not wait for OK.
        EXPECT_EQ(settings->PreferUnits(), DefaultPreferUnits);
    }, false));
    EXPECT_EQ(settings->PreferUnits(), DefaultPreferUnits);
    // Stored in the registry at once.
    EXPECT_FALSE(settings->Dirty());
    // A second settings object reads the registry while the first one is still alive, so the units
    // cannot have been written merely by the first one's end.
    EXPECT_EQ(TSettings(settings->ProgramPath()).PreferUnits(), DefaultPreferUnits);
}

TEST_F(DlgOptionsTest, FolderButtonPutsTheConfirmedFolderIntoTheEdit)
{
    auto settings = StoredSettings(pmUser, "/start/", cmCopyAuto);
    TDlgOptions dialog(*settings, false);
    std::vector<std::pair<std::string, std::string>> calls;
    std::string answer = "/picked";
    // Stands in for the folder window and records the title and start folder it was given.
    dialog.FolderBrowser = [&](QWidget* owner, const std::string& title, const std::string& start) {
        EXPECT_EQ(owner, &dialog);
        calls.emplace_back(title, start);
        return answer;
    };
    dialog.BtnUserPath->click();
    EXPECT_EQ(dialog.EdUserPath->text(), "/picked");
    EXPECT_TRUE(dialog.BtnOK->isEnabled());
    // An empty answer means that no folder was confirmed; the edit must keep its text.
    answer.clear();
    dialog.BtnUserPath->click();
    EXPECT_EQ(dialog.EdUserPath->text(), "/picked");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].first, "Wählen Sie einen Ordner:");
    EXPECT_EQ(calls[0].second, "/start/");
}

TEST_F(DlgOptionsTest, LanguagePageOnlyWithAChoiceOfLanguages)
{
    {
        auto settings = StoredSettings(pmMSTS, "", cmCopyAuto);
        TDlgOptions dialog(*settings, false);
        // The tab is hidden, not removed, so indexOf still finds the page.
        EXPECT_FALSE(dialog.PgcOptions->isTabVisible(dialog.PgcOptions->indexOf(dialog.TbsLanguage)));
    }
    // The key alone gives the built-in entry only.
    Key("Software\\Quorlin\\Corvane\\Languages").WriteString("FRA", "Français");
    {
        TSettings settings(Program);
        // No file with the extension .FRA lies beside the program, so the registry value does not
        // count and the built-in entry remains alone.
        ASSERT_EQ(settings.Languages().Count(), 1);
        TDlgOptions dialog(settings, false);
        EXPECT_FALSE(dialog.PgcOptions->isTabVisible(dialog.PgcOptions->indexOf(dialog.TbsLanguage)));
    }
}

TEST_F(DlgOptionsTest, LanguageChoiceIsActivatedAtOnce)
{
    Key("Software\\Quorlin\\Corvane\\Languages").WriteString("CSY", "Čeština");
    Key("Software\\Quorlin\\Corvane\\Languages").WriteString("ENU", "English");
    // A language is offered when it has both a registry value and a file named after the program
    // with the language code as extension. Both are set up before StoredSettings builds the object
    // that looks for them.
    testsupport::WriteFile(Program + ".CSY", "");
    testsupport::WriteFile(Program + ".ENU", "");
    auto settings = StoredSettings(pmMSTS, "", cmCopyAuto);
    settings->SetLanguageCode("ENU");

    TDlgOptions dialog(*settings, false);
    QTabWidget* pages = dialog.PgcOptions;
    ASSERT_TRUE(pages->isTabVisible(pages->indexOf(dialog.TbsLanguage)));
    EXPECT_EQ(pages->tabText(pages->indexOf(dialog.TbsLanguage)), "&Volba jazyka");
    // The built-in entry plus the two languages set up above.
    ASSERT_EQ(dialog.CbxLanguages->count(), 3);
    EXPECT_EQ(dialog.CbxLanguages->itemText(0), "Čeština (vestavěné texty)");
    EXPECT_EQ(dialog.CbxLanguages->itemText(1), "Čeština");
    EXPECT_EQ(dialog.CbxLanguages->currentText(), "English");
    // The language shown is the active one, so there is nothing to activate until another entry is
    // selected.
    EXPECT_FALSE(dialog.BtnActivateLang->isEnabled());

    dialog.CbxLanguages->setCurrentIndex(1);
    EXPECT_TRUE(dialog.BtnActivateLang->isEnabled());
    dialog.BtnActivateLang->click();
    EXPECT_FALSE(dialog.BtnActivateLang->isEnabled());
    EXPECT_EQ(settings->LanguageCode(), "CSY");
    // Activation took effect at the click, so leaving the dialog without accepting does not bring
    // back ENU.
    dialog.reject();
    EXPECT_EQ(settings->LanguageCode(), "CSY");
}

TEST_F(DlgOptionsTest, WithoutAChosenLanguageTheFirstIsSelected)
{
    Key("Software\\Quorlin\\Corvane\\Languages").WriteString("CSY", "Čeština");
    testsupport::WriteFile(Program + ".CSY", "");
    auto settings = StoredSettings(pmMSTS, "", cmCopyAuto);
    TDlgOptions dialog(*settings, false);
    // Index 0 is the built-in entry, chosen although a further language is available.
    EXPECT_EQ(dialog.CbxLanguages->currentIndex(), 0);
    EXPECT_EQ(dialog.CbxLanguages->currentData().toString(), "DEU");
}

}  // namespace
}  // namespace dialogtest
