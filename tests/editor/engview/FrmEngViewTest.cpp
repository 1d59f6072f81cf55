/*
 * Drives an editor window for vehicle files through its own controls and checks what reaches the
 * wagon and engine sections, the document and the saved file. Every test begins with Open, which
 * loads a fixture under a working name and returns the window; FDoc then stands for the document
 * opened last. Parameters are looked up by number, through WagonValue or EngineValue depending on
 * the section meant. Dialogs, errors and messages to the main window are recorded in FDialogs,
 * FErrors and FMain, whose entries add up during a test. A test that looks at the file text has to
 * call Save first, because an edit changes just the trees.
 */
#include "EngViewTestSupport.h"

#include "components/DockListBox.h"
#include "documents/DocManager.h"
#include "components/MeasuredEdit.h"
#include "editor-controls/CRVControls.h"
#include "editor-controls/CRVUpDown.h"
#include "model/Engine.h"
#include "model/Wagon.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <fstream>

using namespace engviewtest;

namespace {

// The value is looked up anew at every call, so an expectation placed after an edit sees the
// current state. Callers use the result at once without a null test, so the number has to be one
// the wagon section can answer.
TSimValue* WagonValue(TFrmEngView* view, int id) { return view->Wagon()->QueryValue(id); }

// Sends one key press for each UTF-16 unit, with key code 0, so that the widget has nothing but
// the text to go by. sendEvent returns after the widget has handled the press, hence the text can
// be checked right after the loop. A character outside the basic plane, such as an emoji, would
// arrive as two halves; use setPlainText for those, as the reopening test does.
void TypeInto(QWidget* widget, const QString& text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
    }
}

// Processes events until the condition holds or two seconds have passed.
template <class F>
bool WaitFor(F condition)
{
    // The condition is tested before any event is processed, so one that already holds returns at
    // once. It is evaluated again for the return value, which also catches a change made by the
    // last round of events, so it must have no side effects.
    QElapsedTimer timer;
    timer.start();
    while (!condition() && timer.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return condition();
}

}  // namespace

TEST_F(EngViewTest, FillingAFreshlyReadEngineShowsTheFileAndLeavesTheDocumentUnmodified)
{
    TFrmEngView* view = Open("electric.eng.txt", "loco.eng");
    ASSERT_NE(view, nullptr);
    // Filling the window sets texts and check marks, and those send the same change signals as a
    // user's edit. A count of 0 shows that none of them was taken for one.
    EXPECT_EQ(FDoc->Modified(), 0);

    // The index is compared with the enum value itself, so the radio buttons have to stand in the
    // order of the enum. The tests that click Button(wtFreight) or Button(etSteam) rest on the
    // same rule.
    EXPECT_EQ(view->ControlAs<TCRVRadioGroup>("RgrpWagonType")->ItemIndex(), wtEngine);
    EXPECT_EQ(view->ControlAs<TCRVRadioGroup>("RgrpEngineType")->ItemIndex(), etElectric);
    EXPECT_EQ(view->ControlAs<QLineEdit>("EdID")->text(), "TestLoco");
    // An engine shows the engine's name, not the wagon's.
    EXPECT_EQ(view->ControlAs<QLineEdit>("EdWagonName")->text(), QString::fromUtf8("Testovací lokomotiva"));
    EXPECT_EQ(view->ControlAs<QLineEdit>("EdWagonShape")->text(), "testloco.s");
    EXPECT_EQ(view->ControlAs<QLineEdit>("EdCabView")->text(), "testloco.cvf");
    EXPECT_EQ(view->ControlAs<QLineEdit>("EdEngineSound")->text(), "testloco.sms");
    EXPECT_EQ(view->ControlAs<QLineEdit>("EdAdheasionDivider")->text(), "4");
    EXPECT_TRUE(view->ControlAs<TCRVCheckBox>("CbxAntislip")->isChecked());
    EXPECT_TRUE(view->ControlAs<TCRVRadioGroup>("RgrpEngineType")->isEnabled());

    // An electric engine offers the engine pages without steam and diesel.
    const TPageMask mask = view->PageMask();
    // One bit stands for one page. The last check covers steam and diesel together, because their
    // pages form a single run from piSteamEngine to piDieselGearbox; a page inserted into that run
    // would be covered too.
    EXPECT_TRUE(mask & PageBit(piEngine));
    EXPECT_TRUE(mask & PageBit(piEngBrakeDynamic));
    EXPECT_FALSE(mask & PageRange(piSteamEngine, piDieselGearbox));
}

