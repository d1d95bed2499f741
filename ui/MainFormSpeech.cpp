// The focus and what a screen reader hears of the table. A focus move says the focused object's
// name: the buttons say what they do, and the table, which holds the focus only while cards are
// dealt or an outcome flashes, has no name, for it would be read half dealt. The news of each step
// is announced through the message line once it shows.
#include "MainForm.h"

#include "CardFaces.h"
#include "MenuBarKeyboard.h"
#include "MessageLine.h"
#include "TableArea.h"

#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>

namespace {
// The message line's text as a voice should say it: at a screen reader's usual punctuation level
// "1:1" is read "1 colon 1", "..." "dot dot dot", "-" "dash" and ">" "greater".
QString inWords(QString text)
{
    static const QRegularExpression odds(QStringLiteral("(\\d+):(\\d+)"));
    text.replace(odds, QStringLiteral("\\1 to \\2"));
    text.remove(QStringLiteral("..."));
    text.replace(QStringLiteral(" - "), QStringLiteral(", "));
    text.replace(QLatin1Char('>'), QStringLiteral(", "));
    return text.trimmed();
}

// "king"; "seven and queen"; "seven, six and seven".
QString listed(const QStringList& items)
{
    if (items.size() < 2)
        return items.value(0);
    return items.first(items.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") + items.last();
}

// Clauses said as one sentence, with commas: a full stop would pause longer, and every pause costs
// time that the next key press may cut off.
QString oneSentence(QStringList clauses, const QString& pause)
{
    clauses.removeAll(QString());
    for (int i = 0; i < clauses.size(); ++i)
        clauses[i][0] = i == 0 ? clauses[i][0].toUpper() : clauses[i][0].toLower();
    return clauses.join(pause);
}
} // namespace

// The menu bar keeps the keyboard while the player moves in it: the focus follows the table once
// the menu bar has let go, to where the table is then.
void TForm1::placeFocus()
{
    menuKeyboard_->whenFree([this] {
        if (!cmdAnteUp->isHidden())
            cmdAnteUp->setFocus();
        else if (!cmdDouble->isHidden())
            cmdDouble->setFocus();
        else
            table_->setFocus();
    });
}

void TForm1::announceNews()
{
    QStringList turned;
    bool middleTurned = false;
    for (Slot slot : Slots) {
        const int shows = slotShows_[slot];
        if (shows == SlotShowsSymbol || shows == SlotShowsBack || shows == toldShows_[slot])
            continue;
        // Only ranks decide a hand; the suits would take a second a key press may not leave.
        turned << cards_.CardName(shows).section(QStringLiteral(" of "), 0, 0);
        toldShows_[slot] = shows;
        middleTurned = middleTurned || slot == MiddleSlot;
    }
    QStringList clauses{listed(turned), inWords(labMessage->text())};
    // Bet or Stand has settled the hand; a pair only returns the ante or pays a triple.
    if (middleTurned && Spread != PairSpread)
        clauses << labAccount->accessibleName();
    // The odds follow the outer cards without a pause: then they and "Bet push button" are heard
    // whole before a key pressed five seconds after the ante, "Six and seven consecutive pays 4 to 1"
    // too.
    const bool dealt = !turned.isEmpty() && !middleTurned;
    const QString words = oneSentence(clauses, dealt ? QStringLiteral(" ") : QStringLiteral(", "));
    if (!words.isEmpty())
        labMessage->announce(words);
}

void TForm1::forgetToldSlot(Slot slot)
{
    if (slotShows_[slot] == SlotShowsSymbol || slotShows_[slot] == SlotShowsBack)
        toldShows_[slot] = slotShows_[slot];
}

void TForm1::updateSpokenMessage()
{
    labMessage->setAccessibleName(inWords(labMessage->text()));
}
