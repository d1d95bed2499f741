// The focus and what a screen reader hears of the table. A focus move says the focused object's
// name: the buttons say what they do, and the table, which holds the focus only while cards are
// dealt or an outcome flashes, has no name, for it would be read half dealt. The news of each step
// is announced through the message line once it shows.
#include "MainForm.h"

#include "CardFaces.h"
#include "Text.h"

#include <cctype>
#include <string_view>
#include <vector>

namespace {

void replaceAll(std::string& text, std::string_view from, std::string_view to)
{
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The message line's text as a voice should say it: at a screen reader's usual punctuation level
// "1:1" is read "1 colon 1", "..." "dot dot dot", "-" "dash" and ">" "greater".
std::string inWords(std::string text)
{
    for (std::size_t colon = text.find(':'); colon != std::string::npos; colon = text.find(':', colon + 1)) {
        if (colon > 0 && isDigit(text[colon - 1]) && colon + 1 < text.size() && isDigit(text[colon + 1]))
            text.replace(colon, 1, " to ");
    }
    replaceAll(text, "...", "");
    replaceAll(text, " - ", ", ");
    replaceAll(text, ">", ", ");
    return std::string(trimmedText(text));
}

// "king"; "seven and queen"; "seven, six and seven".
std::string listed(const std::vector<std::string>& items)
{
    if (items.size() < 2)
        return items.empty() ? std::string() : items.front();
    std::string list = items.front();
    for (std::size_t i = 1; i + 1 < items.size(); ++i)
        list += ", " + items[i];
    return list + " and " + items.back();
}

// Clauses said as one sentence, with commas: a full stop would pause longer, and every pause costs
// time that the next key press may cut off.
std::string oneSentence(const std::vector<std::string>& clauses, std::string_view pause)
{
    std::string sentence;
    for (std::string clause : clauses) {
        if (clause.empty())
            continue;
        const auto first = static_cast<unsigned char>(clause.front());
        clause.front() = char(sentence.empty() ? std::toupper(first) : std::tolower(first));
        if (!sentence.empty())
            sentence += pause;
        sentence += clause;
    }
    return sentence;
}

// "seven" of "seven of hearts".
std::string rankOf(const std::string& cardName)
{
    return cardName.substr(0, cardName.find(" of "));
}

} // namespace

void TForm1::placeFocus()
{
    if (!cmdAnteUp->isHidden())
        cmdAnteUp->setFocus();
    else if (!cmdDouble->isHidden())
        cmdDouble->setFocus();
    else
        setFocus();
}

void TForm1::announceNews()
{
    std::vector<std::string> turned;
    bool middleTurned = false;
    for (Slot slot : Slots) {
        const int shows = slotShows_[slot];
        if (shows == SlotShowsSymbol || shows == SlotShowsBack || shows == toldShows_[slot])
            continue;
        // Only ranks decide a hand; the suits would take a second a key press may not leave.
        turned.push_back(rankOf(cards_.CardName(shows)));
        toldShows_[slot] = shows;
        middleTurned = middleTurned || slot == MiddleSlot;
    }
    std::vector<std::string> clauses{listed(turned), inWords(labMessage->caption())};
    // Bet or Stand has settled the hand; a pair only returns the ante or pays a triple.
    if (middleTurned && Spread != PairSpread)
        clauses.push_back(labAccount->accessibleName());
    // The odds follow the outer cards without a pause: then they and "Bet push button" are heard
    // whole before a key pressed five seconds after the ante, "Six and seven consecutive pays 4 to 1"
    // too.
    const bool dealt = !turned.empty() && !middleTurned;
    const std::string words = oneSentence(clauses, dealt ? " " : ", ");
    if (!words.empty())
        labMessage->announce(words);
}

void TForm1::forgetToldSlot(Slot slot)
{
    if (slotShows_[slot] == SlotShowsSymbol || slotShows_[slot] == SlotShowsBack)
        toldShows_[slot] = slotShows_[slot];
}

void TForm1::updateSpokenMessage()
{
    labMessage->setAccessibleName(inWords(labMessage->caption()));
}
