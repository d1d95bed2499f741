// The page with a deck the browser tests choose: the game as the page plays it, but every shuffle
// deals the cards named in the page's address (?deck=7,20,33: card numbers, the rest in order),
// so that a test knows each hand; ?account=19 starts the game with that account in place of 100.
#include "ArrangedDeck.h"
#include "MainForm.h"
#include "PageProgram.h"

#include <emscripten.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

// clang-format off
EM_JS(int, addressValueInto, (const char* name, char* into, int capacity), {
    var value = new URLSearchParams(location.search).get(UTF8ToString(name)) || "";
    stringToUTF8(value, into, capacity);
    return value.length;
});
// clang-format on

namespace {
std::string addressValue(const char* name)
{
    char text[512] = {};
    addressValueInto(name, text, sizeof text);
    return text;
}
} // namespace

int main()
{
    std::vector<int> cards;
    std::stringstream list(addressValue("deck"));
    for (std::string number; std::getline(list, number, ',');)
        cards.push_back(std::atoi(number.c_str()));
    ArrangedDeck deck(deckStartingWith(cards));

    const int account = std::atoi(addressValue("account").c_str());
    return runPageProgram(&deck, [account](TForm1& table) {
        if (account > 0)
            table.StartGame(account);
    });
}
