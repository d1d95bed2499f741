#pragma once

#include "CardNames.h"

#include <QRectF>
#include <QSizeF>

class QPainter;

// Draws one of the library's pictures over the rectangle (0, 0, size) of a painter, in logical
// units: every measure follows from the card's size, and the painter's device decides the
// resolution. Each picture covers its whole rectangle; outside the rounded corners it shows the
// table's black, so a picture drawn over another replaces it completely.
class CardPainter
{
public:
    CardPainter(QPainter& painter, const QSizeF& size);

    void paintFace(int card);
    void paintBack();
    void paintSymbol();

private:
    void paintBlankFace();
    void paintIndex(int rank, CardSuit suit);
    void paintPips(int rank, CardSuit suit);
    void paintAce(CardSuit suit);
    void fillSuit(CardSuit suit, const QRectF& box, bool upsideDown);
    QRectF cardOutline(qreal inset) const;

    QPainter& painter_;
    QSizeF size_;
    qreal cornerRadius_;
};
