// The editor window on real files: filling its pages changes nothing, so a
// file saved without an edit keeps every byte, and an edit in a control
// changes only its own line.
#include "EngViewTestSupport.h"

#include "components/MeasuredEdit.h"
#include "documents/DocManager.h"
#include "documents/EngDocument.h"

#include "support/ExceptionDisplay.h"

#include <algorithm>
#include <filesystem>

using namespace engviewtest;

namespace {

namespace fs = std::filesystem;

class KeepingSaveViewTest : public EngViewTest {};

std::vector<std::string> SortedLines(const std::string& utf16)
{
    const std::string text = testsupport::FromUtf16le(utf16);
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    lines.push_back(text.substr(start));
    std::sort(lines.begin(), lines.end());
    return lines;
}

}  // namespace

TEST_F(KeepingSaveViewTest, ShownFilesComeBackByteForByteAndAnEditChangesOneLine)
{
    // The largest files fill the most controls; windows are slow, so a few do.
    std::vector<fs::path> files = testsupport::CorpusFiles({".eng", ".wag"});
    if (files.empty())
        GTEST_SKIP() << "no corpus";
    std::stable_sort(files.begin(), files.end(),
                     [](const fs::path& a, const fs::path& b) { return fs::file_size(a) > fs::file_size(b); });
    std::erase_if(files, [](const fs::path& file) {
        TDocManager headless;
        TExceptionHandler previous = SetExceptionHandler([](const std::exception&) {});
        const bool opens = headless.OpenDocument(TEngDocument::HeadlessTemplate(), file.string()) != nullptr;
        headless.Clear();
        SetExceptionHandler(previous);
        return !opens;
    });
    // Files read with warnings mark the process; that is no failure here.
    SetExitCode(0);
    files.resize(std::min<size_t>(files.size(), 8));
    int edited = 0;
    for (const fs::path& source : files) {
        SCOPED_TRACE(source.string());
        const std::string path = FDir.File("shown" + source.extension().string());
        fs::copy_file(source, path, fs::copy_options::overwrite_existing);
        fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
        auto* doc = dynamic_cast<TEngDocument*>(DocManager()->OpenDocument(FTemplate, path));
        if (!doc)
            continue;
        auto* view = dynamic_cast<TFrmEngView*>(doc->View());
        ASSERT_NE(view, nullptr);
        doc->SetSaveStyle(ssKeepText);
        const std::string kept = FDir.File("kept" + source.extension().string());
        doc->Save(kept);
        EXPECT_EQ(testsupport::ReadFile(kept), testsupport::ReadFile(source));

        // The mass edit of the wagon page, as the user types into it.
        TMeasuredEdit* edit = Edit(view, "EdMass");
        if (edit && !edit->text().isEmpty()) {
            ++edited;
            edit->setText(QStringLiteral("123.5"));
            doc->Save(kept);
            std::vector<std::string> before = SortedLines(testsupport::ReadFile(source));
            std::vector<std::string> after = SortedLines(testsupport::ReadFile(kept));
            std::vector<std::string> gone, added;
            std::set_difference(before.begin(), before.end(), after.begin(), after.end(), std::back_inserter(gone));
            std::set_difference(after.begin(), after.end(), before.begin(), before.end(), std::back_inserter(added));
            EXPECT_EQ(gone.size(), 1u);
            EXPECT_EQ(added.size(), 1u);
        }
        DocManager()->CloseDocuments();
        fs::remove(kept);
    }
    EXPECT_GT(edited, 0);
}
