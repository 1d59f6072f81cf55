/*
 * Puts fixture texts on disk as vehicle files, opens them as documents with an editor window and
 * reads the saved result back. SetUp installs the recorders and the document template, Open and
 * Saved work on the one document held by the fixture, and TearDown undoes the setup and fails the
 * test if an exception was reported on the way.
 */
#include "EngViewTestSupport.h"

#include "components/GridCtrls.h"
#include "components/MeasuredEdit.h"
#include "documents/DocManager.h"
#include "model/Engine.h"

#include <QApplication>

namespace engviewtest {

std::string Fixture(const std::string& name)
{
    return testsupport::ReadFile(std::string(CORVANE_TEST_DATA) + "/editor/" + name);
}

// Fixtures may use bare line feeds; each becomes a carriage return and line feed before the file
// is encoded.
void WriteVehicleFile(const std::string& path, const std::string& text)
{
    std::string crlf;
    for (const char c : text) {
        if (c == '\n')
            crlf += '\r';
        crlf += c;
    }
    testsupport::WriteFile(path, testsupport::VehicleFile(crlf));
}

std::string ReadVehicleFile(const std::string& path)
{
    const std::string bytes = testsupport::ReadFile(path);
    // Skips the two-byte byte-order mark; a file with nothing beyond it yields an empty string.
    return bytes.size() > 2 ? testsupport::FromUtf16le(bytes.substr(2)) : std::string();
}

TSimValue* EngineValue(TFrmEngView* view, TPackedID id) { return view->Engine()->QueryValue(id); }

TMeasuredEdit* Edit(TFrmEngView* view, const char* name) { return view->ControlAs<TMeasuredEdit>(name); }

// The window is activated and events are processed first so that the focus has settled before the
// editor opens. The checks do not abort, so a null editor can be returned.
TXInplaceEdit* EditCell(TCustomDataGrid* grid, int col, int row)
{
    grid->window()->activateWindow();
    grid->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(grid->FocusCell(col, row));
    grid->SetEditorMode(true);
    TXInplaceEdit* editor = grid->InplaceEditor();
    EXPECT_TRUE(editor && editor->isVisible());
    return editor;
}

void EngViewTest::SetUp()
{
    FOldHandler = SetExceptionHandler([this](const std::exception& error) { FErrors.push_back(error.what()); });
    SetMessageDialogs(&FDialogs);
    TFrmEngView::SetCopyrightFolder(FDir.Path().string());
    InitDocManager().SetMainWindow(&FMain);
    FTemplate = TEngDocument::HeadlessTemplate();
    // The headless template has no window of its own; this makes each opened document create one.
    FTemplate.ViewClass = [](TDocument& document) -> TDocView* { return TFrmEngView::Create(document); };
}

void EngViewTest::TearDown()
{
    DoneDocManager();
    TFrmEngView::SetCopyrightFolder(std::string());
    SetMessageDialogs(nullptr);
    SetExceptionHandler(FOldHandler);
    // The message operand is evaluated only on failure, so front() is not called on an empty list.
    EXPECT_TRUE(FErrors.empty()) << FErrors.front();
}

TFrmEngView* EngViewTest::Open(const std::string& fixture, const std::string& fileName)
{
    FFileName = fileName;
    WriteVehicleFile(FDir.File(fileName), Fixture(fixture));
    FDoc = dynamic_cast<TEngDocument*>(DocManager()->OpenDocument(FTemplate, FDir.File(fileName)));
    EXPECT_NE(FDoc, nullptr);
    FView = FDoc ? dynamic_cast<TFrmEngView*>(FDoc->View()) : nullptr;
    EXPECT_NE(FView, nullptr);
    return FView;
}

TFrmEngView* EngViewTest::OpenShown(const std::string& fixture, const std::string& fileName)
{
    TFrmEngView* view = Open(fixture, fileName);
    if (view) {
        view->show();
        QApplication::processEvents();
    }
    return view;
}

std::string EngViewTest::Saved()
{
    FDoc->Save(std::string());
    return ReadVehicleFile(FDir.File(FFileName));
}

}  // namespace engviewtest
