// A vehicle file read through the document manager (tokenizer, value parser,
// reader) and, when it opens, saved in both modes and read again: its kept
// text must be the file byte for byte before an edit, and both saved files
// must open again after one. Saving and reading again go through the same
// writers and reader as files do, but into and out of memory: temporary
// files, backups and folder locks are not what this target looks for, and
// would take most of its time.
// An input that starts with 0xFF is the file itself, byte for byte (a real
// file starts with the byte-order mark FF FE); any other input is the body of
// a vehicle file as UTF-8 text, put behind the byte-order mark and the header
// line, so that the fuzzer works on the text rather than on its encoding.
#include "documents/DocManager.h"
#include "documents/EngDocument.h"
#include "documents/ParameterPath.h"
#include "fuzz/FuzzSupport.h"
#include "support/ExceptionDisplay.h"
#include "support/Messages.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

namespace {

struct TFuzzState {
    fuzzsupport::ScratchDir dir{"document"};
    const std::string input = dir.File("input.eng");
    TDocManager manager;
    TDocTemplate docTemplate = TEngDocument::HeadlessTemplate();
    // The saved files are only read again, never saved: reading them leaves
    // out what only saving needs.
    TDocTemplate readAgainTemplate = docTemplate;
    std::string lastError;

    TFuzzState()
    {
        readAgainTemplate.OnlyRead = true;
        SetExceptionHandler([this](const std::exception& e) { lastError = e.what(); });
    }
};

TFuzzState& State()
{
    static TFuzzState state;
    return state;
}

// What the writer wrote must read again: the document opens.
void ReadAgain(TFuzzState& state, const std::string& name, std::string bytes, const char* what)
{
    if (!state.manager.OpenDocumentFromBytes(state.readAgainTemplate, state.dir.File(name), std::move(bytes))) {
        std::fprintf(stderr, "%s does not open again: %s\n", what, state.lastError.c_str());
        std::abort();
    }
    state.manager.Clear();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TFuzzState& state = State();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::string file = size > 0 && data[0] == 0xFF
        ? bytes
        : fuzzsupport::Utf16File("SIMISA@@@@@@@@@@JINX0D0t______\r\n\r\n" + bytes);
    // Included files are read from disk beside the document: the input is
    // there as well, so that an input that includes itself finds itself.
    fuzzsupport::WriteBytes(state.input, file);

    // One document serves both saving modes: kept with an edit, then
    // rewritten; each saved file must open again.
    auto* doc = dynamic_cast<TEngDocument*>(state.manager.OpenDocumentFromBytes(state.docTemplate, state.input, file));
    if (doc) {
        if (doc->CanKeepText() && doc->KeptText() != file) {
            std::fprintf(stderr, "the kept text differs from the file without an edit\n");
            std::abort();
        }
        std::string error;
        if (TSimObjBase* mass = FindParameter(*doc, "Wagon.Mass", error))
            SetParameterText(mass, "12.5t");
        doc->SetSaveStyle(ssKeepText);
        std::string kept = doc->SaveToMemory();
        doc->SetSaveStyle(ssRewrite);
        std::string rewritten = doc->SaveToMemory();
        state.manager.Clear();
        ReadAgain(state, "kept.eng", std::move(kept), "the kept file");
        ReadAgain(state, "saved.eng", std::move(rewritten), "the saved file");
    }
    SetExitCode(0);
    return 0;
}
