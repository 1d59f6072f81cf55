// Commands that save many files save them as batches: each file is written
// beside its target while the files are read, and every hundred or so files
// the batch makes them durable together and puts them in place, on a thread
// of its own while the next files are read. What a command prints about a
// file waits until the file is in place (or could not be put there), so that
// the output stays in input order and every failed save is reported with its
// file.
#pragma once

#include "format/SaveBatch.h"

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace cli {

class TBatchSaver {
public:
    // `finish(index, error)` runs in index order once the saves of item
    // `index` are in place; `error` is empty unless one of them failed.
    explicit TBatchSaver(std::function<void(size_t index, const std::string& error)> finish);
    // Waits for a commit under way; files not committed are discarded.
    ~TBatchSaver();
    TBatchSaver(const TBatchSaver&) = delete;
    TBatchSaver& operator=(const TBatchSaver&) = delete;

    // Writers closed inside TSaveBatch::TScope(Batch(), index) join it.
    TSaveBatch& Batch() { return FBatch; }
    // Each item in index order, once it has been read and written.
    void Deliver(size_t index);
    // Commits everything delivered and finishes it; call at the end.
    void Flush();

    // For workers that write their files into the batch ahead of delivery,
    // each keeping a temporary file open until it is committed: waits until
    // item `index` is at most two commits ahead of the items finished. The
    // item delivered next never waits, so neither does a single thread.
    void WaitForTurn(size_t index);
    // Lets every waiting worker go on, as when the run is given up.
    void StopWaiting();

private:
    using TErrors = std::map<size_t, std::string>;
    // Commits the held items on another thread.
    void StartCommit();
    // Waits for the commit under way and finishes its items.
    void FinishCommit();

    TSaveBatch FBatch;
    std::function<void(size_t, const std::string&)> FFinish;
    std::vector<size_t> FHeld;        // delivered, not yet committed
    std::vector<size_t> FCommitting;  // being committed
    std::future<TErrors> FCommit;
    std::mutex FTurnMutex;
    std::condition_variable FTurn;
    size_t FFinished = 0;  // items finished, all of them below this index
    bool FStopped = false;
};

}  // namespace cli
