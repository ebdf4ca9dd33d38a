#pragma once

#include <stdexcept>

namespace server {

// The database file is there but cannot be read as one.
struct DamagedDatabase : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace server
