/*
 * Each thread takes the next index from the shared atomic counter until it passes the list's end,
 * so every task runs once.
 */
#include "library/WorkerGroup.h"

#include <algorithm>

WorkerGroup::WorkerGroup (std::vector<Task> tasksToRun, int threadCount)
    : tasks (std::move (tasksToRun))
{
    // Three tasks and eight threads start three threads; an empty list starts none.
    const auto count = std::min ((size_t) std::max (1, threadCount), tasks.size());

    for (size_t i = 0; i < count; ++i)
        threads.emplace_back ([this] { runTasks(); });
}

WorkerGroup::~WorkerGroup()
{
    join();
}

void WorkerGroup::join()
{
    for (auto& thread : threads)
        thread.join();

    threads.clear();
}

void WorkerGroup::runTasks()
{
    for (auto index = nextTask++; index < tasks.size(); index = nextTask++)
        tasks[index]();
}
