// Files dropped from a file manager onto the main window and onto an editor
// window, and several files on the command line.
#include "EditorTestSupport.h"

#include "editor/engview/FrmEngView.h"

#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QUrl>

namespace editortest {
namespace {

// Sends a drag-enter and, when accepted, a drop of the URLs onto the widget;
// returns whether the widget took the drag.
bool DropOnto(QWidget& target, const QList<QUrl>& urls)
{
    // The two events only point at this object, so it has to outlive both sendEvent calls.
    QMimeData data;
    data.setUrls(urls);
    // Also as text, as file managers offer it: a text field would take that.
    if (!urls.isEmpty())
        data.setText(urls.front().toString());
    // The events are sent straight to the target, so the centre is given in the target's own
    // coordinates.
    const QPoint centre = target.rect().center();
    QDragEnterEvent enter(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&target, &enter);
    // Qt delivers a drop only where the drag was accepted on entering. Leaving here does the same,
    // so a refused drag never reaches the drop handling.
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(QPointF(centre), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&target, &drop);
    return drop.isAccepted();
}

// Turns a plain path into a file URL, the form in which a local file is recognised among dropped
// URLs.
QUrl Local(const std::string& fileName) { return QUrl::fromLocalFile(QString::fromStdString(fileName)); }

class FileDropTest : public MainWindowTest {};

TEST_F(FileDropTest, VehicleFilesDroppedOnTheMainWindowOpenAndOtherFilesAreNamedInOneWarning)
{
    const std::string engine = WriteVehicle("a/Loco.eng");
    // The extension is in capitals, so the test also covers a name that differs from ".wag" in
    // case.
    const std::string wagon = WriteVehicle("b/Car.WAG");
    std::filesystem::create_directories(Base());
    const std::string text = (Base() / "notes.txt").string();
    testsupport::WriteFile(text, "not a vehicle");
    const std::string texture = (Base() / "body.ace").string();
    testsupport::WriteFile(texture, "SIMISA@@@@@@@@@@");
    TFrmMain& main = Main();
    ProcessEvents();

    // Vehicles and other files alternate, so a refused file in between must not stop the ones
    // after it. Engine and wagon end up at index 0 and 1, in the order dropped, and the last one
    // opened is active.
    EXPECT_TRUE(DropOnto(main, {Local(engine), Local(text), Local(wagon), Local(texture)}));
    ASSERT_EQ(Manager().Count(), 2);
    EXPECT_EQ(Manager().GetItem(0)->GetFileName(), engine);
    EXPECT_EQ(Manager().GetItem(1)->GetFileName(), wagon);
    EXPECT_EQ(Manager().GetActiveDocument(), Manager().GetItem(1));
    // Two files were refused, yet one box names them both and leaves out the engine that did open.
    ASSERT_EQ(Boxes.Texts.size(), 1u);
    EXPECT_NE(Boxes.Texts[0].find(text), std::string::npos) << Boxes.Texts[0];
    EXPECT_NE(Boxes.Texts[0].find(texture), std::string::npos) << Boxes.Texts[0];
    EXPECT_EQ(Boxes.Texts[0].find(engine), std::string::npos) << Boxes.Texts[0];
    EXPECT_TRUE(Shown.empty());
}

TEST_F(FileDropTest, DragsWithoutLocalFilesAreRefused)
{
    TFrmMain& main = Main();
    // The name ends in ".eng", but the URL is not a local file: the extension alone does not get a
    // drag accepted.
    EXPECT_FALSE(DropOnto(main, {QUrl(QStringLiteral("https://example.org/Loco.eng"))}));
    EXPECT_FALSE(DropOnto(main, {}));
    EXPECT_EQ(Manager().Count(), 0);
    EXPECT_TRUE(Boxes.Texts.empty());
}

TEST_F(FileDropTest, AVehicleFileDroppedOnAnEditorWindowOpensInAWindowOfItsOwn)
{
    const std::string first = WriteVehicle("a/Loco.eng");
    const std::string second = WriteVehicle("b/Other.eng");
    const std::string third = WriteVehicle("c/Third.wag");
    TFrmMain::Setup setup;
    setup.Dialogs = std::make_unique<ScriptedDialogs>(Script);
    setup.Arguments = QStringList{QStringLiteral("Corvane")};
    // The test does not create this folder, so no plug-in takes part.
    setup.PlugInFolder = (Base() / "no-plug-ins").string();
    setup.ViewClass = [](TDocument& document, TFrmMain& owner) -> TView* { return TFrmEngView::Create(document, &owner); };
    auto main = std::make_unique<TFrmMain>(Settings(), std::move(setup));
    ASSERT_NE(main->OpenFile(first), nullptr);
    auto* view = dynamic_cast<TFrmEngView*>(Manager().GetItem(0)->View());
    ASSERT_NE(view, nullptr);

    EXPECT_TRUE(DropOnto(*view, {Local(second)}));
    ASSERT_EQ(Manager().Count(), 2);
    EXPECT_EQ(Manager().GetItem(1)->GetFileName(), second);
    EXPECT_NE(dynamic_cast<TFrmEngView*>(Manager().GetItem(1)->View()), nullptr);

    // Dropped on a text field of the window, the file opens and the field keeps its text.
    auto* id = view->ControlAs<QLineEdit>("EdID");
    ASSERT_NE(id, nullptr);
    const QString before = id->text();
    EXPECT_TRUE(DropOnto(*id, {Local(third)}));
    ASSERT_EQ(Manager().Count(), 3);
    EXPECT_EQ(Manager().GetItem(2)->GetFileName(), third);
    EXPECT_EQ(id->text(), before);
    // Taking the drop is not an edit: the first document stays unmodified.
    EXPECT_EQ(Manager().GetItem(0)->Modified(), 0);
    EXPECT_TRUE(Shown.empty());
    // The window is destroyed while the fixture is still alive, and the events its end leaves
    // behind are handled before the test returns.
    main.reset();
    ProcessEvents();
}

TEST_F(FileDropTest, EveryFileOnTheCommandLineIsOpened)
{
    const std::string first = WriteVehicle("a/Loco.eng");
    const std::string second = WriteVehicle("b/Car.wag");
    // The missing file stands between two good ones. The second good file still opens and takes
    // index 1, and nothing is reported for the gap.
    Main({QStringLiteral("Corvane"), QString::fromStdString(first), QString::fromStdString((Base() / "missing.eng").string()),
          QString::fromStdString(second)});
    ProcessEvents();
    ASSERT_EQ(Manager().Count(), 2);
    EXPECT_EQ(Manager().GetItem(0)->GetFileName(), first);
    EXPECT_EQ(Manager().GetItem(1)->GetFileName(), second);
    EXPECT_TRUE(Shown.empty());
}

}  // namespace
}  // namespace editortest
