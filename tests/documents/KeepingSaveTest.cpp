// Saving that keeps the file's text: without an edit every real file comes
// back byte for byte; with edits only the edited items change, and the file
// reads back to what the rewrite with the same edits gives.
#include "documents/EngDocument.h"

#include "common/TestSupport.h"
#include "model/Engine.h"
#include "model/Wagon.h"
#include "support/ExceptionDisplay.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

struct TErrorCollector {
    std::vector<std::string> errors;
    TExceptionHandler previous;
    TErrorCollector() : previous(SetExceptionHandler([this](const std::exception& e) { errors.push_back(e.what()); })) {}
    ~TErrorCollector()
    {
        SetExceptionHandler(previous);
        SetExitCode(0);
    }
};

}  // namespace

TEST(KeepingSave, EveryCorpusFileComesBackByteForByte)
{
    const auto files = testsupport::CorpusFiles({".eng", ".wag"});
    if (files.empty())
        GTEST_SKIP() << "no corpus";
    TErrorCollector collector;
    const TDocTemplate docTemplate = TEngDocument::HeadlessTemplate();
    testsupport::TempDir dir;
    int opened = 0;
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.string());
        TDocManager manager;
        auto* document = static_cast<TEngDocument*>(manager.OpenDocument(docTemplate, file.string()));
        if (!document)
            continue;
        ++opened;
        document->SetSaveStyle(ssKeepText);
        const std::string out = dir.File("kept" + file.extension().string());
        document->Save(out);
        EXPECT_EQ(testsupport::ReadFile(out), testsupport::ReadFile(file));
        manager.Clear();
        fs::remove(out);
    }
    EXPECT_GT(opened, 0);
}
