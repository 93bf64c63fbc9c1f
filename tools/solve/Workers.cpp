/*
 * Forks workers that each take a fixed stride of the task indices and send their answers back
 * through a pipe of their own. The parent follows the same stride when reading, so an answer needs
 * only its length before it and no index. Results therefore land in index order, whichever worker
 * finishes first. A short read or a bad exit status turns the whole run into an exception.
 */
#include "solve/Workers.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <stdexcept>

namespace vormelind {
namespace {

bool writeAll(int file, const void* data, std::size_t size) {
  const char* bytes = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t written = write(file, bytes, size);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

bool readAll(int file, void* data, std::size_t size) {
  char* bytes = static_cast<char*>(data);
  while (size > 0) {
    const ssize_t got = read(file, bytes, size);
    if (got < 0 && errno == EINTR) continue;
    // Zero means end of file: the worker ended before sending all that was expected.
    if (got <= 0) return false;
    bytes += got;
    size -= static_cast<std::size_t>(got);
  }
  return true;
}

// In the forked process: the tasks of every `jobs`th index from `first`, each answer sent with its length before it.
[[noreturn]] void work(int file, int first, int jobs, int count, const std::function<std::string(int)>& task) {
  int status = 0;
  try {
    // With 3 jobs and 8 tasks, worker 0 takes 0, 3 and 6, worker 1 takes 1, 4 and 7, and worker 2
    // takes 2 and 5.
    for (int index = first; index < count; index += jobs) {
      const std::string answer = task(index);
      const std::uint64_t size = answer.size();
      if (!writeAll(file, &size, sizeof size) || !writeAll(file, answer.data(), answer.size())) status = 1;
    }
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    status = 1;
  }
  std::cout.flush();
  std::cerr.flush();
  _exit(status);  // Nothing of the parent's is to be torn down twice.
}

}  // namespace

std::vector<std::string> runInParallel(int jobs, int count, const std::function<std::string(int)>& task) {
  std::vector<std::string> answers(static_cast<std::size_t>(std::max(count, 0)));
  // A count of zero or less brings `jobs` to at most zero, so the branch below returns an empty
  // list without forking.
  jobs = std::min(std::max(jobs, 1), count);
  if (jobs <= 1) {
    for (int index = 0; index < count; ++index) answers[index] = task(index);
    return answers;
  }

  // Text still buffered at the fork would be copied into each child and printed again by its own
  // flush.
  std::cout.flush();
  std::cerr.flush();
  std::vector<std::pair<pid_t, int>> workers;
  for (int first = 0; first < jobs; ++first) {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("cannot make a pipe");
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("cannot fork");
    if (child == 0) {
      close(ends[0]);
      work(ends[1], first, jobs, count, task);
    }
    // Closed before the next fork, so that no later worker inherits this write end and keeps the
    // reader from seeing end of file.
    close(ends[1]);
    workers.emplace_back(child, ends[0]);
  }

  // A worker whose pipe is full waits only for its turn to be read, so reading them in turn cannot stall.
  bool isWhole = true;
  for (int first = 0; first < jobs; ++first) {
    const auto [child, file] = workers[first];
    for (int index = first; index < count && isWhole; index += jobs) {
      std::uint64_t size = 0;
      isWhole = readAll(file, &size, sizeof size);
      answers[index].resize(isWhole ? size : 0);
      isWhole = isWhole && readAll(file, answers[index].data(), size);
    }
    close(file);
    int status = 0;
    // Comes after the reading, since a worker with more to send than its pipe holds cannot exit
    // until it is read.
    waitpid(child, &status, 0);
    isWhole = isWhole && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }
  if (!isWhole) throw std::runtime_error("a worker process failed");
  return answers;
}

}  // namespace vormelind
