/*
 * Builds the key table once, on first use, and derives from it the list of distinct codes the page
 * may report. Several names may share a code, but the list holds each code once.
 */
#include "PageKeys.h"

#include "KeyCodes.h"

#include <algorithm>

const std::vector<PageKey>& pageKeys()
{
    static const std::vector<PageKey> keys = [] {
        std::vector<PageKey> named{
            {"Tab", KeyCode::Tab},         {"Enter", KeyCode::Enter},         {"Shift", KeyCode::Shift},
            {"Control", KeyCode::Control}, {"Alt", KeyCode::Alt},             {"Escape", KeyCode::Escape},
            {" ", KeyCode::Space},         {"Spacebar", KeyCode::Space},      {"PageUp", KeyCode::PageUp},
            {"PageDown", KeyCode::PageDown}, {"End", KeyCode::End},           {"Home", KeyCode::Home},
            {"ArrowLeft", KeyCode::Left},  {"ArrowUp", KeyCode::Up},          {"ArrowRight", KeyCode::Right},
            {"ArrowDown", KeyCode::Down},
        };
        for (char letter = 'A'; letter <= 'Z'; ++letter)
            named.push_back({std::string(1, letter), KeyCode::letter(letter)});
        // A digit's code is its character's own value, so "7" has code 55.
        for (char digit = '0'; digit <= '9'; ++digit)
            named.push_back({std::string(1, digit), digit});
        // F1 to F24 take consecutive codes: F3 gets KeyCode::F1 + 2.
        for (int f = 1; f <= 24; ++f)
            named.push_back({"F" + std::to_string(f), KeyCode::F1 + f - 1});
        return named;
    }();
    return keys;
}

std::vector<int> reportedKeyCodes()
{
    std::vector<int> codes{KeyCode::Other};
    // A code already listed is skipped: " " and "Spacebar" both give Space, which is listed once.
    for (const PageKey& key : pageKeys())
        if (std::find(codes.begin(), codes.end(), key.code) == codes.end())
            codes.push_back(key.code);
    return codes;
}
