#include "CardPictureCache.h"

#include "CardColours.h"
#include "CardFacesExports.h"
#include "CardPainter.h"

#include <QGuiApplication>
#include <QPainter>

namespace {

// The pictures' letters need Qt's fonts, and those an application object. A program that loaded
// the library without making one (the table's tests, which know no toolkit) gets one of the
// library's own, which shows nothing and ends when the program ends, as a program's own would.
class OwnApplication
{
public:
    OwnApplication() : application_(new QGuiApplication(argc_, argv_)) {}
    ~OwnApplication() { delete application_; }
    OwnApplication(const OwnApplication&) = delete;
    OwnApplication& operator=(const OwnApplication&) = delete;

private:
    static inline int argc_ = 3;
    static inline char name_[] = "CardFaces";
    static inline char platformOption_[] = "-platform";
    static inline char offscreen_[] = "offscreen";
    static inline char* argv_[] = {name_, platformOption_, offscreen_, nullptr};
    QGuiApplication* application_;
};

void ensureApplication()
{
    if (QCoreApplication::instance())
        return;
    // Made once; ended at the program's end, before what Qt set up while making it.
    static OwnApplication application;
}

template <typename Paint>
QImage render(qreal devicePixelRatio, Paint paint)
{
    ensureApplication();
    QImage picture(pictureWidthAt(devicePixelRatio), pictureHeightAt(devicePixelRatio), QImage::Format_RGB32);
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
