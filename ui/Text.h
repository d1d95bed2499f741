#pragma once

#include <string>
#include <string_view>

// Texts as the captions hold them: whole numbers in decimal, as the money is kept, and words.

// The text without the blanks (spaces, tabs, line ends) at either end.
std::string_view trimmedText(std::string_view text);

// The decimal text of a number: "-5", "0", "120".
std::string decimalText(int value);

// The number a decimal text gives, blanks around it allowed; 0 for text that is no number or
// lies outside the range of int.
int decimalValue(std::string_view text);
