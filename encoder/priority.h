#pragma once

#include "options.h"

#include <string>

namespace bladeenc {

// Sets this process's nice value (and idle scheduling for Idle). Returns a warning
// for standard error when it could not; encoding goes on either way.
[[nodiscard]] std::string applyPriority(Priority priority);

} // namespace bladeenc