TEST_F(EngViewTest, AValueStoredInKilopascalsShowsWithKilopascals)
{
    TFrmEngView* view = Open("electric.eng.txt", "loco.eng");
    ASSERT_NE(view, nullptr);
    auto* edit = view->ControlAs<TMeasuredEdit>("EdBrakeCylinderPressureForMaxBrakeBrakeForce");
    ASSERT_NE(edit, nullptr);
    // The unit label is a control of its own, and its text is read two lines below, so it has to
    // exist before the test goes on.
    ASSERT_NE(edit->MeasureControl(), nullptr);
    EXPECT_EQ(edit->GetMeasure(), ShortDescriptionToConvType("kPa"));
    EXPECT_EQ(edit->MeasureControl()->text(), "kPa");
    // The number appears as stored, with no conversion to the designed unit: 350 kPa would read
    // about 50.8 in psi.
    EXPECT_EQ(edit->text(), "350");
    // An edit whose parameter the file leaves out keeps its designed unit and stays empty.
    auto* gain = view->ControlAs<TMeasuredEdit>("EdBrakeAirPressureGainInResForOnePoundFromPipe");
    EXPECT_EQ(gain->GetMeasure(), puPsi);
    EXPECT_TRUE(gain->text().isEmpty());
}

TEST_F(EngViewTest, EmptyingAMeasuredEditUnassignsItsParameterAndTheSavedFileLacksTheToken)
{
    TFrmEngView* view = Open("electric.eng.txt", "loco.eng");
    ASSERT_NE(view, nullptr);
    auto* edit = view->ControlAs<TMeasuredEdit>("EdMaxBrakeForce");
    // Makes sure the fixture really holds the parameter; otherwise the check after clearing would
    // pass without the edit having done anything.
    ASSERT_TRUE(WagonValue(view, 347)->Assigned());
    // Clearing is enough for the change to reach the tree; the edit need not lose the focus first.
    // Empty text means unassigned here, not zero.
    edit->clear();
    EXPECT_FALSE(WagonValue(view, 347)->Assigned());
    EXPECT_GT(FDoc->Modified(), 0);

    // Without a name the document is saved to its current path, which is the file read back next.
    FDoc->Save(std::string());
    const std::string text = ReadVehicleFile(FDir.File("loco.eng"));
    // The plain search is unambiguous: the longer token tested below contains
    // "MaxBrakeBrakeForce", not "MaxBrakeForce", so it cannot cause a false hit. Its survival
    // shows that the save dropped just the emptied parameter.
    EXPECT_EQ(text.find("MaxBrakeForce"), std::string::npos) << text;
    EXPECT_NE(text.find("BrakeCylinderPressureForMaxBrakeBrakeForce"), std::string::npos) << text;
}

TEST_F(EngViewTest, TypedNumbersReachTheSectionOfTheSendingControlWithTheEditsUnit)
{
    TFrmEngView* view = Open("electric.eng.txt", "loco.eng");
    ASSERT_NE(view, nullptr);
    // The wagon brake page's leak rate belongs to the engine section.
    view->ControlAs<TMeasuredEdit>("EdTrainPipeLeakRate")->setText("0.25");
    // The edit sits on a wagon page, yet the value is expected in the engine section. The section
    // follows from the control, not from the page it lies on.
    EXPECT_DOUBLE_EQ(EngineValue(view, 356)->GetDoubleVal(), 0.25);

    auto* pressure = view->ControlAs<TMeasuredEdit>("EdBrakeCylinderPressureForMaxBrakeBrakeForce");
    // Just the number is typed. The unit comes from the edit, which took over kPa from the file,
    // so the tree must end up with 400 and kPa rather than with a converted value.
    pressure->setText("400");
    EXPECT_DOUBLE_EQ(WagonValue(view, 365)->GetDoubleVal(), 400);
    EXPECT_EQ(WagonValue(view, 365)->Measure(), ShortDescriptionToConvType("kPa"));
    EXPECT_GT(FDoc->Modified(), 0);
}

