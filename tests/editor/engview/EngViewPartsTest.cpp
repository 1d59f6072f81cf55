/*
 * Exercises the tables and the builder behind the editor window's pages without opening a
 * document. The list, page and id tests call a container or plain functions with tabled input. The
 * builder tests go through a fixture that hands TPageBuilder callbacks for handlers, default units
 * and parameter paths. A handler found there records its sender, so a test can build rows, operate
 * the widgets and then compare who reported and in what order.
 */
#include "EngViewTestSupport.h"

#include "components/MeasuredEdit.h"
#include "editor-controls/CRVControls.h"
#include "editor-controls/CRVUpDown.h"
#include "editor/engview/ControlList.h"
#include "editor/engview/EngViewPages.h"
#include "editor/engview/PageBuilder.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include <vector>

namespace {

// Copies the list in its own iteration order, so that one comparison covers both order and
// contents.
std::vector<std::pair<int, QWidget*>> Nodes(const TControlList& list)
{
    std::vector<std::pair<int, QWidget*>> nodes;
    for (const TControlList::TNode& node : list)
        nodes.push_back({node.ID, node.Control});
    return nodes;
}

}  // namespace

TEST(ControlList, OrderedBySimIdWithTheNewestOfEqualIdsFirst)
{
    QWidget a, b, c, d;
    TControlList list;
    list.Insert(&a, 240);
    // Shares 240 with the entry above as its low part and adds 2 as the high part. Ordering looks
    // at the low part alone, so the two tie and the later insertion comes first.
    list.Insert(&b, MakePackedID(240, 2));
    list.Insert(&c, 35);
    list.Insert(&d, 10232);
    const std::vector<std::pair<int, QWidget*>> expected = {
        {35, &c}, {MakePackedID(240, 2), &b}, {240, &a}, {10232, &d}};
    EXPECT_EQ(Nodes(list), expected);

    // Find also matches by low part and returns the first hit, so the plain 240 entry is hidden
    // behind the newer one.
    EXPECT_EQ(list.Find(240), &b);
    EXPECT_EQ(list.Find(35), &c);
    EXPECT_EQ(list.Find(10232), &d);
    // 36 falls between two present ids and 20000 lies past the last, so a search in the ordered
    // list has to give up in both places.
    EXPECT_EQ(list.Find(36), nullptr);
    EXPECT_EQ(list.Find(20000), nullptr);
    list.Clear();
    EXPECT_TRUE(list.Empty());
    EXPECT_EQ(list.Find(35), nullptr);
}

TEST(EngViewPages, PagesOfferedPerVehicleAndEngineType)
{
    struct TCase {
        TWagonType Wagon;
        int Engine;
        std::vector<int> Set, Cleared;
    };
    // A page in neither column must be in neither mask. Page 7, for example, is set for engines
    // and the carriage but not mentioned for freight and tender, and engine type 7 clears nothing
    // at all.
    const TCase cases[] = {
        {wtEngine, etSteam, {7, 14, 15, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 30}, {16, 27, 28, 29}},
        {wtEngine, etDiesel, {7, 14, 15, 16, 17, 18, 19, 27, 28, 29, 30}, {20, 21, 22, 23, 24, 25, 26}},
        {wtEngine, etElectric, {7, 14, 15, 16, 17, 18, 19, 30}, {20, 21, 22, 23, 24, 25, 26, 27, 28, 29}},
        {wtEngine, 7, {7, 14, 15, 17, 18, 19, 30}, {}},
        {wtFreight, etDiesel, {}, {14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30}},
        {wtTender, etSteam, {}, {14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30}},
        {wtCarriage, etSteam, {7}, {14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30}},
    };
    for (const TCase& c : cases) {
        // The page numbers are folded into masks and compared whole, so a surplus bit fails just
        // as a missing one does.
        TPageMask set = 0, cleared = 0;
        for (int page : c.Set)
            set |= PageBit(page);
        for (int page : c.Cleared)
            cleared |= PageBit(page);
        const TPageChange change = PagesForType(c.Wagon, c.Engine);
        EXPECT_EQ(change.Set, set) << c.Wagon << "/" << c.Engine;
        EXPECT_EQ(change.Clear, cleared) << c.Wagon << "/" << c.Engine;
    }
    EXPECT_STREQ(PageInfos[piOverview].Title, "Typ vozidla/Data");
    EXPECT_STREQ(PageInfos[piDieselGearbox].Title, "Převodovka");
    EXPECT_STREQ(PageInfos[piEngineDescr].Name, "PageEngineDescr");
}

