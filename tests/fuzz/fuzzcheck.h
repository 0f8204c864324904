#pragma once

#include <cstdio>
#include <cstdlib>

// A broken rule is a finding like a crash: libFuzzer keeps the input, and a replay
// under CTest fails.
#define FUZZ_CHECK(condition)                                                                      \
    ((condition) ? void(0) : fuzzcheck::fail(#condition, __FILE__, __LINE__))

namespace fuzzcheck {

[[noreturn]] inline void fail(const char *condition, const char *file, int line)
{
    std::fprintf(stderr, "%s:%d: broken: %s\n", file, line, condition);
    std::abort();
}

} // namespace fuzzcheck
