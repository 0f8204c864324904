/*
 * Builds the table of weights that folds a source with many channels into stereo. Each channel
 * first gets a raw weight per side, from its mapped position or, without a map, from its index;
 * then each side is divided by its own sum.
 */
#include "mixdown.h"

#include <sndfile.h>

namespace bladeenc {

namespace {

constexpr float kHalfPower = 0.70710678f; // -3 dB, a centre channel heard from both sides

ChannelWeights weightsForPosition(int position)
{
    switch (position) {
    case SF_CHANNEL_MAP_LEFT:
    case SF_CHANNEL_MAP_FRONT_LEFT:
    case SF_CHANNEL_MAP_REAR_LEFT:
    case SF_CHANNEL_MAP_FRONT_LEFT_OF_CENTER:
    case SF_CHANNEL_MAP_SIDE_LEFT:
    case SF_CHANNEL_MAP_TOP_FRONT_LEFT:
    case SF_CHANNEL_MAP_TOP_REAR_LEFT:
        return {1, 0};
    case SF_CHANNEL_MAP_RIGHT:
    case SF_CHANNEL_MAP_FRONT_RIGHT:
    case SF_CHANNEL_MAP_REAR_RIGHT:
    case SF_CHANNEL_MAP_FRONT_RIGHT_OF_CENTER:
    case SF_CHANNEL_MAP_SIDE_RIGHT:
    case SF_CHANNEL_MAP_TOP_FRONT_RIGHT:
    case SF_CHANNEL_MAP_TOP_REAR_RIGHT:
        return {0, 1};
    case SF_CHANNEL_MAP_LFE:
        return {0, 0}; // stereo speakers cannot reproduce it; mixing it in only muddies
    default:
        return {kHalfPower, kHalfPower};
    }
}

} // namespace

std::vector<ChannelWeights> stereoMixWeights(int channels, std::span<const int> positions)
{
    std::vector<ChannelWeights> weights(static_cast<std::size_t>(channels));
    for (std::size_t i = 0; i < weights.size(); ++i) {
        // Without a map the first two channels are taken as left and right. With a map that is too
        // short, the channels beyond its end count as centre.
        if (i < positions.size())
            weights[i] = weightsForPosition(positions[i]);
        else if (positions.empty() && i < 2)
            weights[i] = i == 0 ? ChannelWeights{1, 0} : ChannelWeights{0, 1};
        else
            weights[i] = {kHalfPower, kHalfPower}; // no known place: centre
    }
    float left = 0;
    float right = 0;
    for (const ChannelWeights &w : weights) {
        left += w.left;
        right += w.right;
    }
    // For front left and right, centre, LFE, rear left and right, the left sum is 1 + 0.707 + 1 =
    // 2.707, so front left ends at about 0.369 and centre at 0.261. A side that no channel feeds
    // has the sum 0 and keeps zeros, which avoids dividing by zero.
    for (ChannelWeights &w : weights) {
        w.left = left > 0 ? w.left / left : 0;
        w.right = right > 0 ? w.right / right : 0;
    }
    return weights;
}

} // namespace bladeenc