TEST(EngViewPages, SimIdsLeftToPageCodeIncludingTheSecondCoupling)
{
    // 10321 and 11197 are 321 and 1197 raised by 10000. The second list holds close neighbours
    // such as 34 and 36 around 35, and 10232, whose base 232 is not among the ids above.
    for (int id : {35, 38, 134, 321, 839, 840, 893, 1056, 1070, 1081, 1096, 1103, 1106, 1112, 1195, 1197, 2000, 2001,
                   10321, 11197})
        EXPECT_TRUE(IsFilledByPage(id)) << id;
    for (int id : {0, 34, 36, 320, 838, 841, 1055, 1082, 1104, 1105, 1113, 1196, 2002, 2047, 2048, 9999, 10232})
        EXPECT_FALSE(IsFilledByPage(id)) << id;
}

class PageBuilderTest : public ::testing::Test {
protected:
    TPageBuildContext Context()
    {
        TPageBuildContext context;
        // The callbacks capture the fixture, so the context must not outlive it. An unknown name
        // throws here, which is how a wrong handler name in a table surfaces from Build.
        context.Handler = [this](std::string_view name) -> TControlHandler {
            if (name != "Changed")
                throw Exception(std::string("No handler ") + std::string(name));
            return [this](QObject* sender) { FSenders.push_back(sender); };
        };
        // Goes by the low part, so the components of a compound parameter share one answer. Zero
        // stands for no default unit.
        context.DefaultUnit = [](TPackedID id) -> TConvType { return LOINT(id) == 365 ? puPsi : 0; };
        context.ParameterPath = [](TPackedID id) { return "Wagon\\P" + std::to_string(LOINT(id)); };
        return context;
    }

    QWidget FPage;
    std::vector<QObject*> FSenders;
};

