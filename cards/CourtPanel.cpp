/*
 * Paints a court card's panel by drawing one half-length figure twice, the second time with the
 * painter turned half round about the panel's centre. The figure's shapes are written in unit
 * coordinates and mapped through toHalf_, which is swapped for an enlarged version while the hair,
 * head and headwear are drawn and then put back. Later shapes cover earlier ones, so the order of
 * the calls is part of the picture. The background goes first, the frame and middle line last.
 */
#include "CourtPanel.h"

#include "CardColours.h"
#include "SuitShapes.h"

#include <QPainter>
#include <QPainterPath>
#include <QTransform>

namespace {

constexpr int Jack = 11;
constexpr int Queen = 12;
constexpr qreal NeckY = 0.66;
constexpr qreal HeadScale = 1.1;

// One half of the panel is drawn in a unit square: x across the panel, y from the panel's top
// edge (0) to its middle line (1).
class HalfFigure
{
public:
    HalfFigure(QPainter& painter, const QRectF& half, CardSuit suit)
        : painter_(painter), suit_(suit), line_(half.width() * 0.025)
    {
        // Qt applies the later call to a point first: a unit point is scaled to the half's size,
        // then moved to its corner.
        toHalf_.translate(half.left(), half.top());
        toHalf_.scale(half.width(), half.height());
    }

    void paint(int rank)
    {
        // What the figure holds comes before the robe, which then hides the lower end of its rod.
        // Any rank other than jack and queen is drawn as a king.
        if (rank == Jack)
            paintHalberd();
        else if (rank == Queen)
            paintFlower();
        else
            paintSceptre();
        paintRobe();
        // The head and what it wears are drawn a little larger, grown from the neck.
        const QTransform body = toHalf_;
        // Read from left to right: the neck moves to the origin, the figure grows, the neck moves
        // back, and the body's mapping follows. The neck therefore stays on the robe, while the
        // crown's tip at y 0.1 rises to 0.66 - 0.56 * 1.1 = 0.044, still inside the half.
        toHalf_ = QTransform::fromTranslate(-0.5, -NeckY) * QTransform::fromScale(HeadScale, HeadScale)
            * QTransform::fromTranslate(0.5, NeckY) * body;
        // Hair lies behind the face, so it is painted before the head; the headwear goes on top of
        // both.
        paintHair(rank);
        paintHead();
        if (rank == Jack)
            paintCap();
        else if (rank == Queen)
            paintTiara();
        else
            paintCrown();
        // The pip belongs to the card and not to the head, so the enlargement must end before it
        // is drawn.
        toHalf_ = body;
        paintPip();
    }

private:
    // Red suits dress in red, black suits in blue, so the figure keeps the card's colour without
    // a heavy black block in the middle.
    QColor robeColour() const { return isRedSuit(suit_) ? CardColours::Red : CardColours::RoyalBlue; }
    QColor trimColour() const { return isRedSuit(suit_) ? CardColours::RoyalBlue : CardColours::Red; }

    QPointF at(qreal x, qreal y) const { return toHalf_.map(QPointF(x, y)); }
    // Turns a fraction of the half's width into painter units. Reading m11 alone is enough because
    // toHalf_ only scales and moves; it includes the head's enlargement while that is in force.
    qreal across(qreal x) const { return toHalf_.m11() * x; }

    void fill(const QPainterPath& unitPath, const QColor& colour, const QColor& outline)
    {
        // The path is mapped before it is drawn, so the pen keeps an even width in painter units,
        // neither stretched with the unit square nor grown with the head.
        painter_.setPen(QPen(outline, line_));
        painter_.setBrush(colour);
        painter_.drawPath(toHalf_.map(unitPath));
    }

    void dot(qreal x, qreal y, qreal radius, const QColor& colour)
    {
        painter_.setPen(Qt::NoPen);
        painter_.setBrush(colour);
        // Both radii come from the width, so a dot stays round even where the half is not square.
        painter_.drawEllipse(at(x, y), across(radius), across(radius));
    }

    void rod(qreal x, qreal top, const QColor& colour)
    {
        painter_.setPen(QPen(colour, line_ * 2.4, Qt::SolidLine, Qt::RoundCap));
        // Runs down to the middle line, where the other half's rod meets the edge from below.
        painter_.drawLine(at(x, top), at(x, 1.0));
    }

