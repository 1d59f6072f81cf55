// Running jobs on worker threads: results in item order whatever finishes
// first, failures carried to the caller, and no unit registration once a run
// has started.
#include "tools/cli/ParallelRun.h"
#include "tools/cli/Report.h"

#include "support/Units.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using cli::RunInOrder;
using cli::TFileReport;
using cli::TParallelJobs;

namespace {

// Early items take longest, so that later ones finish first on other threads.
TParallelJobs OrderedJobs(size_t count, std::vector<size_t>& delivered, std::vector<std::atomic<int>>& runs,
                          std::atomic<int>& contexts)
{
    // The jobs keep references to the caller's vectors and counter, so these have to outlive the
    // run. Only count is copied.
    TParallelJobs jobs;
    jobs.MakeContext = [&contexts, &runs, count]() -> TParallelJobs::Context {
        // Counts the contexts made, so that the tests can hold their number against the number of
        // threads. Atomic, because contexts may be made on several threads.
        ++contexts;
        return [&runs, count](size_t index) {
            ++runs[index];
            // Item 0 sleeps 16 ms, item 1 14 ms and item 7 only 2 ms; from item 8 on there is no
            // wait.
            if (index < 8)
                std::this_thread::sleep_for(std::chrono::milliseconds(2 * (8 - index)));
            TFileReport report;
            // The report carries its own index, for example "3/300", so that Deliver notices a
            // report handed over under another item's number.
            report.FileName = std::to_string(index) + "/" + std::to_string(count);
            return report;
        };
    };
    // Pushes into a plain vector without a lock and so relies on deliveries not overlapping,
    // whichever threads did the work.
    jobs.Deliver = [&delivered, count](size_t index, TFileReport& report) {
        EXPECT_EQ(report.FileName, std::to_string(index) + "/" + std::to_string(count));
        delivered.push_back(index);
    };
    return jobs;
}

}  // namespace

TEST(ParallelRun, DeliversEveryItemOnceInOrderWhateverTheThreads)
{
    // The counts cover an empty run, a single item, fewer items than threads and many more than
    // the 64 threads. For the bound on contexts below, 7 items on 64 threads allow 7, and 0 items
    // still allow 1.
    for (const size_t count : {0, 1, 2, 7, 300}) {
        for (const unsigned threads : {1u, 2u, 3u, 8u, 64u}) {
            for (const bool progress : {false, true}) {
                std::vector<size_t> delivered;
                // Atomics can be neither copied nor moved, so the vector gets its final size here
                // and must not grow. The counters start at zero.
                std::vector<std::atomic<int>> runs(count);
                std::atomic<int> contexts{0};
                TParallelJobs jobs = OrderedJobs(count, delivered, runs, contexts);
                std::vector<size_t> finished;
                // Progress stays unset in half of the runs, as the callback is optional.
                if (progress)
                    jobs.Progress = [&finished](size_t done) { finished.push_back(done); };
                RunInOrder(count, threads, jobs);

                const std::string where =
                    std::to_string(count) + " items, " + std::to_string(threads) + " threads" + (progress ? ", progress" : "");
                // ASSERT, because the loop below indexes delivered up to count.
                ASSERT_EQ(delivered.size(), count) << where;
                for (size_t i = 0; i < count; ++i) {
                    EXPECT_EQ(delivered[i], i) << where;
                    EXPECT_EQ(runs[i], 1) << where << ", item " << i;
                }
                // One context per worker, never more workers than items.
                EXPECT_LE(static_cast<size_t>(contexts), std::max<size_t>(1, std::min<size_t>(threads, count))) << where;
                // Progress need not come once per item: the counts may not go down, and the last
                // one has to be the full count. Without items finished may be empty, and back()
                // would be undefined.
                if (progress && count > 0) {
                    EXPECT_TRUE(std::is_sorted(finished.begin(), finished.end())) << where;
                    EXPECT_EQ(finished.back(), count) << where;
                }
            }
        }
    }
}

TEST(ParallelRun, FailureOfAJobReachesTheCallerAfterTheItemsBeforeIt)
{
    for (const unsigned threads : {1u, 4u}) {
        std::vector<size_t> delivered;
        TParallelJobs jobs;
        jobs.MakeContext = []() -> TParallelJobs::Context {
            return [](size_t index) {
                // Item 40 of 200 fails, so there is work both before and after it when the failure
                // occurs.
                if (index == 40)
                    throw std::runtime_error("item 40 failed");
                return TFileReport{};
            };
        };
        jobs.Deliver = [&delivered](size_t index, TFileReport&) { delivered.push_back(index); };
        try {
            RunInOrder(200, threads, jobs);
            // Reached only if RunInOrder returns normally, which would mean that the exception was
            // lost.
            ADD_FAILURE() << "no failure with " << threads << " threads";
        } catch (const std::runtime_error& error) {
            // Type and text have to survive the way from a worker to the caller. An exception of a
            // type not derived from runtime_error would pass this handler and fail the test.
            EXPECT_STREQ(error.what(), "item 40 failed");
        }
        // Whatever was delivered came in order and stopped before the failed item.
        ASSERT_LE(delivered.size(), 40u) << threads;
        // Comparing each entry with its position finds gaps as well as wrong order: if item 5 were
        // left out, entry 5 would hold 6.
        for (size_t i = 0; i < delivered.size(); ++i)
            EXPECT_EQ(delivered[i], i);
    }
}

