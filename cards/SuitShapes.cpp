#include "SuitShapes.h"

#include <QTransform>

// Every outline is built in a unit square and traced clockwise on screen, like addEllipse, so
// the overlapping parts of a club or a spade add up under the winding rule instead of cancelling.
namespace {

QPainterPath unitHeart()
{
    QPainterPath path;
    path.moveTo(0.5, 1.0);
    path.cubicTo(0.36, 0.80, 0.0, 0.60, 0.0, 0.29);
    path.cubicTo(0.0, 0.10, 0.13, 0.0, 0.27, 0.0);
    path.cubicTo(0.39, 0.0, 0.47, 0.07, 0.5, 0.19);
    path.cubicTo(0.53, 0.07, 0.61, 0.0, 0.73, 0.0);
    path.cubicTo(0.87, 0.0, 1.0, 0.10, 1.0, 0.29);
    path.cubicTo(1.0, 0.60, 0.64, 0.80, 0.5, 1.0);
    path.closeSubpath();
    return path;
}

QPainterPath unitDiamond()
{
    // Slightly hollow sides, as printed diamonds have.
    QPainterPath path;
    path.moveTo(0.5, 0.0);
    path.quadTo(0.64, 0.27, 0.88, 0.5);
    path.quadTo(0.64, 0.73, 0.5, 1.0);
    path.quadTo(0.36, 0.73, 0.12, 0.5);
    path.quadTo(0.36, 0.27, 0.5, 0.0);
    path.closeSubpath();
    return path;
}

// A flared foot shared by the club and the spade, from the centre of the mark to its base.
void addStem(QPainterPath& path, qreal top)
{
    path.moveTo(0.5, top);
    path.quadTo(0.53, 0.86, 0.72, 1.0);
    path.lineTo(0.28, 1.0);
    path.quadTo(0.47, 0.86, 0.5, top);
    path.closeSubpath();
}

QPainterPath unitSpade()
{
    // The heart upside down, shortened to leave room for the foot; mirroring reverses the
    // direction of the trace, so it is reversed back.
    QTransform flip;
    flip.translate(0.0, 0.80);
    flip.scale(1.0, -0.80);
    QPainterPath path = flip.map(unitHeart()).toReversed();
    addStem(path, 0.55);
    path.setFillRule(Qt::WindingFill);
    return path;
}

QPainterPath unitClub()
{
    constexpr qreal Radius = 0.23;
    QPainterPath path;
    path.addEllipse(QPointF(0.5, 0.25), Radius, Radius);
    path.addEllipse(QPointF(0.25, 0.57), Radius, Radius);
    path.addEllipse(QPointF(0.75, 0.57), Radius, Radius);
    path.addEllipse(QPointF(0.5, 0.5), 0.12, 0.12);
    addStem(path, 0.5);
    path.setFillRule(Qt::WindingFill);
    return path;
}

const QPainterPath& unitPath(CardSuit suit)
{
    static const QPainterPath paths[4] = {unitClub(), unitDiamond(), unitHeart(), unitSpade()};
    return paths[static_cast<int>(suit)];
}

} // namespace

QPainterPath suitPath(CardSuit suit, const QRectF& box)
{
    QTransform toBox;
    toBox.translate(box.left(), box.top());
    toBox.scale(box.width(), box.height());
    QPainterPath path = toBox.map(unitPath(suit));
    path.setFillRule(Qt::WindingFill);
    return path;
}
