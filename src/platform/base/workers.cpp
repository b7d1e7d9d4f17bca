/*
 * Runs jobs on a shared pool of threads that starts on first use. The handle and the queue share a
 * job's state, and whoever claims it first runs it: a worker, or a thread that waits for it.
 * ParallelFor builds on this, with its jobs and the calling thread taking indices from one
 * counter.
 */
#include "platform/base/workers.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace corvadine {

struct BackgroundJob::State {
    std::function<void()> work;
    std::atomic<bool> claimed = false;
    std::atomic<bool> done = false;

    void RunIfUnclaimed() {
        // The exchange lets one caller through. A state that Wait has run may still be queued, and
        // the worker that takes it later returns here.
        if (claimed.exchange(true)) return;
        work();
        // Frees what the work has captured before waiters are let go.
        work = nullptr;
        done = true;
        done.notify_all();
    }
};

class WorkerPool {
public:
    static WorkerPool& Shared() {
        static WorkerPool pool;
        return pool;
    }

    int ThreadCount() const { return static_cast<int>(threads.size()); }

    void Add(std::shared_ptr<BackgroundJob::State> job) {
        {
            const std::scoped_lock lock(mutex);
            queue.push_back(std::move(job));
        }
        workArrived.notify_one();
    }

    void WaitUntilIdle() {
        std::unique_lock lock(mutex);
        jobEnded.wait(lock, [this] { return queue.empty() && busyThreads == 0; });
    }

private:
    WorkerPool() {
        // One core stays free for the frame.
        const unsigned count = std::clamp(std::thread::hardware_concurrency(), 2u, 8u) - 1;
        for (unsigned i = 0; i < count; ++i) threads.emplace_back([this](const std::stop_token& stop) { Work(stop); });
    }

    void Work(const std::stop_token& stop) {
        std::unique_lock lock(mutex);
        // A requested stop ends the loop even while jobs are queued.
        while (workArrived.wait(lock, stop, [this] { return !queue.empty(); }) && !stop.stop_requested()) {
            const auto job = std::move(queue.front());
            queue.pop_front();
            ++busyThreads;
            lock.unlock();
            job->RunIfUnclaimed();
            lock.lock();
            --busyThreads;
            jobEnded.notify_all();
        }
    }

    std::mutex mutex;
    std::condition_variable_any workArrived;
    std::condition_variable jobEnded;
    int busyThreads = 0;
    std::deque<std::shared_ptr<BackgroundJob::State>> queue;
    // Declared last, so that it is destroyed first and joins the threads while the mutex and queue
    // still exist.
    std::vector<std::jthread> threads;
};

BackgroundJob::BackgroundJob(std::function<void()> work) : state(std::make_shared<State>()) {
    state->work = std::move(work);
    WorkerPool::Shared().Add(state);
}

bool BackgroundJob::IsDone() const {
    return !state || state->done;
}

void BackgroundJob::Wait() const {
    if (!state) return;
    // Running it here keeps nested waits from blocking for ever when every worker is itself
    // waiting.
    state->RunIfUnclaimed();
    state->done.wait(false);
}

void FinishBackgroundJobs() {
    WorkerPool::Shared().WaitUntilIdle();
}

void ParallelFor(int count, const std::function<void(int)>& work) {
    std::atomic<int> next = 0;
    const auto drain = [&] {
        for (int index = next++; index < count; index = next++) work(index);
    };
    std::vector<BackgroundJob> jobs;
    // This thread takes a share too, so 3 indices on 7 workers make 2 jobs, and a count of 0 or 1
    // makes none.
    for (int i = 0; i < std::min(count - 1, WorkerPool::Shared().ThreadCount()); ++i) jobs.emplace_back(drain);
    drain();
    // The jobs hold `next` and `work` by reference, so their work must end before this call does.
    for (const BackgroundJob& job : jobs) job.Wait();
}

}  // namespace corvadine
