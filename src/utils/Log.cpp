/*
 * Writes lines to stderr: debug lines only while verbose is set, warnings always and behind a
 * prefix.
 */
#include "utils/Log.h"

#include <iostream>

namespace vormelind {

void Logger::Debug(std::string_view line) const {
  if (verbose) std::cerr << line << '\n';
}

void Logger::Warn(std::string_view line) const { std::cerr << "vormelind: " << line << '\n'; }

}  // namespace vormelind
