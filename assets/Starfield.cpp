#include "Starfield.h"

#include "TableSize.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace {


// How many stars of one, two and three pixels lie wholly inside the visible part and beyond it.
// The visible part holds 424 white pixels in 366 stars, the whole picture 764 in 666.
struct StarCounts
{
    int singles;
    int doubles;
    int triples;
};
constexpr StarCounts VisibleStars{325, 24, 17};
constexpr StarCounts HiddenStars{270, 20, 10};

// A star is drawn within a 3 × 3 box from its anchor; its pixels touch by their sides.
using Shape = std::vector<Point>;
const std::array<Shape, 8> Shapes = {{
    {{0, 0}},
    {{0, 0}, {1, 0}},
    {{0, 0}, {0, 1}},
    {{0, 0}, {1, 0}, {2, 0}},
    {{0, 0}, {0, 1}, {0, 2}},
    {{0, 0}, {1, 0}, {0, 1}},
    {{0, 0}, {1, 0}, {1, 1}},
    {{1, 0}, {0, 1}, {1, 1}},
}};

struct Star
{
    bool visible;
    int size; // pixels, 1..3
    Point anchor;
    const Shape* shape = nullptr;
};

class Scatter
{
public:
    // The seed fixes the picture; any other seed gives an equally good sky.
    Scatter() : random_(20250415u) {}

    int below(int n) { return int(random_() % unsigned(n)); }

    const Shape& shapeOfSize(int size)
    {
        switch (size) {
        case 1: return Shapes[0];
        case 2: return Shapes[1 + below(2)];
        default: return Shapes[3 + below(5)];
        }
    }

    // Anywhere a 3 × 3 box fits wholly inside, or wholly outside, the visible part.
    Point candidate(bool visible)
    {
        if (visible)
            return {below(TableWidth - 2), below(TableHeight - 2)};
        for (;;) {
            // The row is drawn before the column, as the picture has always been made.
            const int y = below(StarfieldHeight - 2);
            const int x = below(StarfieldWidth - 2);
            if (x >= TableWidth || y >= TableHeight)
                return {x, y};
        }
    }

private:
    std::mt19937 random_;
};

void addStars(std::vector<Star>& stars, bool visible, StarCounts counts)
{
    for (int i = 0; i < counts.singles; ++i)
        stars.push_back({visible, 1, {}});
    for (int i = 0; i < counts.doubles; ++i)
        stars.push_back({visible, 2, {}});
    for (int i = 0; i < counts.triples; ++i)
        stars.push_back({visible, 3, {}});
}

int squaredDistance(Point a, Point b)
{
    const int dx = a.x - b.x;
    const int dy = a.y - b.y;
    return dx * dx + dy * dy;
}

// The anchors placed so far, bucketed by cell, so the nearest one to a point is found by looking
// at the cells around it, ring by ring, instead of at every star.
class AnchorGrid
{
public:
    AnchorGrid() : cells_(std::size_t(Columns * Rows)) {}

    void add(Point anchor) { cells_[index(cellOf(anchor.x), cellOf(anchor.y))].push_back(anchor); }

    // The squared distance to the nearest anchor; the largest int when there is none.
    int nearest(Point p) const
    {
        int best = std::numeric_limits<int>::max();
        const int cx = cellOf(p.x);
        const int cy = cellOf(p.y);
        for (int ring = 0; ring < std::max(Columns, Rows); ++ring) {
            // Every anchor in this ring or beyond lies at least (ring - 1) cells away.
            const int reach = (ring - 1) * CellSize;
            if (ring > 1 && reach * reach >= best)
                break;
            for (int y = cy - ring; y <= cy + ring; ++y) {
                for (int x = cx - ring; x <= cx + ring; ++x) {
                    const bool onRing = std::abs(x - cx) == ring || std::abs(y - cy) == ring;
                    if (!onRing || x < 0 || y < 0 || x >= Columns || y >= Rows)
                        continue;
                    for (const Point& anchor : cells_[index(x, y)])
                        best = std::min(best, squaredDistance(p, anchor));
                }
            }
        }
        return best;
    }

private:
    static constexpr int CellSize = 16;
    static constexpr int Columns = (StarfieldWidth + CellSize - 1) / CellSize;
    static constexpr int Rows = (StarfieldHeight + CellSize - 1) / CellSize;
    static int cellOf(int coordinate) { return coordinate / CellSize; }
    static std::size_t index(int x, int y) { return std::size_t(y * Columns + x); }

    std::vector<std::vector<Point>> cells_;
};

// Mitchell's best candidate: each star goes to the farthest of a few random places from the stars
// already placed, which spreads them evenly without the stiffness of a grid. Anchors at least
// 6 apart keep the 3 × 3 boxes from touching.
std::vector<Star> scatterStars()
{
    constexpr int CandidatesPerStar = 12;
    constexpr int ClosestAllowed = 6 * 6;

    Scatter scatter;
    std::vector<Star> stars;
    addStars(stars, true, VisibleStars);
    addStars(stars, false, HiddenStars);
    for (std::size_t i = stars.size() - 1; i > 0; --i)
        std::swap(stars[i], stars[std::size_t(scatter.below(int(i) + 1))]);

    AnchorGrid placed;
    for (Star& star : stars) {
        int bestDistance = -1;
        for (int tries = 0; tries < CandidatesPerStar || bestDistance < ClosestAllowed; ++tries) {
            const Point candidate = scatter.candidate(star.visible);
            const int nearest = placed.nearest(candidate);
            if (nearest > bestDistance) {
                bestDistance = nearest;
                star.anchor = candidate;
            }
        }
        star.shape = &scatter.shapeOfSize(star.size);
        placed.add(star.anchor);
    }
    return stars;
}

const std::vector<Star>& sky()
{
    static const std::vector<Star> stars = scatterStars();
    return stars;
}

} // namespace

PixelBuffer starfieldImage(double devicePixelRatio, Size part)
{
    const double r = devicePixelRatio;
    const auto edge = [r](int logical) { return int(std::floor(logical * r)); };
    const Size size{std::min(part.width, StarfieldWidth), std::min(part.height, StarfieldHeight)};

    PixelBuffer image(int(std::ceil(size.width * r)), int(std::ceil(size.height * r)), r, PixelBuffer::Black);
    constexpr std::uint32_t White = 0xffffffff;
    for (const Star& star : sky()) {
        for (const Point& offset : *star.shape) {
            const Point p{star.anchor.x + offset.x, star.anchor.y + offset.y};
            if (p.x >= size.width || p.y >= size.height)
                continue;
            for (int y = edge(p.y); y < edge(p.y + 1); ++y) {
                std::uint32_t* line = image.row(y);
                std::fill(line + edge(p.x), line + edge(p.x + 1), White);
            }
        }
    }
    return image;
}
