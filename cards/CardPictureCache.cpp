#include "CardPictureCache.h"

#include "CardColours.h"
#include "CardFacesExports.h"
#include "CardPainter.h"

#include <QPainter>

#include <cmath>

namespace {

template <typename Paint>
QImage render(qreal devicePixelRatio, Paint paint)
{
    QImage picture(static_cast<int>(std::ceil(CardWidth * devicePixelRatio)),
                   static_cast<int>(std::ceil(CardHeight * devicePixelRatio)), QImage::Format_RGB32);
    picture.setDevicePixelRatio(devicePixelRatio);
    // At a fractional ratio the last row and column of pixels lie partly outside the card.
    picture.fill(CardColours::Table);
    QPainter painter(&picture);
    CardPainter cardPainter(painter, QSizeF(CardWidth, CardHeight));
    paint(cardPainter);
    return picture;
}

} // namespace

CardPictureCache::Pictures& CardPictureCache::picturesAt(qreal devicePixelRatio)
{
    return byRatio_[devicePixelRatio];
}

const QImage& CardPictureCache::face(int card, qreal devicePixelRatio)
{
    QImage& picture = picturesAt(devicePixelRatio).faces[card - 1];
    if (picture.isNull())
        picture = render(devicePixelRatio, [card](CardPainter& painter) { painter.paintFace(card); });
    return picture;
}

const QImage& CardPictureCache::back(qreal devicePixelRatio)
{
    QImage& picture = picturesAt(devicePixelRatio).back;
    if (picture.isNull())
        picture = render(devicePixelRatio, [](CardPainter& painter) { painter.paintBack(); });
    return picture;
}

const QImage& CardPictureCache::symbol(qreal devicePixelRatio)
{
    QImage& picture = picturesAt(devicePixelRatio).symbol;
    if (picture.isNull())
        picture = render(devicePixelRatio, [](CardPainter& painter) { painter.paintSymbol(); });
    return picture;
}
