#pragma once

#include <QIcon>
#include <QImage>

class QPainter;

// The application's icon: the ace of hearts lying over the two of hearts, drawn at any size. The
// picture files of the icon theme, bitmaps and the scalable one alike, are painted by the same
// code as the image, onto a square of size × size from the painter's origin.
void paintAppIcon(QPainter& painter, int size);
QImage appIconImage(int size);

// The window's icon, at the sizes title bars and task bars show. Menus and launchers take the larger
// ones from the installed icon theme, so start-up does not draw them.
QIcon appIcon();
