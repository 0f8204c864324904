/*
 * Applies a priority in two stages: first the nice value from the priority table, then, for Idle
 * alone, the SCHED_IDLE policy. A failure in the first stage skips the second.
 */
#include "priority.h"

#include <cerrno>
#include <cstring>

#include <sched.h>
#include <sys/resource.h>

namespace bladeenc {

std::string applyPriority(Priority priority)
{
    const std::string name(priorityName(priority));
    if (setpriority(PRIO_PROCESS, 0, niceValue(priority)) != 0) {
        // Saved at once, because building the message may change errno.
        const int error = errno;
        // An unprivileged user may lower the priority but not raise it again.
        if (error == EACCES || error == EPERM) {
            return "cannot raise the priority to " + name + " (" + std::strerror(error) +
                   "); encoding at the inherited priority";
        }
        return "cannot set the priority " + name + " (" + std::strerror(error) +
               "); encoding at the inherited priority";
    }
    if (priority == Priority::Idle) {
        // SCHED_IDLE accepts only a static priority of 0, which the zeroed param supplies.
        sched_param param{};
        if (sched_setscheduler(0, SCHED_IDLE, &param) != 0) {
            return std::string("cannot switch to idle scheduling (") + std::strerror(errno) +
                   "); encoding at nice 19";
        }
    }
    return {};
}

} // namespace bladeenc
