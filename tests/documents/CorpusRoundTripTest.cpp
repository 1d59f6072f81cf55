// Every real vehicle file: reading, saving, reading the saved file and saving
// again must give the same bytes and the same model (saving is a fixpoint).
#include "documents/EngDocument.h"

#include "common/TestSupport.h"
#include "model/Engine.h"
#include "model/Wagon.h"
#include "support/ExceptionDisplay.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>

namespace fs = std::filesystem;

namespace {

std::vector<const TSimObjBase*> UsedChildren(const TSimObjBase* node)
{
    std::vector<const TSimObjBase*> used;
    for (int i = 0; i < node->ChildCount(); ++i)
        if (node->GetChild(i)->IsUsed())
            used.push_back(node->GetChild(i));
    return used;
}

// Numbers are written to the 15 digits a double holds reliably: a value read
// back may differ from the first one in the noise below those.
bool SameContent(const TSimValue* x, const TSimValue* y)
{
    if (x->Compare(y))
        return true;
    return x->GetValueType() == vttDouble && y->GetValueType() == vttDouble &&
           FormatSimDouble(x->GetDoubleVal()) == FormatSimDouble(y->GetDoubleVal());
}

// Where the two trees differ first in what they hold, or empty. Nodes that
// hold nothing are not written, so they may exist in one tree only; the count
// of a collection is written as the real number of items, so it is compared
// only where the file gave the right one.
std::string Difference(const TSimObjBase* a, const TSimObjBase* b)
{
    if (a->GetName() != b->GetName() || a->ValueCount() != b->ValueCount())
        return a->GetNamePath() + ": shape differs";
    const auto* collection = dynamic_cast<const TSimObjCollection*>(a);
    const bool countAsRead = collection && collection->GetExpectedCount() != collection->GetCount();
    for (int i = countAsRead ? 1 : 0; i < a->ValueCount(); ++i) {
        const TSimValue* x = a->GetValue(i);
        const TSimValue* y = b->GetValue(i);
        if ((x == nullptr) != (y == nullptr))
            return a->GetNamePath() + ": value " + std::to_string(i) + " missing";
        if (!x || (!x->Assigned() && !y->Assigned()))
            continue;
        if (x->Assigned() != y->Assigned() || !SameContent(x, y) || x->Measure() != y->Measure())
            return a->GetNamePath() + ": value " + std::to_string(i) + " differs";
    }
    // Children created while reading (devices, controllers) follow the file's
    // order, saved ones the written order: pair them by name and occurrence.
    const auto left = UsedChildren(a), right = UsedChildren(b);
    if (left.size() != right.size())
        return a->GetNamePath() + ": used children differ";
    std::vector<bool> taken(right.size(), false);
    for (const TSimObjBase* child : left) {
        size_t match = right.size();
        for (size_t j = 0; j < right.size() && match == right.size(); ++j)
            if (!taken[j] && right[j]->GetName() == child->GetName())
                match = j;
        if (match == right.size())
            return child->GetNamePath() + ": missing after saving";
        taken[match] = true;
        std::string inner = Difference(child, right[match]);
        if (!inner.empty())
            return inner;
    }
    return {};
}

}  // namespace

TEST(CorpusRoundTrip, SavingIsAFixpoint)
{
    const auto files = testsupport::CorpusFiles({".eng", ".wag"});
    if (files.empty())
        GTEST_SKIP() << "no corpus";
    std::vector<std::string> errors;
    auto previous = SetExceptionHandler([&](const std::exception& e) { errors.push_back(e.what()); });
    const TDocTemplate docTemplate = TEngDocument::HeadlessTemplate();
    testsupport::TempDir dir;
    std::map<std::string, int> warningCounts;
    int withWarnings = 0, opened = 0, refused = 0;

    for (const fs::path& file : files) {
        SCOPED_TRACE(file.string());
        TDocManager manager;
        errors.clear();
        auto* first = static_cast<TEngDocument*>(manager.OpenDocument(docTemplate, file.string()));
        if (!first) {
            // Some files of the corpus are not simulator files at all (text
            // files that only include another file); refusing them is right.
            EXPECT_EQ(errors, std::vector<std::string>{"Ungültiges Dateiformat."});
            ++refused;
            continue;
        }
        ++opened;
        if (first->Warnings().Count() > 0)
            ++withWarnings;
        for (int i = 0; i < first->Warnings().Count(); ++i)
            ++warningCounts[std::regex_replace(first->Warnings().Strings(i), std::regex(R"(\(Řádek \d+\): )"), "")];

        const std::string ext = file.extension().string();
        const std::string out1 = dir.File("first" + ext), out2 = dir.File("second" + ext);
        first->Save(out1);
        // Saving renamed the first document to out1: read it back in a manager of its own.
        TDocManager secondManager;
        auto* second = static_cast<TEngDocument*>(secondManager.OpenDocument(docTemplate, out1));
        ASSERT_NE(second, nullptr);
        EXPECT_EQ(second->Warnings().Count(), 0) << "a saved file reads without warnings: "
                                                  << (second->Warnings().Count() ? second->Warnings().Strings(0) : "");
        second->Save(out2);
        EXPECT_EQ(testsupport::ReadFile(out1), testsupport::ReadFile(out2)) << "second save differs";
        EXPECT_EQ(Difference(first->Wagon(), second->Wagon()), "");
        EXPECT_EQ(Difference(first->Engine(), second->Engine()), "");
        manager.Clear();
        secondManager.Clear();
        fs::remove(out1);
        fs::remove(out2);
    }
    SetExceptionHandler(previous);
    SetExitCode(0);

    std::vector<std::pair<int, std::string>> ranked;
    for (const auto& [text, count] : warningCounts)
        ranked.emplace_back(count, text);
    std::sort(ranked.rbegin(), ranked.rend());
    std::printf("corpus: %zu files, %d opened, %d refused as no simulator file, %d with warnings\n", files.size(), opened,
                refused, withWarnings);
    for (size_t i = 0; i < ranked.size() && i < 5; ++i)
        std::printf("  %5d  %s\n", ranked[i].first, ranked[i].second.c_str());
}
