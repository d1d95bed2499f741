/*
 * Draws a card's face, its back or an empty place through the given QPainter, with nearly all
 * measures taken as fractions of the size, so that one set of proportions serves any resolution.
 * Each picture is built from the bottom up: background, outline, then marks over it. A face gets
 * its index twice and then an ace, pips or a court panel according to rank. Pens and brushes stay
 * set from one step to the next, so each step that strokes or fills with them sets its own first.
 */
#include "CardPainter.h"

#include "CardColours.h"
#include "CourtPanel.h"
#include "PipLayout.h"
#include "SuitShapes.h"
#include "TextOutline.h"

#include <QPainter>
#include <QPainterPath>
#include <QTransform>

namespace {

// Proportions of a printed card, as fractions of the card's width (W) or height (H).
constexpr qreal CornerRadiusW = 0.075;
constexpr qreal IndexCentreW = 0.11;
constexpr qreal IndexTopH = 0.045;
constexpr qreal IndexRankH = 0.115;
// Centred on 0.11, the widest rank reaches 0.11 + 0.0875 = 0.1975 of the width, which stays clear
// of the court panel starting at 0.22.
constexpr qreal IndexRankMaxWidthW = 0.175;
constexpr qreal IndexSuitW = 0.11;
constexpr qreal IndexGapH = 0.04;
constexpr qreal PipWidthW = 0.17;
// These four are centres of the outermost pips, not edges. Each pair adds up to 1, which keeps the
// layout symmetric about the card's middle.
constexpr qreal PipLeftW = 0.32;
constexpr qreal PipRightW = 0.68;
constexpr qreal PipTopH = 0.18;
constexpr qreal PipBottomH = 0.82;
constexpr qreal AceWidthW = 0.46;
constexpr qreal CourtMarginW = 0.22;
constexpr qreal CourtMarginH = 0.105;

const QString IndexFont = QStringLiteral("Liberation Sans");

// QTransform applies the last call to a point first: the centre moves to the origin, the half turn
// happens there, and the centre moves back.
QPainterPath turned(const QPainterPath& path, const QPointF& centre)
{
    QTransform turn;
    turn.translate(centre.x(), centre.y());
    turn.rotate(180);
    turn.translate(-centre.x(), -centre.y());
    return turn.map(path);
}

} // namespace

CardPainter::CardPainter(QPainter& painter, const QSizeF& size)
    : painter_(painter), size_(size), cornerRadius_(size.width() * CornerRadiusW)
{
    painter_.setRenderHint(QPainter::Antialiasing);
}

// A positive inset shrinks the outline on all four sides; 0 gives the whole card.
QRectF CardPainter::cardOutline(qreal inset) const
{
    return QRectF(QPointF(0, 0), size_).adjusted(inset, inset, -inset, -inset);
}

void CardPainter::paintBlankFace()
{
    // Fills the full rectangle first, because the rounded outline leaves the corners uncovered.
    painter_.fillRect(cardOutline(0), CardColours::Table);
    // A one-unit edge centred half a unit in stays crisp on whole pixels.
    painter_.setPen(QPen(CardColours::Edge, 1.0));
    painter_.setBrush(CardColours::Paper);
    painter_.drawRoundedRect(cardOutline(0.5), cornerRadius_, cornerRadius_);
}

void CardPainter::fillSuit(CardSuit suit, const QRectF& box, bool upsideDown)
{
    // The mark is turned about the centre of its own box, so it stays in its place on the card.
    QPainterPath mark = suitPath(suit, box);
    if (upsideDown)
        mark = turned(mark, box.center());
    painter_.fillPath(mark, CardColours::ink(suit));
}

// Draws the upper left index only; paintFace turns the painter for the other corner. On a 77 by
// 108 card the rank box runs from 4.86 to 17.28 down, and the suit starts 4.32 below it, at 21.6.
void CardPainter::paintIndex(int rank, CardSuit suit)
{
    const qreal w = size_.width();
    const qreal h = size_.height();
    const qreal centreX = w * IndexCentreW;
    const qreal rankWidth = w * IndexRankMaxWidthW;
    const QRectF rankBox(centreX - rankWidth / 2, h * IndexTopH, rankWidth, h * IndexRankH);
    painter_.fillPath(textOutline(QString::fromLatin1(rankIndex(rank)), rankBox, IndexFont),
                      CardColours::ink(suit));

    const qreal suitSize = w * IndexSuitW;
    const QRectF suitBox(centreX - suitSize / 2, rankBox.bottom() + h * IndexGapH, suitSize, suitSize);
    fillSuit(suit, suitBox, false);
}

void CardPainter::paintPips(int rank, CardSuit suit)
{
    const qreal w = size_.width();
    const qreal h = size_.height();
    const qreal pipSize = w * PipWidthW;
    const qreal left = w * PipLeftW;
    const qreal right = w * PipRightW;
    const qreal top = h * PipTopH;
    const qreal bottom = h * PipBottomH;
    for (const Pip& pip : pipLayout(rank)) {
        // Column 0 puts the centre on the left line, 1 on the right and 0.5 midway between them;
        // rows work the same way from top to bottom.
        const QPointF centre(left + pip.column * (right - left), top + pip.row * (bottom - top));
        const QRectF box(centre.x() - pipSize / 2, centre.y() - pipSize / 2, pipSize, pipSize);
        fillSuit(suit, box, pip.upsideDown);
    }
}

