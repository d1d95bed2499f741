/*
 * Converts field by field between neutral and Qt values, in both directions for geometry but only
 * towards Qt for colours.
 */
#pragma once

#include "ControlDesign.h"
#include "Geometry.h"

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>

// The neutral geometry and colours, and Qt's.

inline QPoint toQt(Point p)
{
    return {p.x, p.y};
}

inline QSize toQt(Size s)
{
    return {s.width, s.height};
}

inline QRect toQt(Rect r)
{
    return {r.left, r.top, r.width, r.height};
}

// The colour comes out opaque, as QColor's alpha defaults to 255.
inline QColor toQt(Rgb c)
{
    return {c.red, c.green, c.blue};
}

inline Point fromQt(QPoint p)
{
    return {p.x(), p.y()};
}

inline Size fromQt(QSize s)
{
    return {s.width(), s.height()};
}

inline Rect fromQt(const QRect& r)
{
    return {r.x(), r.y(), r.width(), r.height()};
}
