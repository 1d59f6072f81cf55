// A vehicle file read through the document manager (tokenizer, value parser,
// reader) and, when it opens, saved into a scratch folder (without syncing)
// in both modes and read again: its kept text must be the file byte for byte
// before an edit, and both saved files must open again after one.
// An input that starts with 0xFF is the file itself, byte for byte (a real
// file starts with the byte-order mark FF FE); any other input is the body of
// a vehicle file as UTF-8 text, put behind the byte-order mark and the header
// line, so that the fuzzer works on the text rather than on its encoding.
#include "documents/DocManager.h"
#include "documents/EngDocument.h"
#include "documents/ParameterPath.h"
#include "format/CfgFile.h"
#include "fuzz/FuzzSupport.h"
#include "support/ExceptionDisplay.h"
#include "support/Messages.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

struct TFuzzState {
    fuzzsupport::ScratchDir dir{"document"};
    TDocManager manager;
    TDocTemplate docTemplate = TEngDocument::HeadlessTemplate();
    std::string lastError;

    TFuzzState()
    {
        // Thousands of throw-away files a second: waiting for the disk on
        // each would be nearly all of the time.
        TCfgFile::SetSyncToDisk(false);
        SetExceptionHandler([this](const std::exception& e) { lastError = e.what(); });
    }
};

TFuzzState& State()
{
    static TFuzzState state;
    return state;
}

void RemoveAllBut(const std::filesystem::path& dir, const std::string& keep)
{
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.path().filename() != keep)
            std::filesystem::remove_all(entry.path());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TFuzzState& state = State();
    const std::string input = state.dir.File("input.eng");
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string file = size > 0 && data[0] == 0xFF
        ? bytes
        : fuzzsupport::Utf16File("SIMISA@@@@@@@@@@JINX0D0t______\r\n\r\n" + bytes);
    fuzzsupport::WriteBytes(input, file);

    // One document serves both saving modes: kept with an edit, then
    // rewritten; each saved file must open again.
    auto* doc = dynamic_cast<TEngDocument*>(state.manager.OpenDocument(state.docTemplate, input));
    if (doc) {
        if (doc->CanKeepText() && doc->KeptText() != file) {
            std::fprintf(stderr, "the kept text differs from the file without an edit\n");
            std::abort();
        }
        std::string error;
        if (TSimObjBase* mass = FindParameter(*doc, "Wagon.Mass", error))
            SetParameterText(mass, "12.5t");
        const std::string keptFile = state.dir.File("kept.eng");
        doc->SetSaveStyle(ssKeepText);
        doc->Save(keptFile);
        const std::string savedFile = state.dir.File("saved.eng");
        doc->SetSaveStyle(ssRewrite);
        doc->Save(savedFile);
        state.manager.Clear();
        if (!state.manager.OpenDocument(state.docTemplate, keptFile)) {
            std::fprintf(stderr, "the kept file does not open again: %s\n", state.lastError.c_str());
            std::abort();
        }
        state.manager.Clear();
        // What the writer wrote must read again: the document opens.
        if (!state.manager.OpenDocument(state.docTemplate, savedFile)) {
            std::fprintf(stderr, "the saved file does not open again: %s\n", state.lastError.c_str());
            std::abort();
        }
        state.manager.Clear();
    }
    SetExitCode(0);
    RemoveAllBut(state.dir.Path(), "input.eng");
    return 0;
}
