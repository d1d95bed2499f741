#pragma once

#include <QIcon>
#include <QImage>

// The application's icon: the ace of hearts lying over the two of hearts, drawn at any size.
QImage appIconImage(int size);

// The icon at the sizes desktops ask for.
QIcon appIcon();
