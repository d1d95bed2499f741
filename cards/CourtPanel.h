#pragma once

#include "CardNames.h"

#include <QRectF>

class QPainter;

// The picture of a jack, queen or king: a framed panel with a half-length figure in the suit's
// colour, told apart by what it wears and holds (the king a crown, a beard and a sceptre, the
// queen a tiara and a flower, the jack a feathered cap and a halberd), drawn twice, the lower
// half upside down, as on printed court cards.
void paintCourtPanel(QPainter& painter, const QRectF& panel, int rank, CardSuit suit);
