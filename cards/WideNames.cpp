/*
 * Converts names between UTF-16 units and UTF-8 bytes, letting a surrogate without its partner
 * through as a three-byte sequence of its own. What narrowName writes, wideName therefore reads
 * back to the same units. In the other direction malformed bytes give nullopt, while an empty name
 * gives an empty string.
 */
#include "WideNames.h"

namespace {

bool isHighSurrogate(char32_t unit)
{
    return unit >= 0xd800 && unit <= 0xdbff;
}

bool isLowSurrogate(char32_t unit)
{
    return unit >= 0xdc00 && unit <= 0xdfff;
}

void appendCodePoint(std::string& bytes, char32_t point)
{
    if (point < 0x80) {
        bytes += char(point);
    } else if (point < 0x800) {
        bytes += char(0xc0 | (point >> 6));
        bytes += char(0x80 | (point & 0x3f));
    } else if (point < 0x10000) {
        bytes += char(0xe0 | (point >> 12));
        bytes += char(0x80 | ((point >> 6) & 0x3f));
        bytes += char(0x80 | (point & 0x3f));
    } else {
        bytes += char(0xf0 | (point >> 18));
        bytes += char(0x80 | ((point >> 12) & 0x3f));
        bytes += char(0x80 | ((point >> 6) & 0x3f));
        bytes += char(0x80 | (point & 0x3f));
    }
}

// Reverses the pairing in narrowName: 0x1f600 less 0x10000 is 0xf600, whose upper bits give 0xd83d
// and lower ten 0xde00. A lone surrogate is below 0x10000 and goes out as one unit.
void appendUnits(std::wstring& wide, char32_t point)
{
    if (point < 0x10000) {
        wide += wchar_t(point);
    } else {
        wide += wchar_t(0xd800 + ((point - 0x10000) >> 10));
        wide += wchar_t(0xdc00 + ((point - 0x10000) & 0x3ff));
    }
}

} // namespace

std::string narrowName(std::wstring_view wide)
{
    std::string bytes;
    for (std::size_t i = 0; i < wide.size(); ++i) {
        const char32_t unit = char16_t(wide[i]);
        // A high surrogate at the very end, or before anything but a low one, falls to the else
        // branch and is kept.
        if (isHighSurrogate(unit) && i + 1 < wide.size() && isLowSurrogate(char16_t(wide[i + 1]))) {
            appendCodePoint(bytes, 0x10000 + ((unit - 0xd800) << 10) + (char16_t(wide[i + 1]) - 0xdc00));
            ++i;
        } else {
            appendCodePoint(bytes, unit);
        }
    }
    return bytes;
}

std::optional<std::wstring> wideName(std::string_view bytes)
{
    std::wstring wide;
    bool afterHighSurrogate = false;
    for (std::size_t i = 0; i < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        // Zero marks a byte that cannot lead: a continuation byte, 0xc0 or 0xc1, or one above
        // 0xf4.
        const int length = lead < 0x80 ? 1 : lead >= 0xc2 && lead <= 0xdf ? 2 : lead >= 0xe0 && lead <= 0xef ? 3
                                                                      : lead >= 0xf0 && lead <= 0xf4 ? 4 : 0;
        if (length == 0 || i + std::size_t(length) > bytes.size())
            return std::nullopt;
        // The mask drops the length bits: 0x1f, 0x0f or 0x07 for two, three or four bytes.
        char32_t point = length == 1 ? lead : lead & (0x7f >> length);
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + std::size_t(k)]);
            if ((next & 0xc0) != 0x80)
                return std::nullopt;
            point = (point << 6) | (next & 0x3f);
        }
        const char32_t shortest[] = {0, 0, 0x80, 0x800, 0x10000};
        // Refuses overlong spellings: e0 80 af would give 0x2f, a slash, but three bytes must
        // reach 0x800.
        if (point < shortest[length] || point > 0x10ffff)
            return std::nullopt;
        // A pair of surrogates is written as one code point, never as two lone ones.
        if (afterHighSurrogate && isLowSurrogate(point))
            return std::nullopt;
        afterHighSurrogate = isHighSurrogate(point);
        appendUnits(wide, point);
        i += std::size_t(length);
    }
    return wide;
}
