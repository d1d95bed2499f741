#pragma once

#include "CardNames.h"

#include <QPainterPath>
#include <QRectF>

// The four suit marks as vector outlines, so they look the same at every size and on every
// system, whatever fonts are installed. The mark fills the box; a diamond is narrower than the box.
QPainterPath suitPath(CardSuit suit, const QRectF& box);
