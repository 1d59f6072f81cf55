// The Open Rails page on a real include file: it lists the file's Open Rails
// parameters; an edit, an added and a removed parameter mark the document
// modified and are what the saved include file reads back with, while the
// file it includes stays untouched.
#include "EngViewTestSupport.h"

#include "documents/DocManager.h"
#include "documents/EngDocument.h"
#include "components/DockListBox.h"
#include "editor/engview/EngViewOpenRails.h"
#include "model/OrtsParams.h"
#include "model/Wagon.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

#include <filesystem>
#include <map>

using namespace engviewtest;

namespace {

namespace fs = std::filesystem;

class OpenRailsPageTest : public EngViewTest {};

// Column 1 holds the parameter name. Adding and removing shift the rows, so the tests look a row
// up again by name each time; -1 means that the parameter is not listed.
int RowOf(const QTableWidget* table, const QString& name)
{
    for (int row = 0; row < table->rowCount(); ++row)
        if (table->item(row, 1)->text() == name)
            return row;
    return -1;
}

// A removed parameter stays in the block's list with a mark, so it is skipped here. The map sorts
// by name, which makes the comparison independent of the order in the file; of two equal names the
// later text would win.
std::map<std::string, std::string> Kept(const TSimObjBase* block)
{
    std::map<std::string, std::string> params;
    for (const TOrtsParam* param : OrtsParamsOf(block))
        if (!param->Removed())
            params[std::string(param->Name())] = param->Text();
    return params;
}

}  // namespace

TEST_F(OpenRailsPageTest, EditAddAndRemoveAreSavedIntoTheIncludeFile)
{
    const fs::path corpus = testsupport::CorpusDir();
    const fs::path folder = corpus / "amtrak115__ORTS-Activity/TRAINS/TRAINSET/Autoracks_Jeff_A";
    if (corpus.empty() || !fs::exists(folder / "OpenRails" / "ATSF_875326_LD.wag"))
        GTEST_SKIP() << "no corpus";
    // The include file lies one folder below the file it includes, and the copies keep that layout
    // so that the relative path still leads there. Working on copies leaves the corpus untouched.
    fs::create_directory(FDir.Path() / "OpenRails");
    const fs::path base = FDir.Path() / "ATSF_875326_LD.wag";
    const fs::path include = FDir.Path() / "OpenRails" / "ATSF_875326_LD.wag";
    fs::copy_file(folder / "ATSF_875326_LD.wag", base);
    fs::copy_file(folder / "OpenRails" / "ATSF_875326_LD.wag", include);
    FDoc = dynamic_cast<TEngDocument*>(DocManager()->OpenDocument(FTemplate, include.string()));
    ASSERT_NE(FDoc, nullptr);
    FView = dynamic_cast<TFrmEngView*>(FDoc->View());
    ASSERT_NE(FView, nullptr);
    EXPECT_TRUE(FView->PageMask() & PageBit(piOpenRails));
    FView->EnsurePageBuilt(piOpenRails);
    auto* page = FView->findChild<TEngViewOpenRails*>();
    ASSERT_NE(page, nullptr);
    QTableWidget* table = page->Table();
    // The four ORTS parameters that remain at the end, less the added gauge, plus ORTSBearingType:
    // five rows.
    ASSERT_EQ(table->rowCount(), 5);
    // The columns are the block, the parameter name and its value as text; the value column is the
    // one edited below.
    EXPECT_EQ(table->item(0, 0)->text(), "Wagon");
    EXPECT_EQ(table->item(0, 1)->text(), "ORTSAdhesion");
    EXPECT_EQ(table->item(0, 2)->text(), "ORTSCurtius_Kniffler ( 7.5 44 0.161 0.7 )");
    EXPECT_EQ(FDoc->Modified(), 0);

    // Edit in place.
    table->item(RowOf(table, "ORTSDavis_A"), 2)->setText("900");
    EXPECT_GT(FDoc->Modified(), 0);

    // Add from the catalogue: the hint of its values is the tooltip.
    QComboBox* params = page->ParamBox();
    // findText matches the whole text and gives -1 when there is no such entry, which also serves
    // the check on ORTSDavis_A.
    const int gauge = params->findText("ORTSTrackGauge");
    ASSERT_GE(gauge, 0);
    EXPECT_EQ(params->itemData(gauge, Qt::ToolTipRole).toString(), "vzdálenost (m, mm, in)");
    EXPECT_EQ(params->findText("ORTSDavis_A"), -1) << "a parameter the block has is not offered again";
    params->setCurrentIndex(gauge);
    page->AddButton()->click();
    ASSERT_EQ(table->rowCount(), 6);
    // The parameter is added first and gets its value afterwards. The lookup by name leaves open
    // where the new row was put.
    table->item(RowOf(table, "ORTSTrackGauge"), 2)->setText("1435mm");

    // Remove.
    table->setCurrentCell(RowOf(table, "ORTSBearingType"), 2);
    page->RemoveButton()->click();
    EXPECT_EQ(RowOf(table, "ORTSBearingType"), -1);
    EXPECT_EQ(table->rowCount(), 5);

    // Read before saving, to show that writing the include file leaves the bytes of the base file
    // alone.
    const std::string baseBytes = testsupport::ReadFile(base);
    FDoc->SetSaveStyle(ssKeepText);
    FDoc->Save(std::string());
    EXPECT_EQ(FDoc->Modified(), 0);
    EXPECT_EQ(testsupport::ReadFile(base), baseBytes);

    // A second manager without windows reads the file from disk, so the result does not come from
    // the document still open in the editor.
    TDocManager readBack;
    auto* saved = static_cast<TEngDocument*>(readBack.OpenDocument(TEngDocument::HeadlessTemplate(), include.string()));
    ASSERT_NE(saved, nullptr);
    EXPECT_TRUE(saved->Warnings().Empty());
    // One edited and one added value, three untouched ones, and no ORTSBearingType. The texts must
    // come back as typed, with the unit in "1435mm".
    const std::map<std::string, std::string> expected = {
        {"ORTSAdhesion", "ORTSCurtius_Kniffler ( 7.5 44 0.161 0.7 )"},
        {"ORTSDavis_A", "900"},
        {"ORTSDavis_B", "10.8919"},
        {"ORTSDavis_C", "2.733673"},
        {"ORTSTrackGauge", "1435mm"},
    };
    EXPECT_EQ(Kept(saved->Wagon()), expected);
    readBack.Clear();
}

