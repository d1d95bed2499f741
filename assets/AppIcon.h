#pragma once

#include <QIcon>
#include <QImage>

// The application's icon: the ace of hearts lying over the two of hearts, drawn at any size.
QImage appIconImage(int size);

// The window's icon, at the sizes title bars and task bars show. Menus and launchers take the larger
// ones from the installed icon theme, so start-up does not draw them.
QIcon appIcon();
