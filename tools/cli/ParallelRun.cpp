#include "tools/cli/ParallelRun.h"

#include "tools/cli/Report.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace cli {

void RunInOrder(size_t count, unsigned threads, const TParallelJobs& jobs)
{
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

    std::vector<std::optional<TFileReport>> results(count);
    std::mutex mutex;
    std::condition_variable changed;
    std::atomic<size_t> next{0};
    size_t finished = 0;
    std::exception_ptr failure;

    const auto worker = [&] {
        try {
            const TParallelJobs::Context work = jobs.MakeContext();
            for (size_t index = next++; index < count; index = next++) {
                TFileReport report = work(index);
                std::lock_guard lock(mutex);
                results[index] = std::move(report);
                ++finished;
                changed.notify_one();
            }
        } catch (...) {
            std::lock_guard lock(mutex);
            if (!failure)
                failure = std::current_exception();
            next = count;
            changed.notify_one();
        }
    };

    const unsigned workerCount = static_cast<unsigned>(std::clamp<size_t>(threads, 1, std::max<size_t>(count, 1)));
    std::vector<std::thread> workers;
    for (unsigned i = 0; i < workerCount; ++i)
        workers.emplace_back(worker);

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

    size_t delivered = 0;
    size_t reported = 0;
    while (delivered < count) {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return failure || finished != reported || results[delivered].has_value(); });
        if (failure)
            break;
        const size_t nowFinished = finished;
        std::vector<std::pair<size_t, TFileReport>> due;
        while (delivered < count && results[delivered]) {
            due.emplace_back(delivered, std::move(*results[delivered]));
            results[delivered].reset();
            ++delivered;
        }
        lock.unlock();
        if (nowFinished != reported) {
            reported = nowFinished;
            if (jobs.Progress)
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
