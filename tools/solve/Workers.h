// Shares tasks out among processes forked from this one, each of which starts from the moment of the fork. The
// level code keeps its state in static services, so processes are the simple way to use several cores.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace vormelind {

// The default number of processes, so that a tool leaves room on a shared machine.
inline constexpr int DEFAULT_JOBS = 4;

// Runs `task(index)` for every index below `count` in up to `jobs` processes, and returns what each said, in order.
// With one job, or one task, it all happens in this process. Throws std::runtime_error if a process fails.
std::vector<std::string> runInParallel(int jobs, int count, const std::function<std::string(int)>& task);

}  // namespace vormelind