void CardPainter::paintAce(CardSuit suit)
{
    const qreal pipSize = size_.width() * AceWidthW;
    const QPointF centre = cardOutline(0).center();
    fillSuit(suit, QRectF(centre.x() - pipSize / 2, centre.y() - pipSize / 2, pipSize, pipSize), false);
}

// Expects a card number from 1 to 52, as cardSuit means nothing for others. Card 37 has rank 36 %
// 13 + 1 = 11 and suit 36 / 13 = 2, so it is the jack of hearts and gets a court panel.
void CardPainter::paintFace(int card)
{
    const int rank = cardRank(card);
    const CardSuit suit = cardSuit(card);
    paintBlankFace();

    // The index stands in two corners, the lower one upside down, as on printed cards.
    paintIndex(rank, suit);
    painter_.save();
    // Moving to the far corner and then turning by 180 degrees sends a point (x, y) to (width - x,
    // height - y). The restore afterwards keeps the middle of the card upright.
    painter_.translate(size_.width(), size_.height());
    painter_.rotate(180);
    paintIndex(rank, suit);
    painter_.restore();

    if (rank == 1)
        paintAce(suit);
    else if (rank <= 10)
        paintPips(rank, suit);
    else {
        // At 77 by 108 the margins are 16.94 and 11.34, which leaves a panel of 43.12 by 85.32.
        const QRectF panel = cardOutline(0).adjusted(size_.width() * CourtMarginW, size_.height() * CourtMarginH,
                                                     -size_.width() * CourtMarginW, -size_.height() * CourtMarginH);
        paintCourtPanel(painter_, panel, rank, suit);
    }
}

void CardPainter::paintBack()
{
    const qreal w = size_.width();
    paintBlankFace();

    const qreal margin = w * 0.07;
    const QRectF field = cardOutline(margin);
    const qreal fieldRadius = cornerRadius_ * 0.6;
    QPainterPath fieldShape;
    fieldShape.addRoundedRect(field, fieldRadius, fieldRadius);
    painter_.fillPath(fieldShape, CardColours::BackBlue);

    // A diagonal lattice with a small diamond at every crossing.
    painter_.save();
    // The lattice lines run past the field and are cut off here; the restore below lifts the clip
    // again before the medallion and frame.
    painter_.setClipPath(fieldShape);
    const qreal step = w * 0.105;
    painter_.setPen(QPen(CardColours::BackLattice, w * 0.012));
    // Each line runs at 45 degrees and moves sideways by the card's height, so offsets from minus
    // the height to the width are needed to reach every part. Width plus height on both sides
    // covers that range.
    const qreal span = size_.width() + size_.height();
    for (qreal offset = -span; offset < span; offset += step) {
        painter_.drawLine(QPointF(offset, 0), QPointF(offset + size_.height(), size_.height()));
        painter_.drawLine(QPointF(offset + size_.height(), 0), QPointF(offset, size_.height()));
    }
    painter_.restore();

    // A framed medallion in the middle, so the back has a centre like a printed one.
    const QPointF centre = field.center();
    const qreal medallionW = w * 0.36;
    const qreal medallionH = medallionW * 1.3;
    QPainterPath medallion;
    medallion.addEllipse(centre, medallionW / 2, medallionH / 2);
    painter_.setPen(QPen(CardColours::Paper, w * 0.02));
    // An opaque fill, which hides the lattice behind the medallion.
    painter_.setBrush(CardColours::BackBlue);
    painter_.drawPath(medallion);
    const qreal markSize = medallionW * 0.5;
    painter_.fillPath(suitPath(CardSuit::Spades, QRectF(centre.x() - markSize / 2, centre.y() - markSize / 2,
                                                        markSize, markSize)),
                      CardColours::Gold);

    painter_.setPen(QPen(CardColours::Paper, w * 0.012));
    // Without this the frame would be filled with the medallion's blue and cover the lattice and
    // the medallion.
    painter_.setBrush(Qt::NoBrush);
    const qreal frameInset = margin + w * 0.035;
    painter_.drawRoundedRect(cardOutline(frameInset), fieldRadius * 0.7, fieldRadius * 0.7);
}

void CardPainter::paintSymbol()
{
    const qreal w = size_.width();
    painter_.fillRect(cardOutline(0), CardColours::Table);
    painter_.setPen(QPen(CardColours::PlaceOutline, w * 0.02));
    // Leaves the inside of the outline in the table's colour.
    painter_.setBrush(Qt::NoBrush);
    // The inset exceeds half the pen's width, 0.03 against 0.01 of the card's width, so the stroke
    // is not cut off at the picture's edge.
    painter_.drawRoundedRect(cardOutline(w * 0.03), cornerRadius_, cornerRadius_);

    // The four suits, faint, in a square: an empty place for a card.
    const qreal markSize = w * 0.17;
    const qreal gap = markSize * 0.35;
    const QPointF centre = cardOutline(0).center();
    const CardSuit suits[4] = {CardSuit::Spades, CardSuit::Hearts, CardSuit::Diamonds, CardSuit::Clubs};
    // Fills the square row by row: spades and hearts above, diamonds and clubs below. At width 100
    // a mark is 17 and the gap 5.95, so the columns start at 30.025 and 52.975, evenly about the
    // centre at 50.
    for (int i = 0; i < 4; ++i) {
        const qreal x = centre.x() + (i % 2 == 0 ? -gap / 2 - markSize : gap / 2);
        const qreal y = centre.y() + (i / 2 == 0 ? -gap / 2 - markSize : gap / 2);
        painter_.fillPath(suitPath(suits[i], QRectF(x, y, markSize, markSize)), CardColours::PlaceEmblem);
    }
}
