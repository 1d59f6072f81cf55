// Runs one job per item on a number of worker threads and hands the results
// to the calling thread strictly in item order, as soon as each is due.
#pragma once

#include <cstddef>
#include <functional>

namespace cli {

struct TFileReport;
class TCommandLine;

// The -j/--jobs option of a command that works on many files at once.
void AddJobsOption(TCommandLine& line);
// The value of the command's -j/--jobs option: all cores when not given.
// Raises EUsageError for anything but a number from 1 to 1024.
unsigned JobCount(const TCommandLine& line);

// `work(index)` runs on the workers (each worker calls `makeContext` once
// before its first job, for per-thread state such as a document manager).
// `deliver(index, report)` runs on the calling thread in index order;
// `progress(finished)` runs there too whenever more items are finished; leave
// it empty when nothing is shown, so that items finished out of turn do not
// wake the calling thread.
struct TParallelJobs {
    using Context = std::function<TFileReport(size_t index)>;
    std::function<Context()> MakeContext;
    std::function<void(size_t index, TFileReport& report)> Deliver;
    std::function<void(size_t finished)> Progress;
};

// Seals the unit registry first (workers read it without a lock), so no unit
// can be registered or removed once a run has started.
void RunInOrder(size_t count, unsigned threads, const TParallelJobs& jobs);

// Makes the items on the calling thread while workers already work on the
// first ones: `produce(publish)` calls `publish(n)` whenever items 0..n-1
// can be worked on (n only grows; whatever the job reads of an item must be
// written before) and returns how many items it made. Delivery begins when
// it returns. Workers are started as items come, once there are two.
using TProducer = std::function<size_t(const std::function<void(size_t published)>& publish)>;
void RunAsProduced(const TProducer& produce, unsigned threads, const TParallelJobs& jobs);

}  // namespace cli
