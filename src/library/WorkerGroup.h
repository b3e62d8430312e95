#pragma once

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

// Runs a list of tasks on a few threads of its own: each task once, taken in
// list order as a thread comes free. Destroying the group waits for them all.
class WorkerGroup
{
public:
    using Task = std::function<void()>;

    WorkerGroup (std::vector<Task> tasksToRun, int threadCount);
    ~WorkerGroup();

    // Waits until every task has run; later calls return at once.
    void join();

private:
    void runTasks();

    std::vector<Task> tasks;
    std::atomic<size_t> nextTask { 0 };
    std::vector<std::thread> threads;

    WorkerGroup (const WorkerGroup&) = delete;
    WorkerGroup& operator= (const WorkerGroup&) = delete;
};