TEST_F(EngViewTest, ACheckBoxWithoutGrayedStateRemovesItsFlagWhenUnchecked)
{
    TFrmEngView* view = Open("electric.eng.txt", "loco.eng");
    ASSERT_NE(view, nullptr);
    auto* box = view->ControlAs<TCRVCheckBox>("CbxAntislip");
    // A box with a third, grayed state could tell "no" from "not given". This one has two states,
    // so unchecking it has to mean that the parameter is absent.
    ASSERT_FALSE(box->isTristate());
    box->setChecked(false);
    // The flag must be unassigned, not assigned with false. The saved text confirms it by lacking
    // the token altogether.
    EXPECT_FALSE(WagonValue(view, 539)->Assigned());
    FDoc->Save(std::string());
    EXPECT_EQ(ReadVehicleFile(FDir.File("loco.eng")).find("AntiSlip"), std::string::npos);

    // Checking the box again after the save has to restore both halves of the state: the parameter
    // is assigned, and its value is true.
    box->setChecked(true);
    EXPECT_TRUE(WagonValue(view, 539)->Assigned());
    EXPECT_TRUE(WagonValue(view, 539)->GetBoolVal());
}

TEST_F(EngViewTest, ChangingTheVehicleTypeFromEngineToFreight)
{
    TFrmEngView* view = Open("electric.eng.txt", "loco.eng");
    ASSERT_NE(view, nullptr);
    // These two engine parameters must be present at the start, or their absence after the change
    // of type would prove nothing.
    ASSERT_TRUE(EngineValue(view, 2022)->Assigned());
    ASSERT_TRUE(EngineValue(view, 2020)->Assigned());

    // click() goes the way of a user's choice, including the signals of the button, which setting
    // the index from code might not do.
    view->ControlAs<TCRVRadioGroup>("RgrpWagonType")->Button(wtFreight)->click();

    EXPECT_EQ(view->Wagon()->GetType(), wtFreight);
    // The change of type renames the document at once, from .eng to .wag, without a save in
    // between.
    EXPECT_EQ(FDoc->GetFileName(), FDir.File("loco.wag"));
    // A position of 0 means that the title starts with the file name; whatever follows the name is
    // left open.
    EXPECT_EQ(view->windowTitle().toStdString().find("loco.wag"), 0u) << view->windowTitle().toStdString();
    EXPECT_FALSE(WagonValue(view, 539)->Assigned());
    EXPECT_FALSE(EngineValue(view, 2022)->Assigned());
    EXPECT_FALSE(EngineValue(view, 2020)->Assigned());
    // The whole engine range has to be gone from the mask, so comparing with 0 fails if even one
    // page is left.
    EXPECT_EQ(view->PageMask() & PageRange(piEngBrakeTrain, piEngineDescr), 0u);
    EXPECT_FALSE(view->ControlAs<TCRVRadioGroup>("RgrpEngineType")->isEnabled());
    // Controls that belong to an engine remain in the window but are disabled. ShowParameter
    // depends on this state when it warns about a parameter the vehicle does not use.
    EXPECT_FALSE(view->ControlAs<QWidget>("EdWheelRadius1")->isEnabled());
    EXPECT_FALSE(view->ControlAs<QWidget>("CbxAntislip")->isEnabled());
    EXPECT_GT(FDoc->Modified(), 0);

    // Back to an engine: the extension follows and the engine pages return.
    view->ControlAs<TCRVRadioGroup>("RgrpWagonType")->Button(wtEngine)->click();
    // Just the name and the pages are expected back. Nothing is claimed about the values that were
    // unassigned on the way to a freight wagon.
    EXPECT_EQ(FDoc->GetFileName(), FDir.File("loco.eng"));
    EXPECT_TRUE(view->PageMask() & PageBit(piEngine));
}

TEST_F(EngViewTest, ChangingTheEngineTypeChangesTheOfferedPages)
{
    TFrmEngView* view = Open("electric.eng.txt", "loco.eng");
    ASSERT_NE(view, nullptr);
    view->ControlAs<TCRVRadioGroup>("RgrpEngineType")->Button(etSteam)->click();
    EXPECT_EQ(view->Engine()->GetEngineType(), etSteam);
    // Masking and comparing with the full range demands every steam page. A plain truth test would
    // already pass with a single page of the range.
    EXPECT_EQ(view->PageMask() & PageRange(piSteamEngine, piSteamVars), PageRange(piSteamEngine, piSteamVars));
    // The dynamic brake page was offered for the electric engine, so this shows that pages are
    // withdrawn as well as added.
    EXPECT_FALSE(view->PageMask() & PageBit(piEngBrakeDynamic));
    EXPECT_GT(FDoc->Modified(), 0);
}

