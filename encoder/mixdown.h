#pragma once

#include <span>
#include <vector>

namespace bladeenc {

struct ChannelWeights
{
    float left = 0;
    float right = 0;
};

// How much each channel of a source with more than two channels feeds the left and
// the right output. positions is libsndfile's channel map (SF_CHANNEL_MAP_*), empty
// when the file has none. Each side's weights add up to 1, so the mix cannot clip.
[[nodiscard]] std::vector<ChannelWeights> stereoMixWeights(int channels,
                                                           std::span<const int> positions);

} // namespace bladeenc
