#pragma once

class QImage;
class QRect;

// What the card library draws on: the table window's off-screen surface. The surface carries the
// screen's device pixel ratio and is addressed in logical (client) pixels; after drawing, the
// library names the logical rectangle it changed so the window can show it.
class CardWindow
{
public:
    virtual QImage& cardSurface() = 0;
    virtual void cardSurfaceChanged(const QRect& logicalRect) = 0;

protected:
    ~CardWindow() = default;
};
