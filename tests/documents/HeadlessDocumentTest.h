// A headless document manager for tests that open scratch vehicle files: the
// message boxes a document would show are answered and recorded, exception
// boxes are recorded, and everything is put back after each test.
#pragma once

#include "documents/EngDocument.h"

#include "common/TestSupport.h"
#include "support/ExceptionDisplay.h"
#include "support/MsgDlgs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace testsupport {

class TRecordedAnswers : public TMessageDialogs {
public:
    int MessageDlg(const std::string& text, TMsgDlgType, TMsgDlgButtons, int) override
    {
        asked.push_back(text);
        return answer;
    }
    int answer = mrCancel;
    std::vector<std::string> asked;
};

class THeadlessDocumentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        docTemplate = TEngDocument::HeadlessTemplate();
        previous = SetExceptionHandler([this](const std::exception& e) { shown.push_back(e.what()); });
        SetMessageDialogs(&answers);
    }
    void TearDown() override
    {
        manager.Clear();
        SetMessageDialogs(nullptr);
        SetExceptionHandler(previous);
        SetExitCode(0);
    }
    // Writes the bytes as a file of the scratch folder and opens it.
    TEngDocument* OpenFileBytes(const std::string& name, const std::string& bytes)
    {
        const std::string path = dir.File(name);
        WriteFile(path, bytes);
        return static_cast<TEngDocument*>(manager.OpenDocument(docTemplate, path));
    }

    TempDir dir;
    TDocManager manager;
    TDocTemplate docTemplate;
    TRecordedAnswers answers;
    std::vector<std::string> shown;
    TExceptionHandler previous;
};

}  // namespace testsupport