TEST_F(EngViewTest, IdentAndNameEditsWriteBothSections)
{
    TFrmEngView* view = Open("electric.eng.txt", "loco.eng");
    ASSERT_NE(view, nullptr);
    view->ControlAs<QLineEdit>("EdID")->setText("NewIdent");
    // One edit feeds three places: the ident of the wagon, the ident of the engine, and the value
    // read under number 9999. They have to stay equal, since a vehicle carries one name for both
    // sections.
    EXPECT_EQ(view->Wagon()->GetInternalIdent(), "NewIdent");
    EXPECT_EQ(view->Engine()->GetInternalIdent(), "NewIdent");
    EXPECT_EQ(EngineValue(view, 9999)->GetStringVal(), "NewIdent");

    view->ControlAs<QLineEdit>("EdWagonName")->setText("Nový název");
    EXPECT_EQ(WagonValue(view, 1202)->GetStringVal(), "Nový název");
    EXPECT_EQ(EngineValue(view, 1202)->GetStringVal(), "Nový název");
    // Emptying the shared edit has to unassign the name in both sections; one left behind would
    // still be written on the next save.
    view->ControlAs<QLineEdit>("EdWagonName")->clear();
    EXPECT_FALSE(WagonValue(view, 1202)->Assigned());
    EXPECT_FALSE(EngineValue(view, 1202)->Assigned());
}

TEST_F(EngViewTest, TheCopyrightMemoTakesAnyCharacterButRefusesUnpairedParentheses)
{
    TFrmEngView* view = Open("electric.eng.txt", "loco.eng");
    ASSERT_NE(view, nullptr);
    auto* memo = view->ControlAs<TCRVMemo>("MemoCopyright");
    auto* store = view->ControlAs<QPushButton>("BtnCopyrightSave");
    TypeInto(memo, QString::fromUtf8("© Jan Novák, Řečany"));
    EXPECT_EQ(memo->toPlainText(), QString::fromUtf8("© Jan Novák, Řečany"));
    // Typing alone enables the button. The text is in the memo but not yet in the wagon, which
    // gets it with the click.
    EXPECT_TRUE(store->isEnabled());
    EXPECT_FALSE(view->CopyrightWarningFlashing());

    // A parenthesis without its partner would end the file's comment block.
    const QColor normal = view->CopyrightWarningColor();
    // The three texts fail for different reasons. The first closes a parenthesis that was never
    // opened, the second leaves one open, and the third has equal numbers in the wrong order: its
    // depth goes to -1 before returning to 0, so merely counting both signs would let it through.
    for (const char* text : {"Novák :)", "(c Novák", ") Novák ("}) {
        memo->setPlainText(QString::fromUtf8(text));
        store->click();
        // A refused text must not be stored even in part.
        EXPECT_TRUE(view->Wagon()->GetCopyright().Empty()) << text;
        EXPECT_TRUE(view->CopyrightWarningFlashing()) << text;
    }
    // The colour changes later, while events are processed, so the test has to run the event loop
    // instead of looking once.
    EXPECT_TRUE(WaitFor([&] { return view->CopyrightWarningColor() != normal; }));
    memo->setPlainText(QString::fromUtf8("(c) Jan Novák"));
    store->click();
    // A count of 1 also shows that none of the three refused texts left a line behind.
    ASSERT_EQ(view->Wagon()->GetCopyright().Count(), 1);
    EXPECT_EQ(view->Wagon()->GetCopyright().Strings(0), "(c) Jan Novák");
}

