#pragma once

#include "CardNames.h"

#include <QImage>

#include <array>
#include <map>

// Every picture is rendered the first time it is wanted at a device pixel ratio, at that ratio's
// full resolution, and kept: from then on drawing it is only a copy.
class CardPictureCache
{
public:
    // card must be a card number, 1..52.
    const QImage& face(int card, qreal devicePixelRatio);
    const QImage& back(qreal devicePixelRatio);
    const QImage& symbol(qreal devicePixelRatio);

private:
    struct Pictures
    {
        std::array<QImage, CardCount> faces;
        QImage back;
        QImage symbol;
    };

    Pictures& picturesAt(qreal devicePixelRatio);

    std::map<qreal, Pictures> byRatio_;
};
