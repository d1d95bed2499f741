/*
 * Trims blanks and turns whole numbers into decimal text and back, strictly on the way back: the
 * text must be a number in full.
 */
#include "Text.h"

#include <charconv>

std::string_view trimmedText(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string decimalText(int value)
{
    return std::to_string(value);
}

int decimalValue(std::string_view text)
{
    text = trimmedText(text);
    // A sign of its own: "+5" is 5, "+-5" no number.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-')
        text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A stop before the end is refused too: "12x" parses 12 with `end` at the x, so the answer is
    // 0.
    if (error != std::errc() || end != text.data() + text.size())
        return 0;
    return value;
}