TEST_F(EngViewTest, CopyrightLinesComeBackOnReopeningAndStayThroughTheNextSave)
{
    // The comment lines have to survive both ways of saving, so the whole round of store, save,
    // reopen and replace runs once for each style, starting from the fixture.
    for (const TSaveStyle style : {ssRewrite, ssKeepText}) {
        SCOPED_TRACE(style == ssRewrite ? "rewrite" : "keep text");
        TFrmEngView* view = Open("electric.eng.txt", "loco.eng");
        ASSERT_NE(view, nullptr);
        FDoc->SetSaveStyle(style);
        view->ControlAs<TCRVMemo>("MemoCopyright")->setPlainText(QString::fromUtf8("(c) 2026 Jan Novák 😀\n\nPraha"));
        view->ControlAs<QPushButton>("BtnCopyrightSave")->click();
        FDoc->Save(std::string());
        // Closing first means that the lines seen afterwards can come from nothing but the file.
        // From here on the round uses doc and reopened, since FDoc and view belong to the closed
        // document.
        ASSERT_TRUE(DocManager()->CloseDocuments());

        auto* doc = dynamic_cast<TEngDocument*>(DocManager()->OpenDocument(FTemplate, FDir.File("loco.eng")));
        ASSERT_NE(doc, nullptr);
        // The style is set on the document object, so the reopened one needs it again; otherwise
        // both rounds could end with the same way of saving.
        doc->SetSaveStyle(style);
        auto* reopened = dynamic_cast<TFrmEngView*>(doc->View());
        // The blank line counts as an entry: two line breaks in the memo give three strings, the
        // middle one empty.
        const std::vector<std::string> expected = {"(c) 2026 Jan Novák 😀", "", "Praha"};
        EXPECT_EQ(Texts(doc->Wagon()->GetCopyright()), expected);
        EXPECT_EQ(reopened->ControlAs<TCRVMemo>("MemoCopyright")->toPlainText(),
                  QString::fromUtf8("(c) 2026 Jan Novák 😀\n\nPraha"));
        // Green marks text that is stored in the wagon; the button test below expects dark red for
        // text that is not.
        EXPECT_EQ(reopened->CopyrightMemoColor(), QColor(0, 0x80, 0));
        EXPECT_TRUE(reopened->ControlAs<QPushButton>("BtnCopyrightCancel")->isEnabled());

        // Another edit and a save keep the lines.
        reopened->ControlAs<TMeasuredEdit>("EdMass")->setText("85");
        doc->Save(std::string());
        const std::string saved = ReadVehicleFile(FDir.File("loco.eng"));
        // Exactly one occurrence: zero would mean the lines were lost, and two that the save had
        // added a second block beside the one read from the file.
        EXPECT_EQ(Count(saved, "(c) 2026 Jan Novák 😀"), 1) << saved;
        EXPECT_NE(saved.find("Praha"), std::string::npos) << saved;

        // Changed lines replace the old ones.
        reopened->ControlAs<TCRVMemo>("MemoCopyright")->setPlainText("(c) 2027 Someone Else");
        reopened->ControlAs<QPushButton>("BtnCopyrightSave")->click();
        doc->Save(std::string());
        const std::string changed = ReadVehicleFile(FDir.File("loco.eng"));
        // The block's opening text still occurs once, so the new lines took the place of the old
        // block instead of following it.
        EXPECT_EQ(Count(changed, "Created with"), 1) << changed;
        // The search includes the closing parenthesis on its own line, which proves that the new
        // line is the last one in the block and that nothing stands between it and the end.
        EXPECT_NE(changed.find("\t\t(c) 2027 Someone Else\r\n\t)\r\n"), std::string::npos) << changed;
        EXPECT_EQ(changed.find("Praha"), std::string::npos) << changed;
        // The next round opens the same file name again, so this document has to be gone by then.
        ASSERT_TRUE(DocManager()->CloseDocuments());
    }
}

TEST_F(EngViewTest, CopyrightButtonsStoreTheLinesSaveTheStandardAndRemoveThem)
{
    TFrmEngView* view = Open("electric.eng.txt", "loco.eng");
    ASSERT_NE(view, nullptr);
    auto* memo = view->ControlAs<TCRVMemo>("MemoCopyright");
    memo->setPlainText("(c) 2026 Test Author\nAll rights reserved");
    // Dark red shows that the memo differs from what the wagon holds; storing turns it green and
    // disables the save button.
    EXPECT_EQ(view->CopyrightMemoColor(), QColor(0x80, 0, 0));

    view->ControlAs<QPushButton>("BtnCopyrightSave")->click();
    ASSERT_EQ(view->Wagon()->GetCopyright().Count(), 2);
    EXPECT_EQ(view->Wagon()->GetCopyright().Strings(1), "All rights reserved");
    EXPECT_EQ(view->CopyrightMemoColor(), QColor(0, 0x80, 0));
    EXPECT_FALSE(view->ControlAs<QPushButton>("BtnCopyrightSave")->isEnabled());
    EXPECT_GT(FDoc->Modified(), 0);
    FDoc->Save(std::string());
    EXPECT_NE(ReadVehicleFile(FDir.File("loco.eng")).find("(c) 2026 Test Author"), std::string::npos);

    view->ControlAs<QPushButton>("BtnCopyrightStandard")->click();
    // The standard text goes to its own file, not into the vehicle. Each line ends with CR LF, the
    // last one included.
    EXPECT_EQ(testsupport::ReadFile(FDir.File("copyright.txt")), "(c) 2026 Test Author\r\nAll rights reserved\r\n");
    EXPECT_FALSE(view->ControlAs<QPushButton>("BtnCopyrightStandard")->isEnabled());

    // The file gets different contents behind the window's back, so the text seen after the next
    // click can be told from the one the window had in memory.
    testsupport::WriteFile(FDir.File("copyright.txt"), "Standard line\r\n");
    // Removing the lines empties the wagon and offers the standard text in the memo. That text is
    // merely a proposal, so storing is possible again while there is nothing left to remove.
    view->ControlAs<QPushButton>("BtnCopyrightCancel")->click();
    EXPECT_TRUE(view->Wagon()->GetCopyright().Empty());
    EXPECT_EQ(memo->toPlainText(), "Standard line");
    EXPECT_TRUE(view->ControlAs<QPushButton>("BtnCopyrightSave")->isEnabled());
    EXPECT_FALSE(view->ControlAs<QPushButton>("BtnCopyrightCancel")->isEnabled());
}

