#pragma once

#include <string>
#include <vector>

// The keys the page reports to the program, by the browser's names for them (a key event's `key`;
// a letter or a digit also by its place on the keyboard, for with Alt some systems type another
// character). The page's script gets this table from the build (facts/MakePageFacts.cpp); a key
// not in it is reported as KeyCode::Other.
struct PageKey
{
    std::string name;
    int code;
};
const std::vector<PageKey>& pageKeys();
// Every code the page may report, KeyCode::Other included.
std::vector<int> reportedKeyCodes();