    void paintSceptre()
    {
        rod(0.2, 0.32, CardColours::GoldShade);
        // The larger, darker disc goes first and shows as a rim 0.02 wide around the gold one.
        dot(0.2, 0.3, 0.075, CardColours::GoldShade);
        dot(0.2, 0.3, 0.055, CardColours::Gold);
    }

    void paintFlower()
    {
        rod(0.2, 0.45, CardColours::Leaf);
        for (int petal = 0; petal < 5; ++petal) {
            // Petals sit 72 degrees apart, starting straight above the centre: petal 1 is offset
            // by about (0.057, -0.019). The offsets are in unit coordinates, so the ring stretches
            // with the half while each petal stays round.
            const QPointF offset = QTransform().rotate(petal * 72).map(QPointF(0.0, -0.06));
            dot(0.2 + offset.x(), 0.42 + offset.y(), 0.045, CardColours::Red);
        }
        // Drawn last, over the petals' inner edges.
        dot(0.2, 0.42, 0.035, CardColours::Gold);
    }

    void paintHalberd()
    {
        rod(0.2, 0.44, CardColours::Wood);
        QPainterPath blade;
        blade.moveTo(0.2, 0.28);
        blade.lineTo(0.26, 0.42);
        blade.quadTo(0.34, 0.48, 0.32, 0.58);
        blade.lineTo(0.2, 0.52);
        blade.lineTo(0.14, 0.44);
        blade.closeSubpath();
        fill(blade, CardColours::Steel, CardColours::Black);
    }

    void paintRobe()
    {
        QPainterPath robe;
        robe.moveTo(0.1, 1.0);
        robe.cubicTo(0.1, 0.76, 0.26, 0.66, 0.5, 0.66);
        robe.cubicTo(0.74, 0.66, 0.9, 0.76, 0.9, 1.0);
        robe.closeSubpath();
        fill(robe, robeColour(), CardColours::Black);

        QPainterPath collar;
        collar.moveTo(0.34, 0.69);
        collar.lineTo(0.5, 0.86);
        collar.lineTo(0.66, 0.69);
        collar.lineTo(0.58, 0.67);
        collar.lineTo(0.5, 0.76);
        collar.lineTo(0.42, 0.67);
        collar.closeSubpath();
        fill(collar, CardColours::Gold, CardColours::GoldShade);
        for (qreal y : {0.9, 0.97})
            dot(0.5, y, 0.025, CardColours::Gold);
    }

    void paintHair(int rank)
    {
        QPainterPath hair;
        // A king gets no hair here; his beard is drawn together with the crown.
        if (rank == Queen) {
            // Long hair falling to the shoulders on both sides.
            hair.moveTo(0.32, 0.72);
            hair.cubicTo(0.26, 0.5, 0.3, 0.28, 0.5, 0.28);
            hair.cubicTo(0.7, 0.28, 0.74, 0.5, 0.68, 0.72);
            hair.closeSubpath();
            fill(hair, CardColours::Hair, CardColours::Black);
        } else if (rank == Jack) {
            hair.addEllipse(QPointF(0.5, 0.47), 0.18, 0.17);
            fill(hair, CardColours::Hair, CardColours::Black);
        }
    }

    void paintHead()
    {
        QPainterPath head;
        head.addEllipse(QPointF(0.5, 0.48), 0.14, 0.16);
        fill(head, CardColours::Skin, CardColours::Black);
        dot(0.45, 0.46, 0.018, CardColours::Black);
        dot(0.55, 0.46, 0.018, CardColours::Black);
    }