TEST(ParallelRun, FailureWhileDeliveringStopsTheWorkers)
{
    std::atomic<size_t> worked{0};
    TParallelJobs jobs;
    jobs.MakeContext = [&worked]() -> TParallelJobs::Context {
        return [&worked](size_t index) {
            // Counted on entry, before the sleep, and atomic because several workers add to it.
            ++worked;
            // Running through every item would take minutes.
            if (index > 3)
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            return TFileReport{};
        };
    };
    // Items 0 to 2 are delivered normally and the fourth delivery throws, at a time when the
    // workers still have nearly all items ahead of them.
    jobs.Deliver = [](size_t index, TFileReport&) {
        if (index == 3)
            throw std::runtime_error("output failed");
    };
    EXPECT_THROW(RunInOrder(100000, 4, jobs), std::runtime_error);
    // How many items were begun depends on timing, so the check asks only that it was not all of
    // them.
    EXPECT_LT(worked.load(), 100000u);
}

// Items made while the run is under way: workers take the first ones before
// the rest exist, and every item is still run once and delivered in order.
TEST(ParallelRun, ItemsMadeDuringTheRunAreWorkedOnAtOnce)
{
    // A single thread is left out: the producer below blocks until items 0 and 1 have been run,
    // which takes a worker beside it.
    for (const unsigned threads : {2u, 3u, 16u}) {
        const size_t count = 120;
        std::vector<size_t> delivered;
        std::vector<std::atomic<int>> runs(count);
        std::atomic<int> contexts{0};
        TParallelJobs jobs = OrderedJobs(count, delivered, runs, contexts);
        bool earlyItemsRanFirst = true;
        cli::RunAsProduced(
            [&](const std::function<void(size_t)>& publish) {
                // publish takes the number of items made so far, not an index or an increment: 2
                // releases items 0 and 1.
                publish(2);
                // Nothing more is made until the workers have taken both.
                const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
                // The time limit turns a hang into a failure. If the workers start only once the
                // list is complete, the loop gives up after 5 seconds and the flag below becomes
                // false.
                while ((runs[0] == 0 || runs[1] == 0) && std::chrono::steady_clock::now() < until)
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                earlyItemsRanFirst = runs[0] == 1 && runs[1] == 1;
                // Publishes 3, 16, 29 and so on in steps of 13 up to 120, so the last call
                // releases exactly the full count, which is also returned as the final number.
                for (size_t made = 3; made <= count; made += 13)
                    publish(made);
                return count;
            },
            threads, jobs);
        EXPECT_TRUE(earlyItemsRanFirst) << threads << " threads";
        ASSERT_EQ(delivered.size(), count) << threads << " threads";
        for (size_t i = 0; i < count; ++i) {
            EXPECT_EQ(delivered[i], i) << threads << " threads";
            EXPECT_EQ(runs[i], 1) << threads << " threads, item " << i;
        }
        EXPECT_LE(contexts, static_cast<int>(threads));
    }
}

// However slowly the items come, as many workers as asked for end up working
// at once: each job here waits until every worker holds one.
TEST(ParallelRun, EveryWorkerWorksAtOnceWhenItemsComeOneByOne)
{
    for (const unsigned threads : {2u, 5u, 16u}) {
        // Only ever goes up. Once it reaches threads, each waiting job sees that and goes on, so
        // no job has to be released separately.
        std::atomic<unsigned> holding{0};
        std::atomic<bool> allHeld{true};
        TParallelJobs jobs;
        jobs.MakeContext = [&, threads]() -> TParallelJobs::Context {
            return [&, threads](size_t) {
                ++holding;
                const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
                // A worker that waits here cannot take a second item. With as many items as
                // threads, the count is reached only if each item has a worker of its own. The
                // limit of 10 seconds makes the test fail instead of hang when there are fewer.
                while (holding < threads && std::chrono::steady_clock::now() < until)
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                if (holding < threads)
                    allHeld = false;
                return TFileReport{};
            };
        };
        size_t deliveries = 0;
        jobs.Deliver = [&deliveries](size_t, TFileReport&) { ++deliveries; };
        cli::RunAsProduced(
            [threads](const std::function<void(size_t)>& publish) {
                // One item at a time with a pause between them, so that a new item usually comes
                // when the earlier workers already hold theirs and another one is needed.
                for (size_t made = 1; made <= threads; ++made) {
                    publish(made);
                    std::this_thread::sleep_for(std::chrono::milliseconds(3));
                }
                return size_t{threads};
            },
            threads, jobs);
        EXPECT_TRUE(allHeld) << threads << " threads";
        EXPECT_EQ(deliveries, threads);
    }
}

