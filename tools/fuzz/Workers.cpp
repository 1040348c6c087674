// Worker processes for the campaigns: each sends its counts as one line through a pipe and then
// ends with exit(), so that the leak checker of a sanitized build looks at it too.
#include "tools/fuzz/Workers.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace lk::fuzz {

Counts RunWorkers(int jobs, const std::function<Counts(int worker)>& work) {
  struct Worker {
    pid_t pid;
    int fd;
  };
  std::vector<Worker> workers;
  std::fflush(nullptr);
  for (int w = 0; w < jobs; ++w) {
    int fds[2];
    if (pipe(fds) != 0) continue;
    pid_t pid = fork();
    if (pid == 0) {
      close(fds[0]);
      std::string text = work(w).Text() + "\n";
      if (write(fds[1], text.data(), text.size()) != static_cast<ssize_t>(text.size())) std::exit(4);
      close(fds[1]);
      std::exit(0);
    }
    close(fds[1]);
    workers.push_back({pid, fds[0]});
  }
  Counts total;
  for (const Worker& worker : workers) {
    std::string text;
    char buffer[512];
    ssize_t n;
    while ((n = read(worker.fd, buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<size_t>(n));
    close(worker.fd);
    int status = 0;
    waitpid(worker.pid, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
      total.Add(Counts::FromText(text));
    else
      ++total.failedWorkers;
  }
  return total;
}

}  // namespace lk::fuzz