TEST_F(EngViewTest, CopyrightFileBesideTheProgramFillsTheMemo)
{
    // The file has to exist before the window opens, since the memo is filled while opening.
    testsupport::WriteFile(FDir.File("copyright.txt"), "(c) Standard\r\n");
    TFrmEngView* view = Open("electric.eng.txt", "loco.eng");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->ControlAs<TCRVMemo>("MemoCopyright")->toPlainText(), "(c) Standard");
    EXPECT_TRUE(view->ControlAs<QPushButton>("BtnCopyrightSave")->isEnabled());
    // The standard text is shown but not yet part of the vehicle: the document counts as
    // unmodified, and the save button is enabled to take the text over.
    EXPECT_EQ(FDoc->Modified(), 0);
}

TEST_F(EngViewTest, TheWarningsListIsVisibleExactlyWhenThereAreWarnings)
{
    TFrmEngView* clean = Open("electric.eng.txt", "loco.eng");
    ASSERT_NE(clean, nullptr);
    EXPECT_TRUE(FDoc->Warnings().Empty());
    // The window is never shown in this test, so isVisible() would be false for the list in either
    // case. isHidden() tells whether the list itself was switched off.
    EXPECT_TRUE(clean->WarningsList()->isHidden());

    TFrmEngView* damaged = Open("damaged.wag.txt", "damaged.wag");
    ASSERT_NE(damaged, nullptr);
    ASSERT_FALSE(FDoc->Warnings().Empty());
    EXPECT_FALSE(damaged->WarningsList()->isHidden());
    EXPECT_EQ(damaged->WarningsList()->ListBox()->count(), FDoc->Warnings().Count());
    // The item carries its line number as user data, independent of the text shown.
    EXPECT_EQ(damaged->WarningsList()->ListBox()->item(0)->data(Qt::UserRole).toInt(), FDoc->WarningLine(0));
    // A freight wagon offers no engine pages.
    EXPECT_EQ(damaged->PageMask() & PageRange(piEngBrakeTrain, piEngineDescr), 0u);
}

TEST_F(EngViewTest, WarningsShownMessagesBetweenWindowAndMainWindow)
{
    TFrmEngView* view = Open("damaged.wag.txt", "damaged.wag");
    ASSERT_NE(view, nullptr);
    // The list can be visible only inside a shown window, and this test needs real visibility.
    view->show();
    ASSERT_TRUE(view->WarningsList()->isVisible());
    // Opening the window may already have sent messages; they must not be counted below.
    FMain.Messages.clear();

    // The main window's own switch does not echo back.
    SendMessage(view, PM_NOTIFYMAIN, nmWarningsShown, 0);
    EXPECT_TRUE(view->WarningsList()->isHidden());
    EXPECT_TRUE(FMain.Messages.empty());

    // The user showing or closing the list tells the main window.
    view->WarningsList()->setVisible(true);
    view->WarningsList()->close();
    // One message for showing and one for closing, in this order; the last field carries the new
    // state, 1 and then 0.
    ASSERT_EQ(FMain.Messages.size(), 2u);
    EXPECT_EQ(FMain.Messages[0].Message, PM_NOTIFYMAIN);
    EXPECT_EQ(FMain.Messages[0].WParam, nmWarningsShown);
    EXPECT_EQ(FMain.Messages[0].LParam, 1);
    EXPECT_EQ(FMain.Messages[1].LParam, 0);
}