TEST(ParallelRun, ASingleMadeItemRunsOnTheCallingThread)
{
    for (const size_t count : {0, 1}) {
        // A plain vector without a lock is enough because the jobs are expected on the calling
        // thread, which the loop at the end checks.
        std::vector<std::thread::id> ranOn;
        TParallelJobs jobs;
        jobs.MakeContext = [&ranOn]() -> TParallelJobs::Context {
            return [&ranOn](size_t) {
                ranOn.push_back(std::this_thread::get_id());
                return TFileReport{};
            };
        };
        size_t deliveries = 0;
        jobs.Deliver = [&deliveries](size_t, TFileReport&) { ++deliveries; };
        cli::RunAsProduced(
            [count](const std::function<void(size_t)>& publish) {
                // With a count of 0 this publishes an empty list, which has to end the run without
                // any delivery.
                publish(count);
                return count;
            },
            8, jobs);
        EXPECT_EQ(deliveries, count);
        ASSERT_EQ(ranOn.size(), count);
        // Eight threads are allowed, yet one item must not be handed to another thread.
        for (const std::thread::id id : ranOn)
            EXPECT_EQ(id, std::this_thread::get_id());
    }
}

TEST(ParallelRun, FailureWhileMakingItemsStopsTheWorkers)
{
    std::atomic<size_t> worked{0};
    TParallelJobs jobs;
    jobs.MakeContext = [&worked]() -> TParallelJobs::Context {
        return [&worked](size_t) {
            ++worked;
            return TFileReport{};
        };
    };
    size_t deliveries = 0;
    jobs.Deliver = [&deliveries](size_t, TFileReport&) { ++deliveries; };
    // That the call comes back at all is part of the test: workers that went on waiting for items
    // after the failure would keep it from returning.
    EXPECT_THROW(cli::RunAsProduced(
                     [](const std::function<void(size_t)>& publish) -> size_t {
                         // Fifty items are released before the failure. Workers may have begun
                         // some of them or none, so only the upper bound of 50 can be checked
                         // below.
                         publish(50);
                         throw std::runtime_error("cannot list");
                     },
                     4, jobs),
                 std::runtime_error);
    // Nothing is delivered from an incomplete list, and no worker waits for more.
    EXPECT_EQ(deliveries, 0u);
    EXPECT_LE(worked.load(), 50u);
}

// The seal lasts for the rest of the process, so it is tried in a child.
TEST(ParallelRunDeathTest, NoUnitCanBeRegisteredOnceARunHasStarted)
{
    // In this style the child runs the test binary anew instead of only forking, so it does not
    // depend on threads or state left by earlier tests.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The family is registered before the run, so that there is something to extend, remove and
    // look up afterwards. The child exits with 0 only if the four changes were refused, the
    // lookups still work and the registry says it is sealed. The pattern is matched against its
    // standard error, where the count shows which part went wrong.
    EXPECT_EXIT(
        {
            const TConvFamily family = RegisterConversionFamily("Vor dem Lauf");
            TParallelJobs jobs;
            jobs.MakeContext = []() -> TParallelJobs::Context { return [](size_t) { return TFileReport{}; }; };
            jobs.Deliver = [](size_t, TFileReport&) {};
            RunInOrder(4, 2, jobs);
            int refused = 0;
            const auto tryChange = [&refused](auto change) {
                // Only the expected exception type is counted. A change that goes through leaves
                // the count below 4, and the child then exits with 1.
                try {
                    change();
                } catch (const EConversionError&) {
                    ++refused;
                }
            };
            tryChange([] { RegisterConversionFamily("Nach dem Lauf"); });
            tryChange([family] { RegisterConversionTypeEx(family, "Einheit", "u", 1); });
            tryChange([family] { UnregisterConversionFamily(family); });
            tryChange([] { UnregisterConversionType(duMeters); });
            const bool stillReads = IsConversionFamilyRegistered(family) && Convert(1, duKilometers, duMeters) == 1000
                && IsConversionTypeRegistered(duMeters);
            std::cerr << "refused " << refused << (stillReads ? ", reads" : ", lost") << std::endl;
            std::exit(refused == 4 && stillReads && IsConversionRegistrySealed() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "refused 4, reads");
}
