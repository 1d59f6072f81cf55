// Switching an edit's unit on a real file: the converted number must reach
// the file together with the unit it is now shown in.
#include "EngViewTestSupport.h"

#include "components/MeasuredEdit.h"
#include "documents/DocManager.h"
#include "model/Engine.h"
#include "model/SimValObj.h"
#include "model/Wagon.h"

#include <QApplication>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>

using namespace engviewtest;

namespace {

namespace fs = std::filesystem;

TSimValue* SectionValue(TEngDocument* doc, TPackedID id)
{
    if (TSimValue* value = doc->Wagon()->QueryValue(id))
        return value;
    return doc->Engine() ? doc->Engine()->QueryValue(id) : nullptr;
}

// The number of a value for one bound control (a compound value's component).
double Number(const TSimValue& value, TPackedID id)
{
    switch (value.GetValueType()) {
    case vttInt: return value.GetIntVal();
    case vttCardinal: return value.GetCardinalVal();
    case vttObject: return value.GetObjVal()->GetValue(HIINT(id));
    default: return value.GetDoubleVal();
    }
}

bool Close(double a, double b) { return std::fabs(a - b) <= 1e-6 * std::max({1.0, std::fabs(a), std::fabs(b)}); }

struct TPick {
    TMeasuredEdit* Edit;
    TPackedID Id;
};

// One shown, filled measured edit per unit family, bound by packed id.
std::map<TConvFamily, TPick> OneEditPerFamily(TFrmEngView* view)
{
    std::map<TConvFamily, TPick> picks;
    for (const auto& node : view->ControlList()) {
        auto* edit = qobject_cast<TMeasuredEdit*>(node.Control);
        if (!edit || !edit->MeasureControl() || edit->GetMeasure() == 0 || edit->text().isEmpty() ||
            !edit->isEnabled())
            continue;
        picks.emplace(ConvFamily(edit->GetMeasure()), TPick{edit, node.ID});
    }
    return picks;
}

// Another unit of the label's menu that the file format reads back.
TConvType OtherUnit(TMeasure* label)
{
    const std::vector<TConvType> units = GetConvTypes(label->Family());
    for (size_t i = 0; i < units.size() && i < 64; ++i)
        if (units[i] != label->Measure() && (label->ValidUnits() & (uint64_t(1) << i)))
            return units[i];
    return 0;
}

class UnitChangeTest : public EngViewTest {};

}  // namespace

TEST_F(UnitChangeTest, EveryUnitFamilyOfARealFileSavesTheShownNumberWithTheShownUnit)
{
    // The largest files set the most parameters; a handful covers every family they use.
    std::vector<fs::path> files = testsupport::CorpusFiles({".eng", ".wag"});
    if (files.empty())
        GTEST_SKIP() << "no corpus";
    std::stable_sort(files.begin(), files.end(),
                     [](const fs::path& a, const fs::path& b) { return fs::file_size(a) > fs::file_size(b); });
    files.resize(std::min<size_t>(files.size(), 6));

    std::set<TConvFamily> covered;
    for (const fs::path& source : files) {
        const std::string path = FDir.File("unit" + source.extension().string());
        fs::copy_file(source, path, fs::copy_options::overwrite_existing);
        auto* doc = dynamic_cast<TEngDocument*>(DocManager()->OpenDocument(FTemplate, path));
        ASSERT_NE(doc, nullptr) << source;
        auto* view = dynamic_cast<TFrmEngView*>(doc->View());
        ASSERT_NE(view, nullptr);

        struct TExpect {
            TPackedID Id;
            TConvType Unit;
            double Shown;
            std::string Name;
        };
        std::vector<TExpect> expected;
        for (const auto& [family, pick] : OneEditPerFamily(view)) {
            if (covered.count(family))
                continue;
            const TConvType oldUnit = pick.Edit->GetMeasure();
            const TConvType newUnit = OtherUnit(pick.Edit->MeasureControl());
            if (newUnit == 0)
                continue;
            const double before = pick.Edit->Value();
            pick.Edit->MeasureControl()->SetMeasure(newUnit);
            ASSERT_EQ(pick.Edit->GetMeasure(), newUnit);
            // The number was converted, not merely relabelled.
            EXPECT_NEAR(Convert(pick.Edit->Value(), newUnit, oldUnit), before, 1e-3 * std::max(1.0, std::fabs(before)))
                << pick.Edit->objectName().toStdString();
            expected.push_back({pick.Id, newUnit, pick.Edit->Value(), pick.Edit->objectName().toStdString()});
            covered.insert(family);
        }
        if (expected.empty()) {
            DocManager()->CloseDocuments();
            continue;
        }
        EXPECT_NE(doc->Modified(), 0) << source;
        doc->Save(std::string());
        ASSERT_TRUE(DocManager()->CloseDocuments());

        // Read back through a document of its own.
        TDocTemplate headless = TEngDocument::HeadlessTemplate();
        auto* reread = dynamic_cast<TEngDocument*>(DocManager()->OpenDocument(headless, path));
        ASSERT_NE(reread, nullptr);
        for (const TExpect& e : expected) {
            const TSimValue* value = SectionValue(reread, e.Id);
            ASSERT_NE(value, nullptr) << e.Name;
            EXPECT_TRUE(value->Assigned()) << e.Name;
            // A unit the file format cannot name is written in the parameter's
            // own unit; either way the file holds the quantity the screen showed.
            if (value->Measure() != e.Unit) {
                EXPECT_EQ(value->Measure(), value->DefMeasure()) << e.Name;
            }
            const double inShownUnit = Convert(Number(*value, e.Id), value->Measure(), e.Unit);
            EXPECT_TRUE(Close(inShownUnit, e.Shown))
                << e.Name << " in " << source << ": file " << Number(*value, e.Id)
                << ConvShortDescription(value->Measure()) << ", screen " << e.Shown << ConvShortDescription(e.Unit);
        }
        ASSERT_TRUE(DocManager()->CloseDocuments());
    }
    // The families the report names at least.
    for (const TConvFamily family : {cbVelocity, cbForce, cbMass, cbPressure, cbDistance, cbPower})
        EXPECT_TRUE(covered.count(family)) << ConvFamilyToDescription(family);
}