TEST_F(EngViewTest, DoubleClickOnAWarningAsksForTheTextViewAtItsLine)
{
    TFrmEngView* view = Open("damaged.wag.txt", "damaged.wag");
    ASSERT_NE(view, nullptr);
    // Starts at a value no line can have, so a hook that was never called fails the checks at the
    // end.
    int shownLine = -1;
    TFrmEngView::SetShowTextViewHook([&](TFrmEngView&, int line) { shownLine = line; });
    view->WarningsDblClick(0);
    // The hook is shared by all windows and holds a reference to a local variable, so it must be
    // removed before the test returns.
    TFrmEngView::SetShowTextViewHook({});
    EXPECT_EQ(shownLine, FDoc->WarningLine(0));
    EXPECT_GT(shownLine, 0);
}

TEST_F(EngViewTest, ShowParameterSelectsThePageOrWarnsForAControlTheVehicleDoesNotUse)
{
    TFrmEngView* view = Open("damaged.wag.txt", "damaged.wag");
    ASSERT_NE(view, nullptr);
    view->show();
    view->ShowParameter(258);
    EXPECT_EQ(view->CurrentPage(), piDrives);
    EXPECT_TRUE(FDialogs.Texts.empty());

    // The powered wheels of an engine are disabled on a wagon.
    view->ShowParameter(2022);
    // The list of dialogs grows during the test. The later checks for a size of 1 therefore mean
    // that no further warning came up.
    ASSERT_EQ(FDialogs.Texts.size(), 1u);
    EXPECT_EQ(FDialogs.Texts[0].first, mtWarning);
    EXPECT_EQ(FDialogs.Texts[0].second, "Parametr nebyl pro stávající konfiguraci správně použit.");

    // A spinner leads to its buddy; the wagon's ident leads to the ID edit.
    view->ShowParameter(297);
    EXPECT_EQ(FDialogs.Texts.size(), 1u);
    view->ShowParameter(9999);
    EXPECT_EQ(view->CurrentPage(), piOverview);
    // A parameter edited by page code leads to its page.
    view->ShowParameter(35);
    EXPECT_EQ(view->CurrentPage(), piLights);
    EXPECT_EQ(view->PageLabel(), QString::fromUtf8("Světla"));
    EXPECT_EQ(FDialogs.Texts.size(), 1u);
}

TEST_F(EngViewTest, DirectSettersWriteOnlyOutsideUpdatingAndSetTheEditsUnit)
{
    TFrmEngView* view = Open("electric.eng.txt", "loco.eng");
    ASSERT_NE(view, nullptr);
    TSimValue* value = WagonValue(view, 365);
    {
        // The guard marks the window as updating for the length of this block. The setter inside
        // leaves 350 in place, and the same kind of call after the closing brace writes.
        TFrmEngView::TUpdateGuard guard(*view);
        view->SetDoubleValue(value, 5, true, puPsi);
        EXPECT_DOUBLE_EQ(value->GetDoubleVal(), 350);
    }
    view->SetDoubleValue(value, 60, true, puPsi);
    EXPECT_DOUBLE_EQ(value->GetDoubleVal(), 60);
    EXPECT_EQ(value->Measure(), puPsi);
    // Number and unit changed in one call, from 350 kPa to 60 psi, and that counts as one
    // modification.
    EXPECT_EQ(FDoc->Modified(), 1);
    // An unchanged value marks nothing.
    view->SetDoubleValue(value, 60, true, puPsi);
    EXPECT_EQ(FDoc->Modified(), 1);

    // The engine wheel count edit writes through the integer setter.
    view->ControlAs<QLineEdit>("EdAdheasionDivider")->setText("6");
    EXPECT_EQ(EngineValue(view, 2020)->GetIntVal(), 6);
    EXPECT_TRUE(view->ControlAs<TCRVUpDown>("UpdAdheasionDivider")->Used());
}

TEST_F(EngViewTest, AnIdNoSectionKnowsIsReportedAndChangesNothing)
{
    TFrmEngView* view = Open("electric.eng.txt", "loco.eng");
    ASSERT_NE(view, nullptr);
    auto* edit = view->ControlAs<TMeasuredEdit>("EdMaxBrakeForce");
    // Gives the edit a number that neither section knows, so the following text has no parameter
    // to go to. The mistake has to be reported with the number, and the document must remain
    // unmodified.
    edit->SetID(4321);
    edit->setText("5");
    ASSERT_EQ(FErrors.size(), 1u);
    EXPECT_NE(FErrors[0].find("4321"), std::string::npos) << FErrors[0];
    EXPECT_EQ(FDoc->Modified(), 0);
    // The error was provoked on purpose, so it is taken out of the record before the test ends.
    FErrors.clear();
}

