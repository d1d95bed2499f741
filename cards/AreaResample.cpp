/*
 * Resizes a picture by area averaging in two passes, one along each side. The weights for a side
 * are worked out once and shared by all its rows or columns. The first pass narrows each old row
 * into unrounded channel sums, and the second combines those rows downwards and packs the result
 * into opaque pixels. Rounding waits until that last step, so the two passes do not round twice.
 */
#include "AreaResample.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// How much of each old pixel along one side goes into a new pixel: the stretch of the old pixels
// the new one covers, cut off at the old picture's edge, so the weights always add up to 1.
struct Share
{
    int from = 0;
    std::vector<double> weights;
};

// Old length 5, new length 2 and factor 0.4 give new pixel 0 the stretch 0 to 2.5: weights 1, 1
// and 0.5, which become 0.4, 0.4 and 0.2. New pixel 1 starts from old pixel 2 with 0.2, 0.4 and
// 0.4. The old length must be at least 1.
std::vector<Share> sharesAlong(int oldLength, int newLength, double factor)
{
    std::vector<Share> shares(std::size_t(std::max(newLength, 0)));
    for (int i = 0; i < newLength; ++i) {
        const double start = std::min(i / factor, double(oldLength));
        const double end = std::min((i + 1) / factor, double(oldLength));
        Share& share = shares[std::size_t(i)];
        // A start cut off at the old edge equals oldLength, one past the last pixel, so it is
        // pulled back to a valid index.
        share.from = std::min(static_cast<int>(std::floor(start)), oldLength - 1);
        double total = 0;
        for (int old = share.from; old < oldLength && (old < end || old == share.from); ++old) {
            const double covered = std::min(end, old + 1.0) - std::max(start, double(old));
            share.weights.push_back(std::max(covered, 0.0));
            total += share.weights.back();
        }
        // A new pixel wholly beyond the old edge takes the edge pixel.
        if (total <= 0) {
            share.weights.assign(1, 1.0);
            total = 1;
        }
        // Dividing by the total keeps the brightness the same at any factor: at factor 2 a new
        // pixel covers 0.5 of an old one, and 0.5 / 0.5 gives weight 1.
        for (double& weight : share.weights)
            weight /= total;
    }
    return shares;
}

using Channels = std::array<double, 3>;

// Red, green and blue in that order; the top byte is dropped, and pixelOf writes it back as 0xff.
Channels channelsOf(std::uint32_t pixel)
{
    return {double((pixel >> 16) & 0xff), double((pixel >> 8) & 0xff), double(pixel & 0xff)};
}

std::uint32_t pixelOf(const Channels& channels)
{
    std::uint32_t pixel = 0xff000000u;
    for (int i = 0; i < 3; ++i) {
        // The clamp keeps a level inside its own byte, so it cannot spill into the neighbouring
        // channel.
        const auto level = static_cast<std::uint32_t>(std::clamp(std::lround(channels[std::size_t(i)]), 0L, 255L));
        pixel |= level << (16 - 8 * i);
    }
    return pixel;
}

} // namespace

PlainPicture resampledByArea(const PlainPicture& source, double factor, int width, int height)
{
    // Written as !(factor > 0) so that NaN is refused along with zero and negative factors, before
    // anything is divided by it.
    if (source.empty() || source.width <= 0 || source.height <= 0 || !(factor > 0) || width <= 0 || height <= 0)
        return {};
    const std::vector<Share> across = sharesAlong(source.width, width, factor);
    const std::vector<Share> down = sharesAlong(source.height, height, factor);

    // Across first, into every old row; then down the new columns.
    std::vector<Channels> narrowed(std::size_t(width) * std::size_t(source.height));
    // The intermediate picture has the new width but still the old height.
    for (int y = 0; y < source.height; ++y) {
        const std::uint32_t* row = source.pixels.data() + std::size_t(y) * std::size_t(source.width);
        for (int x = 0; x < width; ++x) {
            const Share& share = across[std::size_t(x)];
            Channels sum{};
            for (std::size_t k = 0; k < share.weights.size(); ++k) {
                const Channels old = channelsOf(row[std::size_t(share.from) + k]);
                for (std::size_t c = 0; c < 3; ++c)
                    sum[c] += share.weights[k] * old[c];
            }
            narrowed[std::size_t(y) * std::size_t(width) + std::size_t(x)] = sum;
        }
    }

    PlainPicture resampled{width, height, std::vector<std::uint32_t>(std::size_t(width) * std::size_t(height))};
    for (int y = 0; y < height; ++y) {
        const Share& share = down[std::size_t(y)];
        for (int x = 0; x < width; ++x) {
            Channels sum{};
            for (std::size_t k = 0; k < share.weights.size(); ++k) {
                // Steps down one column: the stride is the new width, and the share picks old
                // rows.
                const Channels& old = narrowed[(std::size_t(share.from) + k) * std::size_t(width) + std::size_t(x)];
                for (std::size_t c = 0; c < 3; ++c)
                    sum[c] += share.weights[k] * old[c];
            }
            resampled.pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)] = pixelOf(sum);
        }
    }
    return resampled;
}
