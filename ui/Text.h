#pragma once

#include <string>
#include <string_view>

// Whole numbers and their decimal text, as the captions hold the money.

// The decimal text of a number: "-5", "0", "120".
std::string decimalText(int value);

// The number a decimal text gives, blanks around it allowed; 0 for text that is no number or
// lies outside the range of int.
int decimalValue(std::string_view text);
