/*
 * Converts between the layout's 96-dpi pixels and a screen's device pixels, and turns a menu into
 * numbered commands and display text. Scaling to device pixels rounds to the nearest; the way back
 * rounds each edge outwards or inwards, depending on whether the result must cover the device area
 * or fit inside it. Nothing is kept between calls.
 */
#include "Win32Layout.h"

#include "Controls.h"
#include "KeyCodes.h"
#include "WideText.h"

#include <algorithm>

namespace Win32Layout {

int scaled(int logical, int dpi)
{
    return MulDiv(logical, dpi, BaseDpi);
}

int unscaled(int device, int dpi)
{
    return dpi > 0 ? (device * BaseDpi + dpi - 1) / dpi : device;
}

RECT deviceRect(Rect logical, int dpi)
{
    // At 120 dpi, edges 3 and 5 become 4 and 6; scaling the width of 2 instead would give 3 and
    // overlap a neighbour that starts at 5.
    return {scaled(logical.left, dpi), scaled(logical.top, dpi), scaled(logical.right(), dpi),
            scaled(logical.bottom(), dpi)};
}

Rect logicalRect(const RECT& device, int dpi)
{
    // At 144 dpi, device edges 1 and 4 give 0 and 3 here, where logicalRectWithin gives 1 and 2.
    const int left = device.left * BaseDpi / dpi;
    const int top = device.top * BaseDpi / dpi;
    return {left, top, unscaled(device.right, dpi) - left, unscaled(device.bottom, dpi) - top};
}

Rect logicalRectWithin(const RECT& device, int dpi)
{
    // Device pixels from d on hold the logical pixels from ceil(d / scale) on, up to floor(e / scale).
    const auto firstWithin = [dpi](int edge) { return (edge * BaseDpi + dpi - 1) / dpi; };
    const auto endWithin = [dpi](int edge) { return edge * BaseDpi / dpi; };
    const int left = firstWithin(device.left);
    const int top = firstWithin(device.top);
    return {left, top, std::max(endWithin(device.right) - left, 0), std::max(endWithin(device.bottom) - top, 0)};
}

Rect frameAtDpi(const RECT& frame, int dpi, int screenDpi)
{
    return {frame.left, frame.top, MulDiv(frame.right - frame.left, screenDpi, dpi),
            MulDiv(frame.bottom - frame.top, screenDpi, dpi)};
}

int fontHeight(const FontDesign& font, int dpi)
{
    return -MulDiv(font.pixelSize, dpi, BaseDpi);
}

std::vector<MenuCommand> menuCommands(const TMainMenu& menu, WORD firstId)
{
    std::vector<MenuCommand> commands;
    WORD id = firstId;
    for (TMenuItem* title : menu.items())
        for (TMenuItem* entry : title->items())
            if (!entry->isSeparator())
                commands.push_back({entry, id++});
    return commands;
}

std::wstring menuText(const TMenuItem& item)
{
    std::wstring text = wideFromUtf8(item.caption());
    const ShortCut key = item.shortCut();
    if (key.key == 0)
        return text;
    text += L'\t';
    if (key.ctrl)
        text += L"Ctrl+";
    // F1 to F24 are spelled out; any other key code is used as the character itself, which holds
    // for capital letters and digits.
    if (key.key >= KeyCode::F1 && key.key < KeyCode::F1 + 24)
        text += L"F" + std::to_wstring(key.key - KeyCode::F1 + 1);
    else
        text += static_cast<wchar_t>(key.key);
    return text;
}

} // namespace Win32Layout
