// Pages made when first needed: opening builds only the pages it must, a page
// built later shows the document as it is by then, navigation builds the page
// of the field it goes to, and saving does not depend on which pages exist.
#include "EngViewTestSupport.h"

#include "components/MeasuredEdit.h"
#include "editor-controls/CRVControls.h"
#include "documents/DocManager.h"
#include "editor/engview/EditorWindowSize.h"
#include "editor/engview/EngViewPages.h"
#include "model/Engine.h"
#include "model/Wagon.h"
#include "support/Registry.h"
#include "support/Settings.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

using namespace engviewtest;

namespace {

class DeferredPagesTest : public TWithKeptEditorSize<EngViewTest> {
protected:
    // The first window of a run measures every page for the opening size; the
    // second, opened here, builds its pages when they are needed.
    TFrmEngView* OpenDeferred(const std::string& fixture, const std::string& fileName)
    {
        if (!Open(fixture, fileName))
            return nullptr;
        DocManager()->CloseDocument(FDoc);
        QApplication::processEvents();
        return OpenShown(fixture, fileName);
    }
};

TEST_F(DeferredPagesTest, OpeningBuildsTheOverviewOnly)
{
    TFrmEngView* view = OpenDeferred("diesel.eng.txt", "a.eng");
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->PageBuilt(piOverview));
    for (const int page : {piPhysicals, piCoupling1, piBrakeSys, piDrives, piLights, piEngine, piEngineControllers,
                           piDieselGearbox})
        EXPECT_FALSE(view->PageBuilt(page)) << page;
    view->SelectPage(piDrives);
    EXPECT_TRUE(view->PageBuilt(piDrives));
    EXPECT_FALSE(view->PageBuilt(piLights));
    EXPECT_EQ(FDoc->Modified(), 0) << "building a page is no edit";
}

// A value that changes in the document (an undo, a calculator) before its
// page is first shown is what the page shows.
TEST_F(DeferredPagesTest, AValueChangedBeforeThePageIsShownAppearsWhenItIs)
{
    struct TCase {
        const char* Edit;
        int Page;
        int Id;
        bool OfEngine;
        double Number;
    };
    const TCase cases[] = {
        {"EdWheelRadius2", piDrives, 258, false, 0.61},
        {"EdMaxPower", piEngine, 261, true, 1234},
    };
    TFrmEngView* view = OpenDeferred("diesel.eng.txt", "a.eng");
    ASSERT_NE(view, nullptr);
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Edit);
        ASSERT_FALSE(view->PageBuilt(c.Page));
        TSimValue* value = (c.OfEngine ? static_cast<TSimObjBase*>(view->Engine()) : view->Wagon())->QueryValue(c.Id);
        ASSERT_NE(value, nullptr);
        ASSERT_TRUE(value->ChangeValue(&c.Number, true, 0, 0));
        view->SelectPage(c.Page);
        ASSERT_TRUE(view->PageBuilt(c.Page));
        TMeasuredEdit* edit = Edit(view, c.Edit);
        ASSERT_NE(edit, nullptr);
        EXPECT_DOUBLE_EQ(edit->Value(), value->GetDoubleVal());
        EXPECT_DOUBLE_EQ(value->GetDoubleVal(), c.Number) << "filling the new page writes nothing back";
    }
}

TEST_F(DeferredPagesTest, GoingToAFieldOnAPageNotBuiltYetBuildsItAndFocusesTheField)
{
    TFrmEngView* view = OpenDeferred("diesel.eng.txt", "a.eng");
    ASSERT_NE(view, nullptr);
    ASSERT_FALSE(view->PageBuilt(piEngine));
    view->ShowParameter(261);
    EXPECT_TRUE(FDialogs.Texts.empty());
    EXPECT_EQ(view->CurrentPage(), piEngine);
    ASSERT_TRUE(view->PageBuilt(piEngine));
    EXPECT_EQ(view->focusWidget(), Edit(view, "EdMaxPower"));
    // A parameter that page code edits leads to its page as well.
    view->ShowParameter(35);
    EXPECT_EQ(view->CurrentPage(), piLights);
}

// The opening size measured once may fall short of a page in another
// document: the window grows when that page is first shown.
TEST_F(DeferredPagesTest, AWindowGrowsWhenAPageBuiltLaterNeedsMoreRoom)
{
    ASSERT_NE(OpenDeferred("diesel.eng.txt", "a.eng"), nullptr);
    DocManager()->CloseDocument(FDoc);
    QApplication::processEvents();
    {
        TRegistry registry;
        ASSERT_TRUE(registry.OpenKey(FSettings->AppKey(), true));
        registry.WriteInteger("EditorFitHeight", 300);
    }
    ForgetFittingEditorSize();
    TFrmEngView* view = OpenShown("diesel.eng.txt", "a.eng");
    ASSERT_NE(view, nullptr);
    ASSERT_FALSE(view->PageBuilt(piBuffers));
    ASSERT_EQ(view->height(), 300);
    view->SelectPage(piBuffers);
    QApplication::processEvents();
    EXPECT_GT(view->height(), 300);
    auto* box = qobject_cast<QScrollArea*>(view->Page(piBuffers));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->verticalScrollBar()->maximum(), 0);
    EXPECT_FALSE(RememberedEditorSize().isValid()) << "growing is no choice of the user's";
}