// The notes say only that a parameter was recognised: they join the warnings
// list when the box is ticked, and the box shows only for a file that has any.
TEST_F(OpenRailsPageTest, OpenRailsNotesJoinTheWarningsListOnlyWhenAskedFor)
{
    struct Case {
        const char* name;
        const char* body;
        int warnings;
        int notes;
    };
    // The counts cover the combinations that matter: no finding at all, two notes without a
    // warning, and one of each, where NoSuchWord gives the warning and ORTSDavis_A the note.
    const Case cases[] = {
        {"plain.wag", "Wagon ( Plain\r\n\tType ( Freight )\r\n\tMass ( 20t )\r\n)\r\n", 0, 0},
        {"orts.wag",
         "Wagon ( Orts\r\n\tType ( Freight )\r\n\tORTSDavis_A ( 500 )\r\n\tORTSBearingType ( Roller )\r\n)\r\n", 0, 2},
        {"both.wag", "Wagon ( Both\r\n\tType ( Freight )\r\n\tNoSuchWord ( 1 )\r\n\tORTSDavis_A ( 500 )\r\n)\r\n", 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path path = FDir.Path() / c.name;
        testsupport::WriteFile(path, testsupport::VehicleFile(c.body));
        FDoc = dynamic_cast<TEngDocument*>(DocManager()->OpenDocument(FTemplate, path.string()));
        ASSERT_NE(FDoc, nullptr);
        FView = dynamic_cast<TFrmEngView*>(FDoc->View());
        ASSERT_NE(FView, nullptr);
        // These two must hold before going on, as the checks below use the counts to index the
        // list and the notes.
        ASSERT_EQ(FDoc->Warnings().Count(), c.warnings);
        ASSERT_EQ(static_cast<int>(FDoc->Notes().size()), c.notes);
        QCheckBox* box = FView->ShowNotesBox();
        QListWidget* list = FView->WarningsList()->ListBox();
        EXPECT_EQ(box->text(), "Zobrazit poznámky Open Rails");
        // isHidden tells whether the box itself was hidden, whereas isVisible would also be false
        // while a parent is not on screen.
        EXPECT_EQ(box->isHidden(), c.notes == 0);
        EXPECT_FALSE(box->isChecked());
        // Without any finding the list stays away; with notes only it shows so the box can be ticked.
        EXPECT_EQ(FView->WarningsList()->isHidden(), c.warnings + c.notes == 0);
        EXPECT_EQ(list->count(), c.warnings);

        box->setChecked(true);
        ASSERT_EQ(list->count(), c.warnings + c.notes);
        for (int i = 0; i < c.notes; ++i) {
            // Notes follow the warnings, so note i is in row warnings + i: in both.wag the single
            // note is in row 1. The item also carries the line of its finding.
            const QListWidgetItem* item = list->item(c.warnings + i);
            EXPECT_EQ(item->text().toStdString(), FDoc->Notes()[i].Text);
            EXPECT_EQ(item->data(Qt::UserRole).toInt(), FDoc->Notes()[i].Line);
        }
        box->setChecked(false);
        // Unticking takes the notes out again and leaves the warnings, and neither step counts as
        // an edit of the document.
        EXPECT_EQ(list->count(), c.warnings);
        EXPECT_EQ(FDoc->Modified(), 0);
    }
}