    void paintCrown()
    {
        // The king's beard goes with his crown.
        QPainterPath beard;
        // The beard starts at y 0.5, below the eyes at 0.46, and reaches 0.78, past the chin at
        // 0.64, so it must be painted after the head and the robe.
        beard.moveTo(0.36, 0.5);
        beard.quadTo(0.4, 0.76, 0.5, 0.78);
        beard.quadTo(0.6, 0.76, 0.64, 0.5);
        beard.quadTo(0.5, 0.6, 0.36, 0.5);
        beard.closeSubpath();
        fill(beard, CardColours::Beard, CardColours::Black);

        QPainterPath crown;
        crown.moveTo(0.33, 0.36);
        crown.lineTo(0.31, 0.14);
        crown.lineTo(0.41, 0.24);
        crown.lineTo(0.5, 0.1);
        crown.lineTo(0.59, 0.24);
        crown.lineTo(0.69, 0.14);
        crown.lineTo(0.67, 0.36);
        crown.closeSubpath();
        fill(crown, CardColours::Gold, CardColours::GoldShade);
        dot(0.5, 0.29, 0.03, CardColours::Red);
    }

    void paintTiara()
    {
        QPainterPath tiara;
        tiara.moveTo(0.35, 0.34);
        tiara.cubicTo(0.38, 0.18, 0.62, 0.18, 0.65, 0.34);
        tiara.quadTo(0.5, 0.3, 0.35, 0.34);
        tiara.closeSubpath();
        fill(tiara, CardColours::Gold, CardColours::GoldShade);
        dot(0.5, 0.2, 0.035, CardColours::RoyalBlue);
    }

    void paintCap()
    {
        // The feather comes before the cap, which covers its root at (0.42, 0.28).
        QPainterPath feather;
        feather.moveTo(0.42, 0.28);
        feather.quadTo(0.32, 0.06, 0.16, 0.08);
        feather.quadTo(0.24, 0.24, 0.42, 0.28);
        feather.closeSubpath();
        fill(feather, CardColours::Gold, CardColours::GoldShade);

        QPainterPath cap;
        cap.moveTo(0.3, 0.36);
        cap.quadTo(0.3, 0.18, 0.52, 0.2);
        cap.quadTo(0.72, 0.22, 0.7, 0.36);
        cap.closeSubpath();
        fill(cap, trimColour(), CardColours::Black);
        painter_.setPen(QPen(CardColours::Gold, line_ * 1.6));
        painter_.drawLine(at(0.31, 0.34), at(0.69, 0.34));
    }

    void paintPip()
    {
        const QRectF box = toHalf_.mapRect(QRectF(0.74, 0.04, 0.2, 0.2));
        // The unit box takes on the half's proportions, so the suit is fitted into a centred
        // square of the shorter side: a box of 8 by 10 gives a square of 8, set 1 in from top and
        // bottom.
        const qreal side = std::min(box.width(), box.height());
        painter_.fillPath(suitPath(suit_, QRectF(box.center().x() - side / 2, box.center().y() - side / 2, side, side)),
                          CardColours::ink(suit_));
    }

    QPainter& painter_;
    CardSuit suit_;
    qreal line_;
    QTransform toHalf_;
};

} // namespace

void paintCourtPanel(QPainter& painter, const QRectF& panel, int rank, CardSuit suit)
{
    // The outer save gives the caller's pen and brush back at the end; the inner ones keep each
    // half's clip and rotation from reaching what follows.
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(CardColours::CourtPanel);
    painter.drawRect(panel);

    const QRectF upperHalf(panel.left(), panel.top(), panel.width(), panel.height() / 2);
    painter.save();
    // Keeps the figure and its outlines from running over the middle line into the other half.
    painter.setClipRect(upperHalf);
    HalfFigure(painter, upperHalf, suit).paint(rank);
    painter.restore();

    painter.save();
    // Turns about the panel's centre: on a panel 40 by 100 at the origin, (10, 0) lands on (30,
    // 100). The clip is set after the turn, so the same upperHalf rectangle now limits drawing to
    // the lower half.
    painter.translate(panel.center());
    painter.rotate(180);
    painter.translate(-panel.center());
    painter.setClipRect(upperHalf);
    HalfFigure(painter, upperHalf, suit).paint(rank);
    painter.restore();

    const qreal line = panel.width() * 0.025;
    // Drawn after both clips are gone, so the frame covers the figures' cut edges. The stroke is
    // centred on the panel's edge, and half its width falls outside.
    painter.setPen(QPen(CardColours::ink(suit), line));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(panel);
    painter.drawLine(QPointF(panel.left(), panel.center().y()), QPointF(panel.right(), panel.center().y()));
    painter.restore();
}
