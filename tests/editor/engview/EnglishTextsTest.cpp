// The editor in English: with the English language file installed, no page of
// a wagon or of any kind of engine, and no dialog, shows a Czech or German
// text. Catches texts that bypass the translation system and texts that the
// language file leaves untranslated.
#include "EngViewTestSupport.h"

#include "editor/app/MainWindow.h"
#include "editor/calc/FrmAdjustFriction.h"
#include "editor/calc/FrmBrakeForceCalculator.h"
#include "editor/calc/FrmCalc1.h"
#include "editor/dialogs/AboutDlg.h"
#include "editor/dialogs/DlgOptions.h"
#include "editor/engview/EngViewPages.h"
#include "editor/engview/FrmViewRange.h"
#include "editor/navigation/FrmNavBar.h"
#include "editor/navigation/FrmSearchResult.h"
#include "editor/navigation/FrmTextView.h"
#include "support/Settings.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTranslator>

#include <memory>
#include <set>

using namespace engviewtest;

namespace {

// Words of the built-in texts that English never uses, compared without
// diacritics and case.
const std::set<QString> CzechOrGermanWords = {
    "je", "na", "se", "pro", "nebo", "ale", "brzda", "brzdy", "tlak", "rychlost", "hodnota", "typ", "otevrit",
    "zavrit", "ulozit", "zrusit", "prijmout", "lokomotiva", "svetla", "svetel", "sila", "ventil", "kotel", "hmotnost",
    "objem", "vykon", "soubor", "soubory", "vozu", "nalezen", "nalezeno", "ocekavan", "ocekavano", "nastaveni",
    "stav", "doba", "pero", "uhli", "voda", "nafta", "posta", "zvuky", "kabina", "tendr", "vypnuto", "zapnuto",
    "ignoruj", "vyp", "zap", "und", "der", "die", "das", "nicht", "ist", "mit", "datei", "fenster", "anzeigen",
    "sekunde", "stunde", "pfund", "zoll", "kraft", "druck", "leistung", "vorschau", "speichern", "liste", "leer",
    "ordner", "einen", "zobrazit", "jako", "gerade", "seitlich", "richtung", "offnung", "sekce", "radek", "chyba", "varovani"};

// Form D splits an accented letter into its base letter and a combining mark, and the marks are
// dropped: "Otevrít" becomes "Otevrit". The word list is written without accents, so texts must
// pass through here before they are looked up. Letters that have no such split, such as ß, stay as
// they are.
QString WithoutDiacritics(const QString& text)
{
    QString plain;
    for (const QChar c : text.normalized(QString::NormalizationForm_D))
        if (c.category() != QChar::Mark_NonSpacing)
            plain.append(c);
    return plain;
}

// Why the text is not English, or empty.
QString ForeignPart(const QString& text)
{
    // The letters are tried first, on the untouched text, because stripping the accents would
    // destroy this evidence. One such letter is enough, and it is returned as the reason.
    static const QRegularExpression letters(QStringLiteral("[áčďéěíňóřšťúůýžäöüßÁČĎÉĚÍŇÓŘŠŤÚŮÝŽÄÖÜ]"));
    if (const QRegularExpressionMatch match = letters.match(text); match.hasMatch())
        return match.captured();
    // Whole runs of letters are compared, never parts of words: "type" passes although "typ" is in
    // the list. Digits, slashes and punctuation separate words, so "Meilen/Stunde" is looked up as
    // two.
    static const QRegularExpression word(QStringLiteral("[A-Za-z]+"));
    for (const QRegularExpressionMatch& match : word.globalMatch(WithoutDiacritics(text))) {
        // The list holds lower-case words only, so a capital at the start of a caption must not
        // hide a match.
        const QString lower = match.captured().toLower();
        if (CzechOrGermanWords.count(lower))
            return lower;
    }
    return {};
}

// Every text a user can see in the window: captions, button and group
// texts, list and grid entries with their headers, tab titles, tooltips and
// the entries of its menus.
std::vector<std::pair<QString, QString>> Texts(QWidget* root)
{
    // Each entry pairs the place of a text with the text itself, so that a failure can name the
    // control.
    std::vector<std::pair<QString, QString>> texts;
    // Empty texts are dropped here, which lets the code below offer every property without testing
    // it. The place is the object name plus the class name, since many widgets have no object
    // name.
    const auto add = [&texts](const QObject* where, const QString& text) {
        if (!text.isEmpty())
            texts.push_back({where->objectName() + " (" + where->metaObject()->className() + ")", text});
    };
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    // findChildren returns descendants only. Without this the window's own title and tooltip would
    // go unread.
    widgets.prepend(root);
    for (QWidget* widget : widgets) {
        add(widget, widget->windowTitle());
        add(widget, widget->toolTip());
        if (auto* label = qobject_cast<QLabel*>(widget))
            add(widget, label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            add(widget, button->text());
        if (auto* group = qobject_cast<QGroupBox*>(widget))
            add(widget, group->title());
        if (auto* tabs = qobject_cast<QTabWidget*>(widget))
            for (int i = 0; i < tabs->count(); ++i)
                add(widget, tabs->tabText(i));
        // The entries are read from the combo box itself, so its list need not be opened.
        if (auto* combo = qobject_cast<QComboBox*>(widget))
            for (int i = 0; i < combo->count(); ++i)
                add(widget, combo->itemText(i));
        // An item view can exist without a model, so the pointer is tested before headers and
        // cells are read through it.
        if (auto* view = qobject_cast<QAbstractItemView*>(widget); view && view->model()) {
            const QAbstractItemModel* model = view->model();
            for (int col = 0; col < model->columnCount(); ++col)
                add(widget, model->headerData(col, Qt::Horizontal).toString());
            for (int row = 0; row < model->rowCount(); ++row)
                for (int col = 0; col < model->columnCount(); ++col)
                    add(widget, model->index(row, col).data().toString());
        }
        // A widget can carry actions that belong to an object elsewhere, and the search for child
        // actions below would not find those. An action reached both ways is listed twice here,
        // which the set in ForeignTexts evens out.
        for (QAction* action : widget->actions()) {
            add(action, action->text());
            add(action, action->toolTip());
        }
    }
    // The other direction: actions owned somewhere under the root but not added to any widget
    // there. QAction returns its text as the tooltip when none was set, so checking both costs
    // nothing but repeats.
    for (QAction* action : root->findChildren<QAction*>()) {
        add(action, action->text());
        add(action, action->toolTip());
    }
    return texts;
}

// The foreign texts of a window, one line each (shared menus only once), for
// the failure message.
std::string ForeignTexts(QWidget* root, const std::string& context, QString (*foreign)(const QString&) = ForeignPart)
{
    // A set drops identical lines and sorts the rest, so the message does not depend on the order
    // in which the widgets were visited. An empty result means that the window passed. The check
    // is passed in as a function, so the Czech test can use the same walk with NotCzech.
    std::set<std::string> lines;
    for (const auto& [where, text] : Texts(root))
        if (const QString part = foreign(text); !part.isEmpty())
            lines.insert(context + ": " + where.toStdString() + ": \"" + text.toStdString() + "\" (" + part.toStdString() + ")\n");
    std::string found;
    for (const std::string& line : lines)
        found += line;
    return found;
}

// Why a text of the Czech translation is not proper Czech: German letters or
// words, the built-in texts without their diacritics, or the English names
// the built-in texts carry; empty when it is.
QString NotCzech(const QString& text)
{
    // Only the letters that German has and Czech lacks count here. Letters such as á or ř are what
    // a Czech text should contain, so ForeignPart cannot be used for this language.
    static const QRegularExpression german(QStringLiteral("[äöüßÄÖÜ]"));
    if (const QRegularExpressionMatch match = german.match(text); match.hasMatch())
        return match.captured();
    // The text is matched as it stands, with its accents and its case. This catches "Otevrít",
    // where the ř has lost its mark, while the correct "Otevřít" passes. The \w* endings cover the
    // inflected forms of a word.
    static const QRegularExpression words(QStringLiteral(
        "\\b(und|nicht|ist|Datei|Fenster|anzeigen|Sekunde|Stunde|Pfund|Zoll|Kraft|Druck|Leistung|Vorschau|speichern|"
        "gerade|seitlich|Richtung|ocekavan\\w*|Svetel|prebytecn\\w*|naleyeno|Otevrít|Zavrít|Nápoveda|Ulozte|"
        "Throttle|Reverser|Headlights|Whistle|Color|Blower|Sanders|Wipers)\\b"));
    if (const QRegularExpressionMatch match = words.match(text); match.hasMatch())
        return match.captured();
    return {};
}

// Runs the usual editor fixture with a language file installed around each test. The windows are
// created in the test bodies, after SetUp, so their texts are looked up while the translator is in
// place. A derived fixture changes the language by overriding LanguageFile.
class EnglishTextsTest : public EngViewTest {
protected:
    void SetUp() override
    {
        EngViewTest::SetUp();
        const std::string file = std::string(CORVANE_BIN_DIR) + "/" + LanguageFile();
        // Without the file every text would stay in its built-in language and produce a flood of
        // failures. A fatal failure in SetUp makes the test framework skip the test body, so only
        // the missing file is reported. The virtual LanguageFile gives the derived name here,
        // which it would not do in a constructor.
        ASSERT_TRUE(FTranslator.load(QString::fromStdString(file))) << file;
        QCoreApplication::installTranslator(&FTranslator);
    }
    void TearDown() override
    {
        // The translator is installed for the whole application, so it is taken out again, in the
        // reverse order of SetUp, before the base fixture cleans up.
        QCoreApplication::removeTranslator(&FTranslator);
        EngViewTest::TearDown();
    }
    virtual const char* LanguageFile() const { return "Corvane.ENU"; }

    // Every page the vehicle offers, each shown in turn.
    std::string ForeignTextsOfEveryPage(const char* fixture, const char* fileName,
                                        QString (*foreign)(const QString&) = ForeignPart)
    {
        // An assertion that returns cannot be used in a function with a result. The message comes
        // back as the result instead and fails the caller's comparison with an empty string.
        TFrmEngView* view = OpenShown(fixture, fileName);
        if (!view)
            return std::string("cannot open ") + fixture;
        // Gathers the lines of the pages first and then those of the direct children that lie on
        // no page. Direct children are enough there, since Texts descends into each of them, and
        // leaving the pages out avoids reading them twice.
        std::string found;
        for (int page = 0; page < PageCount; ++page) {
            // Pages that this vehicle does not offer are skipped, so each fixture answers only for
            // the pages its user can reach.
            if (!(view->PageMask() & PageBit(page)))
                continue;
            view->SelectPage(page);
            found += ForeignTexts(view->Page(page), std::string(fixture) + " page " + PageInfos[page].Name, foreign);
        }
        // The window around the pages: page label, warnings, tool bar.
        for (QWidget* child : view->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (view->PageOf(child) < 0)
                found += ForeignTexts(child, std::string(fixture) + " window", foreign);
        return found;
    }

    // The application keeps only a pointer to the translator, so it has to live as long as it is
    // installed. As a member it outlasts the test body.
    QTranslator FTranslator;
};

}  // namespace

// A check that found nothing would let all the other tests pass, so it is tried on known texts
// first. "Svetel ocekavano" and "Datei speichern unter" have no accented letter and can be caught
// only by the word list.
TEST_F(EnglishTextsTest, TheWordListCatchesTheBuiltInTexts)
{
    // The check itself: built-in texts of each kind are found, English ones pass.
    for (const char* foreign : {"Max. brzdná síla:", "Zobrazit jako text", "Svetel ocekavano", "Meilen/Stunde",
                                "Datei speichern unter", "gerade", "Otevrít"})
        EXPECT_FALSE(ForeignPart(QString::fromUtf8(foreign)).isEmpty()) << foreign;
    for (const char* english : {"Max brake force:", "Show as text", "Miles/hour", "Save file as", "Notches", "Throttle"})
        EXPECT_TRUE(ForeignPart(QString::fromUtf8(english)).isEmpty()) << english;
}

TEST_F(EnglishTextsTest, EveryPageOfEachKindOfVehicleIsEnglish)
{
    for (const auto& [fixture, fileName] : {std::pair{"steam.eng.txt", "steam.eng"}, std::pair{"diesel.eng.txt", "diesel.eng"},
                                            std::pair{"electric.eng.txt", "electric.eng"},
                                            std::pair{"freight.wag.txt", "freight.wag"}}) {
        // Comparing with an empty string prints every offending text of the vehicle at once, not
        // just the first.
        EXPECT_EQ(ForeignTextsOfEveryPage(fixture, fileName), "");
        // Each vehicle gets a fresh document manager, so nothing opened in one round reaches the
        // next. It is set up again after the last round too, which leaves one in place for the end
        // of the test.
        DoneDocManager();
        InitDocManager().SetMainWindow(&FMain);
    }
}

TEST_F(EnglishTextsTest, EveryDialogIsEnglish)
{
    // The settings live under the test's own folder, so the user's settings are neither read nor
    // changed. They are declared before the dialogs and therefore destroyed after them, which
    // matters because some dialogs are given a reference or pointer to them.
    TSettings settings((FDir.Path() / "Corvane").string());
    std::vector<std::pair<std::string, std::unique_ptr<QWidget>>> dialogs;
    dialogs.emplace_back("options", std::make_unique<TDlgOptions>(settings, false));
    dialogs.emplace_back("about", std::make_unique<TAboutDlg>());
    dialogs.emplace_back("friction", std::make_unique<TFrmAdjustFriction>());
    dialogs.emplace_back("brake force", std::make_unique<TFrmBrakeForceCalculator>());
    dialogs.emplace_back("force", std::make_unique<TFrmCalc1>());
    dialogs.emplace_back("view range", std::make_unique<TFrmViewRange>());
    dialogs.emplace_back("navigation bar", std::make_unique<TFrmNavBar>(&settings));
    dialogs.emplace_back("text view", std::make_unique<TFrmTextView>());
    TSearchHits hits;
    // One hit gives the result window an entry, so its list is not checked empty.
    hits.Add("Wagon.Mass", 1);
    dialogs.emplace_back("search result", std::make_unique<TFrmSearchResult>("Mass", hits));
    for (const auto& [name, dialog] : dialogs)
        EXPECT_EQ(ForeignTexts(dialog.get(), name), "");
}

TEST_F(EnglishTextsTest, MainWindowMenusAndActionsAreEnglish)
{
    TSettings settings((FDir.Path() / "Corvane").string());
    TFrmMain::Setup setup;
    // The argument list holds just the program name, so the window is started without a file to
    // open.
    setup.Arguments = QStringList{QStringLiteral("Corvane")};
    setup.PlugInFolder = FDir.Path().string();
    TFrmMain main(settings, std::move(setup));
    std::string found = ForeignTexts(&main, "main window");
    for (QAction* action : main.menuBar()->actions())
        if (const QString part = ForeignPart(action->text()); !part.isEmpty())
            found += "menu \"" + action->text().toStdString() + "\"\n";
    EXPECT_EQ(found, "");
}

// The Czech translation: one language on every page, without the German and
// English texts and the missing diacritics of the built-in ones.
class CzechTextsTest : public EnglishTextsTest {
protected:
    // Only the file name differs. The inherited SetUp picks it up through the virtual call and
    // installs the Czech texts.
    const char* LanguageFile() const override { return "Corvane.CSY"; }
};

TEST_F(CzechTextsTest, EveryPageOfEachKindOfVehicleIsCzech)
{
    // Tries the check itself before relying on it: "Stunde" is a listed word and "Otevrít" lacks
    // its ř, while "Míle/hodinu" must pass in spite of its accented letter.
    EXPECT_FALSE(NotCzech(QString::fromUtf8("Meilen/Stunde")).isEmpty());
    EXPECT_FALSE(NotCzech(QString::fromUtf8("Otevrít")).isEmpty());
    EXPECT_TRUE(NotCzech(QString::fromUtf8("Míle/hodinu")).isEmpty());
    for (const auto& [fixture, fileName] : {std::pair{"steam.eng.txt", "steam.eng"}, std::pair{"diesel.eng.txt", "diesel.eng"},
                                            std::pair{"electric.eng.txt", "electric.eng"},
                                            std::pair{"freight.wag.txt", "freight.wag"}}) {
        EXPECT_EQ(ForeignTextsOfEveryPage(fixture, fileName, NotCzech), "");
        DoneDocManager();
        InitDocManager().SetMainWindow(&FMain);
    }
    TSettings settings((FDir.Path() / "Corvane").string());
    TFrmMain::Setup setup;
    setup.Arguments = QStringList{QStringLiteral("Corvane")};
    setup.PlugInFolder = FDir.Path().string();
    TFrmMain main(settings, std::move(setup));
    EXPECT_EQ(ForeignTexts(&main, "main window", NotCzech), "");
    TDlgOptions options(settings, false);
    EXPECT_EQ(ForeignTexts(&options, "options", NotCzech), "");
}
