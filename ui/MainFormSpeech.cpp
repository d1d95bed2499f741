// The focus and what a screen reader hears of the table.
#include "MainForm.h"

namespace {
// The message line's texts end in "...", "!" or nothing; spoken one after another they need a stop.
std::string sentence(const std::string& text)
{
    if (text.empty() || text.ends_with('.') || text.ends_with('!'))
        return text;
    return text + '.';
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

// Outcomes still worth telling, the message line, the cards (unless empty), and the account.
std::string TForm1::spokenTable(const std::string& cards) const
{
    std::vector<std::string> parts;
    for (const std::string& outcome : handOutcome_) {
        if (outcome != labMessage->caption())
            parts.push_back(sentence(outcome));
    }
    parts.push_back(sentence(labMessage->caption()));
    parts.push_back(cards);
    parts.push_back(sentence(labAccount->accessibleName()));
    std::string spoken;
    for (const std::string& part : parts) {
        if (part.empty())
            continue;
        if (!spoken.empty())
            spoken += ' ';
        spoken += part;
    }
    return spoken;
}

// Telling assistive technology of a changed name or description is the controls' own business:
// setting the same text again tells it nothing.
void TForm1::updateSpokenTable()
{
    const std::string cards = tableDescription();
    setAccessibleName(cards);
    setAccessibleDescription(spokenTable(std::string()));
    const std::string whole = spokenTable(cards);
    for (TButton* button : {cmdAnteUp, cmdDouble, cmdStand})
        button->setAccessibleDescription(whole);
}
