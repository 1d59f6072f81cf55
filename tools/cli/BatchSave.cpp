#include "tools/cli/BatchSave.h"

#include <exception>

namespace cli {

namespace {

// Files waiting for one commit: enough that waiting for the disk is shared
// by many, few enough that open temporary files stay well within limits and
// that the next files are read while they are committed.
constexpr size_t CommitEvery = 128;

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

TBatchSaver::~TBatchSaver()
{
    StopWaiting();
    if (FCommit.valid())
        FCommit.wait();
}

void TBatchSaver::Deliver(size_t index)
{
    FHeld.push_back(index);
    if (FHeld.size() >= CommitEvery) {
        FinishCommit();
        StartCommit();
    }
}

void TBatchSaver::Flush()
{
    FinishCommit();
    StartCommit();
    FinishCommit();
}

void TBatchSaver::StartCommit()
{
    if (FHeld.empty())
        return;
    FCommitting = std::move(FHeld);
    FHeld.clear();
    // Later items may already be waiting in the batch (written by other
    // threads); they are committed with their own turn.
    const size_t last = FCommitting.back();
    FCommit = std::async(std::launch::async, [this, last] {
        TErrors errors;
        for (const TSaveOutcome& outcome : FBatch.Commit([last](size_t tag) { return tag <= last; }))
            if (outcome.Error && !errors.count(outcome.Tag))
                errors[outcome.Tag] = ErrorText(outcome.Error);
        return errors;
    });
}

void TBatchSaver::FinishCommit()
{
    if (!FCommit.valid())
        return;
    const TErrors errors = FCommit.get();
    const std::vector<size_t> committed = std::move(FCommitting);
    FCommitting.clear();
    for (size_t index : committed) {
        const auto error = errors.find(index);
        FFinish(index, error == errors.end() ? std::string() : error->second);
    }
    if (!committed.empty()) {
        std::lock_guard lock(FTurnMutex);
        FFinished = committed.back() + 1;
    }
    FTurn.notify_all();
}

void TBatchSaver::WaitForTurn(size_t index)
{
    // Items are delivered and finished in index order: below the next one
    // delivered there are at most CommitEvery - 1 held and CommitEvery being
    // committed, so that one is always within the window.
    std::unique_lock lock(FTurnMutex);
    FTurn.wait(lock, [&] { return FStopped || index < FFinished + 2 * CommitEvery; });
}

void TBatchSaver::StopWaiting()
{
    {
        std::lock_guard lock(FTurnMutex);
        FStopped = true;
    }
    FTurn.notify_all();
}

}  // namespace cli
