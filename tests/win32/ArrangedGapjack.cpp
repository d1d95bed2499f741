// gapjack.exe as the program runs it, with hands that a desktop test arranges in place of the
// clock's shuffle: each argument is one hand's ranks, left, middle and right, as "7-7-7" (an ace
// is 1, a king 13). Every shuffle, at a new game too, deals them again in the same order.
#include "ArrangedDeck.h"
#include "GameMain.h"

#include <shellapi.h>

#include <cwchar>

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int)
{
    int count = 0;
    LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::array<int, 3>> hands;
    for (int i = 1; arguments && i < count; ++i) {
        std::array<int, 3> ranks{};
        if (std::swscanf(arguments[i], L"%d-%d-%d", &ranks[0], &ranks[1], &ranks[2]) == 3)
            hands.push_back(ranks);
    }
    LocalFree(arguments);
    ArrangedDeck deck(deckWithHands(hands));
    return runGapjack(instance, &deck);
}