TEST_F(EngViewTest, ClosingGoesThroughTheDocumentManagerWhichMayRefuse)
{
    TFrmEngView* view = Open("electric.eng.txt", "loco.eng");
    ASSERT_NE(view, nullptr);
    view->show();
    // An unsaved change is needed, because it is what makes closing ask a question.
    view->ControlAs<QLineEdit>("EdWagonName")->setText("Changed");
    // The answer has to be set before close(), as the dialog is answered while that call runs.
    // Cancel keeps both the window and the document.
    FDialogs.Answer = mrCancel;
    EXPECT_FALSE(view->close());
    EXPECT_EQ(DocManager()->Count(), 1);
    ASSERT_EQ(FDialogs.Texts.size(), 1u);
    EXPECT_EQ(FDialogs.Texts[0].first, mtConfirmation);

    // With No the change is dropped and closing goes through, which removes the document from the
    // manager too.
    FDialogs.Answer = mrNo;
    EXPECT_TRUE(view->close());
    EXPECT_EQ(DocManager()->Count(), 0);
}

// The opening size follows the pages (EditorWindowSizeTest); the pages keep their names.
TEST_F(EngViewTest, ThePagesCarryTheirNames)
{
    TFrmEngView* view = Open("damaged.wag.txt", "damaged.wag");
    ASSERT_NE(view, nullptr);
    // All pages are asked for, including the engine pages that a wagon does not offer: a page left
    // out of the navigation still exists. The index has to match the order of PageInfos.
    for (int i = 0; i < PageCount; ++i)
        EXPECT_EQ(view->Page(i)->objectName(), PageInfos[i].Name);
}

namespace {

// A document whose loading state the test can switch on again.
class TReloadingDocument : public TEngDocument {
public:
    using TEngDocument::TEngDocument;
    void SetLoading(bool loading)
    {
        // Changes the loading bit alone and keeps the other state bits. The cast is needed because
        // the bit operations yield an integer.
        FState = static_cast<TDocStates>(loading ? FState | dsLoading : FState & ~dsLoading);
    }
};

}  // namespace

// Makes edits of the kinds that other tests here expect to be written, but while the document
// counts as loading, when a changed control must not be taken for a user's edit.
TEST_F(EngViewTest, WhileTheDocumentLoadsNoEditReachesTheTrees)
{
    // The factory has to be replaced before Open, which is where the document gets created. The
    // cast below confirms that the derived class was really used.
    FTemplate.DocumentClass = [](TDocManager& manager, const TDocTemplate& docTemplate, const std::string& fileName,
                                 bool isNew) -> std::unique_ptr<TDocument> {
        return std::make_unique<TReloadingDocument>(manager, docTemplate, fileName, isNew);
    };
    TFrmEngView* view = Open("electric.eng.txt", "loco.eng");
    ASSERT_NE(view, nullptr);
    auto* doc = dynamic_cast<TReloadingDocument*>(FDoc);
    ASSERT_NE(doc, nullptr);
    // Loading is switched on after the window has been filled, so the edits meet complete values
    // that they could overwrite.
    doc->SetLoading(true);

    view->ControlAs<TMeasuredEdit>("EdMaxBrakeForce")->clear();
    view->ControlAs<TCRVCheckBox>("CbxAntislip")->setChecked(false);
    view->ControlAs<QLineEdit>("EdWagonName")->setText("Other");
    view->ControlAs<QLineEdit>("EdAdheasionDivider")->setText("2");
    view->ControlAs<TCRVRadioGroup>("RgrpWagonType")->Button(wtFreight)->click();

    EXPECT_TRUE(WagonValue(view, 347)->Assigned());
    EXPECT_TRUE(WagonValue(view, 539)->Assigned());
    EXPECT_EQ(EngineValue(view, 1202)->GetStringVal(), "Testovací lokomotiva");
    EXPECT_EQ(EngineValue(view, 2020)->GetIntVal(), 4);
    EXPECT_EQ(view->Wagon()->GetType(), wtEngine);
    // The click on the freight button must not rename the document either, although the button
    // itself was pressed.
    EXPECT_EQ(FDoc->GetFileName(), FDir.File("loco.eng"));
    EXPECT_EQ(FDoc->Modified(), 0);
    // Ends the artificial state before the fixture closes the document.
    doc->SetLoading(false);
}
