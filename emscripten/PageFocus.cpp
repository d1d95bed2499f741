/*
 * Answers focus questions from the one number a living Held took at its start, or from the page
 * when none lives.
 */
#include "PageFocus.h"

#include "PageCalls.h"

#include <optional>

namespace {

std::optional<int>& heldFocus()
{
    static std::optional<int> held;
    return held;
}

} // namespace

namespace PageFocus {

bool has(int element)
{
    return heldFocus() ? *heldFocus() == element : pageHasFocus(element);
}

Held::Held()
{
    heldFocus() = pageFocusedElement();
}

Held::~Held()
{
    heldFocus().reset();
}

} // namespace PageFocus
