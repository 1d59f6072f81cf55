#include "tools/cli/ParallelRun.h"

#include "tools/cli/CommandLine.h"
#include "tools/cli/GrowingList.h"
#include "tools/cli/Report.h"
#include "support/Units.h"

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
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

void AddJobsOption(TCommandLine& line)
{
    line.AddValueOption({"j", "jobs"}, QT_TRANSLATE_NOOP("cli", "Read N files at once (default: all cores)."), "N");
}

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
    RunAsProduced(
        [count](const std::function<void(size_t)>& publish) {
            publish(count);
            return count;
        },
        threads, jobs);
}

void RunAsProduced(const TProducer& produce, unsigned threads, const TParallelJobs& jobs)
{
    // Workers read the unit registry without a lock; from here on it can no
    // longer change, whatever the number of jobs.
    SealConversionRegistry();

    // One worker would only hand each result over and wake this thread per
    // item: the calling thread does the work itself, in the same order.
    const auto runHere = [&jobs](size_t count) {
        if (count == 0)
            return;
        const TParallelJobs::Context work = jobs.MakeContext();
        for (size_t index = 0; index < count; ++index) {
            TFileReport report = work(index);
            if (jobs.Progress)
                jobs.Progress(index + 1);
            jobs.Deliver(index, report);
        }
    };
    if (threads <= 1) {
        runHere(produce([](size_t) {}));
        return;
    }

    // Each result has a slot of its own, on cache lines of its own, and is
    // handed over without a lock: a worker that holds a lock when the busy
    // machine takes its processor away would stall every other worker.
    struct alignas(64) TSlot {
        std::optional<TFileReport> Report;
        std::atomic<bool> Ready{false};
    };
    TGrowingList<TSlot> results;
    // How many items may be worked on, with `Final` set once no more will come.
    constexpr uint64_t Final = uint64_t{1} << 63;
    alignas(64) std::atomic<uint64_t> published{0};
    alignas(64) std::atomic<size_t> next{0};
    // The calling thread sleeps on `wakeups` for the slot it delivers next
    // (`awaited`); a worker wakes it only for that slot, for a failure, or
    // for every item when progress is shown.
    alignas(64) std::atomic<size_t> awaited{0};
    std::atomic<uint32_t> wakeups{0};
    std::atomic<size_t> finished{0};
    std::atomic<bool> failed{false};
    // Set on a failure, and when this thread leaves: no worker takes another item.
    std::atomic<bool> stopped{false};
    std::mutex failureMutex;
    std::exception_ptr failure;
    const bool showProgress = static_cast<bool>(jobs.Progress);
    const auto wake = [&wakeups] {
        wakeups.fetch_add(1);
        wakeups.notify_one();
    };

    const auto worker = [&] {
        try {
            const TParallelJobs::Context work = jobs.MakeContext();
            while (!stopped.load(std::memory_order_relaxed)) {
                const size_t index = next.fetch_add(1, std::memory_order_relaxed);
                // Wait until the item is made, or it is known that it never will be.
                uint64_t state = published.load(std::memory_order_acquire);
                while ((state & ~Final) <= index) {
                    if ((state & Final) || stopped)
                        return;
                    published.wait(state, std::memory_order_acquire);
                    state = published.load(std::memory_order_acquire);
                }
                TSlot& slot = results[index];
                slot.Report = work(index);
                // Counted before it is ready, so that all are counted once all are ready.
                if (showProgress)
                    finished.fetch_add(1);
                // Sequentially consistent with the calling thread's store of
                // `awaited` and load of `Ready`: one of the two sees the other.
                slot.Ready.store(true);
                if (showProgress || awaited.load() == index)
                    wake();
            }
        } catch (...) {
            {
                std::lock_guard lock(failureMutex);
                if (!failure)
                    failure = std::current_exception();
            }
            failed = true;
            stopped = true;
            published.notify_all();
            wake();
        }
    };

    std::vector<std::thread> workers;
    workers.reserve(threads);
    // Workers are always joined, also when making items or delivering fails
    // on this thread.
    struct TJoin {
        std::atomic<bool>& Stopped;
        std::atomic<uint64_t>& Published;
        std::vector<std::thread>& Workers;
        ~TJoin()
        {
            Stopped = true;
            Published.fetch_or(Final);
            Published.notify_all();
            for (std::thread& thread : Workers)
                thread.join();
        }
    } join{stopped, published, workers};
    const auto publish = [&](size_t count) {
        results.GrowTo(count);
        published.store(count, std::memory_order_release);
        published.notify_all();
        if (count < 2)
            return;
        if (workers.empty())
            PrepareWorkerHeaps();
        while (workers.size() < std::min<size_t>(threads, count))
            workers.emplace_back(worker);
    };
    const size_t count = produce(publish);
    publish(count);
    if (workers.empty()) {
        runHere(count);
        return;
    }
    published.fetch_or(Final);
    published.notify_all();

    size_t delivered = 0;
    size_t reported = 0;
    while (delivered < count && !failed) {
        awaited.store(delivered);
        const uint32_t seen = wakeups.load();
        size_t due = delivered;
        while (due < count && results[due].Ready.load())
            ++due;
        const size_t nowFinished = showProgress ? finished.load() : 0;
        if (due == delivered && nowFinished == reported) {
            if (!failed)
                wakeups.wait(seen);
            continue;
        }
        if (nowFinished != reported) {
            reported = nowFinished;
            jobs.Progress(reported);
        }
        for (; delivered < due; ++delivered) {
            TFileReport report = std::move(*results[delivered].Report);
            results[delivered].Report.reset();
            jobs.Deliver(delivered, report);
        }
    }
    if (failed) {
        std::lock_guard lock(failureMutex);
        std::rethrow_exception(failure);
    }
}

}  // namespace cli
