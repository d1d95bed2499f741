// The focus and what a screen reader hears of the table.
#include "MainForm.h"

#include "MenuBarKeyboard.h"
#include "TableArea.h"

#include <QLabel>
#include <QPushButton>

namespace {
// The message line's texts end in "...", "!" or nothing; spoken one after another they need a stop.
QString sentence(const QString& text)
{
    if (text.isEmpty() || text.endsWith(QLatin1Char('.')) || text.endsWith(QLatin1Char('!')))
        return text;
    return text + QLatin1Char('.');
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

// Outcomes still worth telling, the message line, the cards (unless empty), and the account.
QString TForm1::spokenTable(const QString& cards) const
{
    QStringList parts;
    for (const QString& outcome : handOutcome_) {
        if (outcome != labMessage->text())
            parts << sentence(outcome);
    }
    parts << sentence(labMessage->text());
    parts << cards;
    parts << sentence(labAccount->accessibleName());
    parts.removeAll(QString());
    return parts.join(QLatin1Char(' '));
}

// Setting a name or description that changed tells assistive technology of the change.
void TForm1::updateSpokenTable()
{
    const QString cards = tableDescription();
    if (table_->accessibleName() != cards)
        table_->setAccessibleName(cards);
    const QString withoutCards = spokenTable(QString());
    if (table_->accessibleDescription() != withoutCards)
        table_->setAccessibleDescription(withoutCards);
    const QString whole = spokenTable(cards);
    for (QPushButton* button : {cmdAnteUp, cmdDouble, cmdStand}) {
        if (button->accessibleDescription() != whole)
            button->setAccessibleDescription(whole);
    }
}
