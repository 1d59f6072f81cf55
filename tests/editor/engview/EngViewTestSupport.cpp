#include "EngViewTestSupport.h"

#include "documents/DocManager.h"

namespace engviewtest {

std::string Fixture(const std::string& name)
{
    return testsupport::ReadFile(std::string(CORVANE_TEST_DATA) + "/editor/" + name);
}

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
    return bytes.size() > 2 ? testsupport::FromUtf16le(bytes.substr(2)) : std::string();
}

void EngViewTest::SetUp()
{
    FOldHandler = SetExceptionHandler([this](const std::exception& error) { FErrors.push_back(error.what()); });
    SetMessageDialogs(&FDialogs);
    TFrmEngView::SetCopyrightFolder(FDir.Path().string());
    InitDocManager().SetMainWindow(&FMain);
    FTemplate = TEngDocument::HeadlessTemplate();
    FTemplate.ViewClass = [](TDocument& document) -> TDocView* { return TFrmEngView::Create(document); };
}

void EngViewTest::TearDown()
{
    DoneDocManager();
    TFrmEngView::SetCopyrightFolder(std::string());
    SetMessageDialogs(nullptr);
    SetExceptionHandler(FOldHandler);
    EXPECT_TRUE(FErrors.empty()) << FErrors.front();
}

TFrmEngView* EngViewTest::Open(const std::string& fixture, const std::string& fileName)
{
    WriteVehicleFile(FDir.File(fileName), Fixture(fixture));
    FDoc = dynamic_cast<TEngDocument*>(DocManager()->OpenDocument(FTemplate, FDir.File(fileName)));
    EXPECT_NE(FDoc, nullptr);
    FView = FDoc ? dynamic_cast<TFrmEngView*>(FDoc->View()) : nullptr;
    EXPECT_NE(FView, nullptr);
    return FView;
}

}  // namespace engviewtest
