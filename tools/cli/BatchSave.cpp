#include "tools/cli/BatchSave.h"

#include <exception>

namespace cli {

namespace {

// Files waiting for one commit: enough that waiting for the disk is shared
// by many, few enough that open temporary files stay well within limits.
constexpr size_t CommitEvery = 256;

std::string ErrorText(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& failure) {
        return failure.what();
    } catch (...) {
        return "unexpected error";
    }
}

}  // namespace

TBatchSaver::TBatchSaver(std::function<void(size_t index, const std::string& error)> finish)
    : FFinish(std::move(finish))
{
}

void TBatchSaver::Deliver(size_t index)
{
    FHeld.push_back(index);
    if (FHeld.size() >= CommitEvery)
        Flush();
}

void TBatchSaver::Flush()
{
    if (FHeld.empty())
        return;
    // Later items may already be waiting in the batch (written by other
    // threads); they are committed with their own turn.
    const size_t last = FHeld.back();
    std::map<size_t, std::string> errors;
    for (const TSaveOutcome& outcome : FBatch.Commit([last](size_t tag) { return tag <= last; }))
        if (outcome.Error && !errors.count(outcome.Tag))
            errors[outcome.Tag] = ErrorText(outcome.Error);
    const std::vector<size_t> held = std::move(FHeld);
    FHeld.clear();
    for (size_t index : held) {
        const auto error = errors.find(index);
        FFinish(index, error == errors.end() ? std::string() : error->second);
    }
}

}  // namespace cli
