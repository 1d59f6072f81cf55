// The main window's commands from the keyboard while the user works in an
// editor window, and the editor window's modified marker.
#include "EditorTestSupport.h"

#include "components/MeasuredEdit.h"
#include "documents/EngDocument.h"
#include "editor/app/ActionList.h"
#include "editor/engview/FrmEngView.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QPointer>
#include <QTest>
#include <QTimer>

namespace editortest {
namespace {

// Lets the program wait for the user once, as it does between keys, so that
// the idle work runs.
void Idle()
{
    QEventLoop loop;
    QTimer::singleShot(20, &loop, &QEventLoop::quit);
    loop.exec();
}

class EditorWindowKeysTest : public MainWindowTest {
protected:
    // The main window with real editor windows and one open engine whose
    // mass edit has the focus.
    TMeasuredEdit* OpenAndFocusMass()
    {
        TFrmMain& main = Main({QStringLiteral("Corvane")}, std::string(),
                              [](TDocument& document, TFrmMain& owner) -> TView* {
                                  return TFrmEngView::Create(document, &owner);
                              });
        main.show();
        FPath = WriteVehicle("a/Loco.eng");
        FDocument = dynamic_cast<TEngDocument*>(main.OpenFile(FPath));
        EXPECT_NE(FDocument, nullptr);
        FView = FDocument ? dynamic_cast<TFrmEngView*>(FDocument->View()) : nullptr;
        EXPECT_NE(FView, nullptr);
        if (!FView)
            return nullptr;
        FView->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(FView));
        auto* mass = FView->ControlAs<TMeasuredEdit>("EdMass");
        FView->ShowParameter(SimIDOf(mass));
        mass->setFocus();
        Idle();
        EXPECT_EQ(QApplication::focusWidget(), mass);
        return mass;
    }
    static TPackedID SimIDOf(QWidget* control)
    {
        return static_cast<TPackedID>(SendMessage(dynamic_cast<TMessageTarget*>(control), WMGetSimID));
    }

    std::string FPath;
    TEngDocument* FDocument = nullptr;
    TFrmEngView* FView = nullptr;
};

TEST_F(EditorWindowKeysTest, SaveKeyInAFieldOfTheEditorWindowSavesAndTheTitleMarkerFollows)
{
    TMeasuredEdit* mass = OpenAndFocusMass();
    ASSERT_NE(mass, nullptr);
    Idle();
    EXPECT_FALSE(FView->isWindowModified());

    mass->selectAll();
    QTest::keyClicks(mass, "95");
    Idle();
    EXPECT_NE(FDocument->Modified(), 0);
    EXPECT_TRUE(FView->isWindowModified());

    QTest::keyClick(mass, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(FDocument->Modified(), 0);
    EXPECT_NE(testsupport::FromUtf16le(testsupport::ReadFile(FPath)).find("95t"), std::string::npos);
    Idle();
    EXPECT_FALSE(FView->isWindowModified());
    EXPECT_TRUE(Shown.empty()) << Shown.front();
}

TEST_F(EditorWindowKeysTest, EveryCommandKeyActsFromAFieldOfTheEditorWindow)
{
    TMeasuredEdit* mass = OpenAndFocusMass();
    ASSERT_NE(mass, nullptr);
    TFrmMain& main = *dynamic_cast<TFrmMain*>(FView->parentWidget());
    // Each command key with the command it stands for: the test only asks that
    // the command ran, whatever it then does.
    for (QAction* action : main.ActionList()->Actions()) {
        if (action->shortcut().isEmpty() || !action->isEnabled() || action == main.ActFileClose)
            continue;
        SCOPED_TRACE(action->objectName().toStdString());
        int triggered = 0;
        const QMetaObject::Connection counted = QObject::connect(action, &QAction::triggered, [&] { ++triggered; });
        // A command that opens a dialog finds it closed at once.
        QTimer::singleShot(0, [] {
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
        });
        const QKeyCombination key = action->shortcut()[0];
        mass->setFocus();
        QTest::keyClick(mass, key.key(), key.keyboardModifiers());
        QObject::disconnect(counted);
        EXPECT_EQ(triggered, 1);
    }
    // Closing last: it ends the window the keys were sent to ("Nový" may have
    // opened another one meanwhile).
    FView->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(FView));
    QPointer<TFrmEngView> view = FView;
    mass->setFocus();
    QTest::keyClick(mass, Qt::Key_W, Qt::ControlModifier);
    ProcessEvents();
    EXPECT_TRUE(view.isNull());
}

}  // namespace
}  // namespace editortest