// The pages a vehicle offers and the warnings its window adds (the twin pipe
// with equipment it does not go with) come from the document, not from the
// pages that happen to exist: a window that built every page at opening (the
// first of a run, which measures them) and one that built only what it must
// agree, for the fixtures and a spread of real files.
TEST_F(DeferredPagesTest, OfferedPagesAndWarningsDoNotDependOnWhichPagesExist)
{
    std::vector<std::string> files;
    for (const char* fixture : {"damaged.wag.txt", "diesel.eng.txt", "electric.eng.txt", "enginepages.eng.txt",
                                "freight.wag.txt", "friction.wag.txt", "lights.wag.txt", "steam.eng.txt",
                                "twinpipe.wag.txt", "units.eng.txt"}) {
        const std::string name = std::string(fixture).find(".wag") != std::string::npos ? "v.wag" : "v.eng";
        WriteVehicleFile(FDir.File(fixture + std::string(".") + name), Fixture(fixture));
        files.push_back(FDir.File(fixture + std::string(".") + name));
    }
    const std::vector<std::filesystem::path> corpus = testsupport::CorpusFiles({".wag", ".eng"});
    for (size_t i = 0; i < corpus.size(); i += std::max<size_t>(1, corpus.size() / 24))
        files.push_back(corpus[i].string());
    ASSERT_NE(OpenDeferred("diesel.eng.txt", "a.eng"), nullptr);
    DocManager()->CloseDocument(FDoc);
    QApplication::processEvents();
    bool sawTwinPipeWarning = false;
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        TPageMask masks[2];
        std::vector<std::string> warnings[2];
        for (const bool deferred : {false, true}) {
            // Without settings a window measures, and so builds, every page.
            SetEditorSizeSettings(deferred ? FSettings.get() : nullptr);
            auto* document = dynamic_cast<TEngDocument*>(DocManager()->OpenDocument(FTemplate, file));
            ASSERT_NE(document, nullptr);
            auto* view = dynamic_cast<TFrmEngView*>(document->View());
            ASSERT_NE(view, nullptr);
            EXPECT_EQ(view->PageBuilt(piLights), !deferred);
            EXPECT_EQ(view->PageBuilt(piCoupling1), !deferred);
            EXPECT_EQ(view->PageBuilt(piBrakeSys), !deferred);
            masks[deferred] = view->PageMask();
            warnings[deferred] = Texts(document->Warnings());
            EXPECT_EQ(document->Modified(), 0);
            DocManager()->CloseDocument(document);
            QApplication::processEvents();
        }
        EXPECT_EQ(masks[0], masks[1]);
        EXPECT_EQ(warnings[0], warnings[1]);
        for (const std::string& warning : warnings[1])
            sawTwinPipeWarning = sawTwinPipeWarning || warning.find("dvojokruhové vzduchové") != std::string::npos;
    }
    EXPECT_TRUE(sawTwinPipeWarning) << "the twin-pipe fixture warns";
}

// The second coupling's page follows the wagon when the document changes
// under a window whose first coupling page was never shown (an undo).
TEST_F(DeferredPagesTest, TheSecondCouplingPageFollowsTheWagonWithoutTheFirstCouplingPage)
{
    TFrmEngView* view = OpenDeferred("freight.wag.txt", "a.wag");
    ASSERT_NE(view, nullptr);
    ASSERT_FALSE(view->PageBuilt(piCoupling1));
    EXPECT_TRUE(view->PageMask() & PageBit(piCoupling2));
    view->Wagon()->SetSecondCoupling(false);
    view->UpdateControls(1);
    EXPECT_FALSE(view->PageMask() & PageBit(piCoupling2));
    view->Wagon()->SetSecondCoupling(true);
    view->UpdateControls(1);
    EXPECT_TRUE(view->PageMask() & PageBit(piCoupling2));
    view->SelectPage(piCoupling1);
    EXPECT_TRUE(view->ControlAs<QCheckBox>("CbxCoupling2")->isChecked());
}

// The same bytes whether the pages exist or not, untouched and after an edit.
TEST_F(DeferredPagesTest, SavingWithPagesNotBuiltSavesWhatAWindowWithEveryPageSaves)
{
    for (const char* fixture : {"damaged.wag.txt", "diesel.eng.txt", "electric.eng.txt", "enginepages.eng.txt",
                                "freight.wag.txt", "friction.wag.txt", "lights.wag.txt", "steam.eng.txt",
                                "twinpipe.wag.txt", "units.eng.txt"}) {
        for (const int edit : {0, 1, 2}) {
            const bool edited = edit == 1;
            SCOPED_TRACE(std::string(fixture) + (edit == 1 ? " edited" : edit == 2 ? " retyped" : ""));
            const std::string name = std::string("v.") + (std::string(fixture).find(".wag") != std::string::npos ? "wag" : "eng");
            std::string saved[2];
            for (const bool everyPage : {false, true}) {
                TFrmEngView* view = OpenDeferred(fixture, name);
                ASSERT_NE(view, nullptr);
                if (everyPage)
                    for (int page = 0; page < PageCount; ++page)
                        view->EnsurePageBuilt(page);
                else
                    ASSERT_FALSE(view->PageBuilt(piLights));
                EXPECT_EQ(FDoc->Modified(), 0);
                if (edited)
                    view->ControlAs<QLineEdit>("EdWagonName")->setText(QStringLiteral("Renamed"));
                // Another type takes off the brake equipment it does not offer.
                if (edit == 2)
                    view->ControlAs<TCRVRadioGroup>("RgrpWagonType")
                        ->Button(view->Wagon()->GetType() == wtFreight ? wtCarriage : wtFreight)
                        ->click();
                saved[everyPage] = Saved();
                DocManager()->CloseDocument(FDoc);
                QApplication::processEvents();
            }
            EXPECT_EQ(saved[0], saved[1]);
            EXPECT_EQ(saved[0].find("Renamed") != std::string::npos, edited);
        }
    }
}

}  // namespace
