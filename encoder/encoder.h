#pragma once

#include "options.h"

#include <string>

namespace bladeenc {

struct EncodeResult
{
    bool complete = false; // the MP3 is whole (and, with -DELETE, on disk)
    std::string message;   // for standard error: why it gave up, or a warning
};

// Encodes options.source into the MP3 beside it.
[[nodiscard]] EncodeResult encodeFile(const Options &options);

} // namespace bladeenc
