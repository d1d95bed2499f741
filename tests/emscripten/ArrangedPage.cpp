// The page with a deck the browser tests choose: the game as the page plays it, but every shuffle
// deals the cards named in the page's address (?deck=7,20,33: card numbers, the rest in order),
// so that a test knows each hand.
#include "ArrangedDeck.h"
#include "PageProgram.h"

#include <emscripten.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

// clang-format off
EM_JS(int, deckInto, (char* into, int capacity), {
    var deck = new URLSearchParams(location.search).get("deck") || "";
    stringToUTF8(deck, into, capacity);
    return deck.length;
});
// clang-format on

int main()
{
    char text[512] = {};
    deckInto(text, sizeof text);
    std::vector<int> cards;
    std::stringstream list(text);
    for (std::string number; std::getline(list, number, ',');)
        cards.push_back(std::atoi(number.c_str()));
    ArrangedDeck deck(deckStartingWith(cards));

    runPageProgram(&deck);
}