TEST_F(PageBuilderTest, RowsBecomeBoundControlsWithLabelsUnitsAndSpinners)
{
    // clang-format off
    const TPageRow rows[] = {
        {"Pero", "Tuhost:", rkMeasured, "EdFirst", 232, "Changed", duMeters,
         {.Min = 0, .Max = 5, .Default = 1, .ColumnTitle = "Malé zatížení"}},
        {"Pero", "Tuhost:", rkMeasured, "EdSecond", MakePackedID(232, 1), "Changed", duMeters,
         {.SameRow = true, .ColumnTitle = "Maximální zatížení"}},
        {nullptr, "Tlak:", rkMeasured, "EdPressure", 365, "Changed"},
        {nullptr, "Počet:", rkInteger, "EdCount", 0, "Changed", NoUnit},
        {nullptr, "Počet:", rkUpDown, "UpdCount", 297, nullptr, 0, {.Buddy = "EdCount", .SpinMin = 1, .SpinMax = 12}},
        {nullptr, " Typ ", rkRadio, "RgrpType", 1196, "Changed", 0, {.Items = "Tyč|Automatické|Řetěz"}},
        {nullptr, "Pevné spřáhlo:", rkCheck, "CbxRigid", 249, "Changed", 0, {.Disabled = true}},
        {nullptr, "Vzít data", rkButton, "BtnTake", 0, "Changed"},
    };
    // clang-format on
    TPageBuilder builder(&FPage, Context());
    builder.Build(rows);
    const auto& controls = builder.Controls();

    auto* first = qobject_cast<TMeasuredEdit*>(controls.at("EdFirst").Control);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->property("ID").toInt(), 232);
    EXPECT_EQ(first->toolTip(), "Wagon\\P232");
    EXPECT_EQ(first->GetMeasure(), duMeters);
    EXPECT_EQ(first->MaxValue(), 5);
    EXPECT_EQ(first->HasDefaultValue(), dvFixed);
    EXPECT_EQ(controls.at("EdFirst").Caption->text(), QString::fromUtf8("Tuhost:"));
    // The second value shares the row and has no caption of its own.
    EXPECT_EQ(controls.at("EdSecond").Caption, nullptr);
    EXPECT_EQ(qobject_cast<TMeasuredEdit*>(controls.at("EdSecond").Control)->property("ID").toInt(),
              MakePackedID(232, 1));
    EXPECT_NE(builder.Group("Pero"), nullptr);
    EXPECT_EQ(builder.Group("Pero")->findChildren<QLabel*>().size(), 5);  // caption, two headings, two unit labels

    // Unit from the parameter when the row gives none; none at all for NoUnit.
    EXPECT_EQ(qobject_cast<TMeasuredEdit*>(controls.at("EdPressure").Control)->GetMeasure(), puPsi);
    EXPECT_EQ(controls.at("EdCount").Unit, nullptr);

    auto* spinner = qobject_cast<TCRVUpDown*>(controls.at("UpdCount").Control);
    ASSERT_NE(spinner, nullptr);
    // The row names its buddy by control name, and the link is made in both directions: the
    // spinner knows its edit and the edit's entry knows its spinner.
    EXPECT_EQ(spinner->Buddy(), controls.at("EdCount").Control);
    EXPECT_EQ(controls.at("EdCount").Spinner, spinner);
    EXPECT_EQ(spinner->Min(), 1);
    EXPECT_EQ(spinner->Max(), 12);

    auto* group = qobject_cast<TCRVRadioGroup*>(controls.at("RgrpType").Control);
    // The Items text is split at the bars, here into three buttons.
    EXPECT_EQ(group->Items().size(), 3);
    EXPECT_FALSE(controls.at("CbxRigid").Control->isEnabled());
    EXPECT_EQ(controls.at("CbxRigid").Control->objectName(), "CbxRigid");

    // Each kind reports to its handler with itself as sender.
    first->setText("2");
    // The click lands on a button, but the sender expected below is the group that owns it.
    group->Button(1)->click();
    // The box was built disabled, and click() does nothing on a disabled Qt button, so the state
    // is set directly.
    qobject_cast<QAbstractButton*>(controls.at("CbxRigid").Control)->setChecked(true);
    qobject_cast<QPushButton*>(controls.at("BtnTake").Control)->click();
    // Exactly these four, in the order operated. A report sent while Build was running would make
    // the list longer and fail the comparison.
    const std::vector<QObject*> expected = {first, group, controls.at("CbxRigid").Control,
                                            controls.at("BtnTake").Control};
    EXPECT_EQ(FSenders, expected);
}

TEST_F(PageBuilderTest, TableErrorsAreReported)
{
    // One builder takes all three tables, so each uses control names of its own and cannot fail
    // merely by clashing with an earlier table.
    TPageBuilder builder(&FPage, Context());
    const TPageRow unknownHandler[] = {{nullptr, "X:", rkMeasured, "EdX", 1, "NoSuchHandler"}};
    EXPECT_THROW(builder.Build(unknownHandler), Exception);
    const TPageRow noBuddy[] = {{nullptr, "Y:", rkUpDown, "UpdY", 2, nullptr, 0, {.Buddy = "EdMissing"}}};
    EXPECT_THROW(builder.Build(noBuddy), Exception);
    // Both rows are valid alone; the repeated control name is the error.
    const TPageRow twice[] = {{nullptr, "Z:", rkText, "EdZ", 3, nullptr}, {nullptr, "Z:", rkText, "EdZ", 3, nullptr}};
    EXPECT_THROW(builder.Build(twice), Exception);
}
