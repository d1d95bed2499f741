#include "Region.h"

#include <algorithm>

namespace {

// What is left of `from` once `cut` is taken away: up to four rectangles, none of them empty.
void appendDifference(Rect from, Rect cut, std::vector<Rect>& into)
{
    const int left = std::max(from.left, cut.left);
    const int right = std::min(from.right(), cut.right());
    const int top = std::max(from.top, cut.top);
    const int bottom = std::min(from.bottom(), cut.bottom());
    if (left >= right || top >= bottom) {
        into.push_back(from);
        return;
    }
    // The bands above and below the cut take the whole width; beside it, only its height.
    const Rect pieces[] = {
        {from.left, from.top, from.width, top - from.top},
        {from.left, bottom, from.width, from.bottom() - bottom},
        {from.left, top, left - from.left, bottom - top},
        {right, top, from.right() - right, bottom - top},
    };
    for (const Rect& piece : pieces) {
        if (!piece.isEmpty())
            into.push_back(piece);
    }
}

} // namespace

void Region::add(Rect rect)
{
    if (rect.isEmpty())
        return;
    // Only the part not held yet is added, so the rectangles never overlap.
    std::vector<Rect> fresh{rect};
    for (const Rect& held : rects_) {
        std::vector<Rect> rest;
        for (const Rect& piece : fresh)
            appendDifference(piece, held, rest);
        fresh = std::move(rest);
    }
    rects_.insert(rects_.end(), fresh.begin(), fresh.end());
}

void Region::add(const Region& other)
{
    for (const Rect& rect : other.rects_)
        add(rect);
}

void Region::subtract(Rect rect)
{
    if (rect.isEmpty())
        return;
    std::vector<Rect> rest;
    for (const Rect& held : rects_)
        appendDifference(held, rect, rest);
    rects_ = std::move(rest);
}

void Region::subtract(const Region& other)
{
    for (const Rect& rect : other.rects_)
        subtract(rect);
}
