#include "tools/cli/ParallelRun.h"

#include "tools/cli/CommandLine.h"
#include "tools/cli/Report.h"
#include "support/Units.h"

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace cli {

namespace {

// glibc grows the heap of each thread's arena one page at a time, with an
// mprotect that takes the process's memory-map lock for writing and so stalls
// every other worker's page faults; it also gives the free top of the heap
// back after each document and faults it in again for the next one. Padding
// the heap lets each arena grow and shrink in steps of this size instead. It
// only reserves address space: pages are still taken when first written.
constexpr int HeapPad = 16 << 20;
// Without the adaptive threshold that setting the pad turns off, blocks of
// this size and more are still mapped on their own.
constexpr int LargestHeapBlock = 8 << 20;

void PrepareWorkerHeaps()
{
    static std::once_flag once;
    std::call_once(once, [] {
        mallopt(M_TOP_PAD, HeapPad);
        mallopt(M_TRIM_THRESHOLD, 2 * HeapPad);
        mallopt(M_MMAP_THRESHOLD, LargestHeapBlock);
    });
}

}  // namespace

unsigned JobCount(const TCommandLine& line)
{
    if (!line.IsSet("jobs")) {
        const unsigned cores = std::thread::hardware_concurrency();
        return cores > 0 ? cores : 1;
    }
    bool ok = false;
    const int jobs = QString::fromStdString(line.Value("jobs")).toInt(&ok);
    if (!ok || jobs < 1 || jobs > 1024)
        throw EUsageError("-j needs a number of jobs from 1 to 1024, not '" + line.Value("jobs") + "'");
    return static_cast<unsigned>(jobs);
}

void RunInOrder(size_t count, unsigned threads, const TParallelJobs& jobs)
{
    // Workers read the unit registry without a lock; from here on it can no
    // longer change, whatever the number of jobs.
    SealConversionRegistry();

    // One worker would only hand each result over and wake this thread per
    // item: the calling thread does the work itself, in the same order.
    if (threads <= 1 || count <= 1) {
        if (count == 0)
            return;
        const TParallelJobs::Context work = jobs.MakeContext();
        for (size_t index = 0; index < count; ++index) {
            TFileReport report = work(index);
            if (jobs.Progress)
                jobs.Progress(index + 1);
            jobs.Deliver(index, report);
        }
        return;
    }
    PrepareWorkerHeaps();

    std::vector<std::optional<TFileReport>> results(count);
    std::mutex mutex;
    std::condition_variable changed;
    std::atomic<size_t> next{0};
    // Guarded by `mutex`. The calling thread waits for the item it delivers
    // next; a worker wakes it only for that item (or for every item when
    // progress is shown), not for each one finished out of turn.
    size_t finished = 0;
    size_t awaited = 0;
    bool waiting = false;
    std::exception_ptr failure;
    const bool showProgress = static_cast<bool>(jobs.Progress);

    const auto worker = [&] {
        try {
            const TParallelJobs::Context work = jobs.MakeContext();
            for (size_t index = next.fetch_add(1, std::memory_order_relaxed); index < count;
                 index = next.fetch_add(1, std::memory_order_relaxed)) {
                TFileReport report = work(index);
                bool wake = false;
                {
                    std::lock_guard lock(mutex);
                    results[index] = std::move(report);
                    ++finished;
                    wake = waiting && (index == awaited || showProgress);
                }
                if (wake)
                    changed.notify_one();
            }
        } catch (...) {
            {
                std::lock_guard lock(mutex);
                if (!failure)
                    failure = std::current_exception();
            }
            next = count;
            changed.notify_one();
        }
    };

    const unsigned workerCount = static_cast<unsigned>(std::min<size_t>(threads, count));
    std::vector<std::thread> workers;
    workers.reserve(workerCount);

    // Workers are always joined, also when delivering fails on this thread.
    struct TJoin {
        std::atomic<size_t>& Next;
        size_t Count;
        std::vector<std::thread>& Workers;
        ~TJoin()
        {
            Next = Count;
            for (std::thread& thread : Workers)
                thread.join();
        }
    } join{next, count, workers};
    for (unsigned i = 0; i < workerCount; ++i)
        workers.emplace_back(worker);

    size_t delivered = 0;
    size_t reported = 0;
    std::vector<std::pair<size_t, TFileReport>> due;
    while (delivered < count) {
        std::unique_lock lock(mutex);
        awaited = delivered;
        waiting = true;
        changed.wait(lock, [&] {
            return failure || results[delivered].has_value() || (showProgress && finished != reported);
        });
        waiting = false;
        if (failure)
            break;
        const size_t nowFinished = finished;
        due.clear();
        while (delivered < count && results[delivered]) {
            due.emplace_back(delivered, std::move(*results[delivered]));
            results[delivered].reset();
            ++delivered;
        }
        lock.unlock();
        if (showProgress && nowFinished != reported) {
            reported = nowFinished;
            jobs.Progress(reported);
        }
        for (auto& [index, report] : due)
            jobs.Deliver(index, report);
    }
    std::lock_guard lock(mutex);
    if (failure)
        std::rethrow_exception(failure);
}

}  // namespace cli
