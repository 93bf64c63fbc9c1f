// The libraries under SDL complain on stderr of each device that they try. The game says what came of it in one line.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include "utils/Log.h"

namespace vormelind {

// While one lives nothing reaches stderr, unless the debug log is shown.
class Hush {
 public:
  Hush() {
    if (Log.verbose || kept_ < 0) return;
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nowhere < 0) return;
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  Hush(const Hush&) = delete;
  Hush& operator=(const Hush&) = delete;
  ~Hush() {
    if (kept_ < 0) return;
    dup2(kept_, STDERR_FILENO);
    close(kept_);
  }

 private:
  int kept_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
};

}  // namespace vormelind
