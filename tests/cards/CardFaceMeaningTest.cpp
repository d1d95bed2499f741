// The faces read for what they mean, as a player reads them: how many pips, which colour, which
// letter in the corner. A reference picture only says that a face looks as it did; these say
// that it is right, so a wrong picture cannot be accepted as a new reference by accident.
#include "CardFaces.h"
#include "TestCardWindow.h"

#include <QFont>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

enum class Ink { None, Red, Black };

const char* inkName(Ink ink)
{
    return ink == Ink::Red ? "red" : ink == Ink::Black ? "black" : "no ink";
}

// A pixel at least half covered by the card's red or black print; paper, the grey edge and the
// smoothing around a mark are not ink.
Ink inkAt(QRgb pixel)
{
    const int r = qRed(pixel), g = qGreen(pixel), b = qBlue(pixel);
    if (r > 150 && g < 140 && b < 140 && r - g > 60)
        return Ink::Red;
    if (std::max({r, g, b}) < 140 && std::max({r, g, b}) - std::min({r, g, b}) < 30)
        return Ink::Black;
    return Ink::None;
}

struct Region
{
    QRect box;
    Ink ink = Ink::None;
    std::vector<QPoint> pixels;
};

// Connected areas of ink, neighbours across corners included. Areas that reach the picture's
// border are the card's edge and the table around its rounded corners, not print.
std::vector<Region> inkRegions(const QImage& picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    const int w = image.width(), h = image.height();
    std::vector<Ink> inks(static_cast<size_t>(w * h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            inks[static_cast<size_t>(y * w + x)] = inkAt(image.pixel(x, y));

    std::vector<bool> seen(inks.size(), false);
    std::vector<Region> regions;
    for (int start = 0; start < w * h; ++start) {
        if (seen[static_cast<size_t>(start)] || inks[static_cast<size_t>(start)] == Ink::None)
            continue;
        Region region;
        int red = 0;
        bool touchesBorder = false;
        std::vector<int> open{start};
        seen[static_cast<size_t>(start)] = true;
        while (!open.empty()) {
            const int at = open.back();
            open.pop_back();
            const QPoint p(at % w, at / w);
            region.pixels.push_back(p);
            region.box |= QRect(p, QSize(1, 1));
            red += inks[static_cast<size_t>(at)] == Ink::Red;
            touchesBorder |= p.x() == 0 || p.y() == 0 || p.x() == w - 1 || p.y() == h - 1;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = p.x() + dx, ny = p.y() + dy;
                    if (nx < 0 || ny < 0 || nx >= w || ny >= h)
                        continue;
                    const auto next = static_cast<size_t>(ny * w + nx);
                    if (!seen[next] && inks[next] != Ink::None) {
                        seen[next] = true;
                        open.push_back(static_cast<int>(next));
                    }
                }
        }
        region.ink = 2 * red > static_cast<int>(region.pixels.size()) ? Ink::Red : Ink::Black;
        if (!touchesBorder)
            regions.push_back(std::move(region));
    }
    return regions;
}

// The corner where the index stands: left of the pip columns, above the middle of the card.
QRect indexCorner(const QSize& picture)
{
    return QRect(0, 0, picture.width() / 4, picture.height() * 3 / 10);
}

QImage turnedHalfRound(const QImage& picture)
{
    return picture.transformed(QTransform().rotate(180));
}

// What a face shows, read from its pixels.
struct FaceReading
{
    // Marks in the body of the card, outside both index corners.
    std::vector<Region> body;
    // The rank in the top-left corner (two areas for a 10), and all the index's areas.
    std::vector<Region> rank;
    std::vector<Region> index;
};

FaceReading readFace(const QImage& picture)
{
    const QRect corner = indexCorner(picture.size());
    FaceReading reading;
    for (Region& region : inkRegions(picture)) {
        const QRect turnedBox(picture.width() - 1 - region.box.right(), picture.height() - 1 - region.box.bottom(),
                              region.box.width(), region.box.height());
        if (corner.contains(region.box))
            reading.index.push_back(std::move(region));
        else if (!corner.contains(turnedBox))
            reading.body.push_back(std::move(region));
    }
    // The rank stands at the top of the index, the suit mark below it.
    if (!reading.index.empty()) {
        const auto top = std::min_element(reading.index.begin(), reading.index.end(), [](const Region& a, const Region& b) {
            return a.box.top() < b.box.top();
        });
        const QRect rankRow = top->box;
        for (const Region& region : reading.index)
            if (region.box.top() <= rankRow.bottom() && region.box.bottom() >= rankRow.top())
                reading.rank.push_back(region);
    }
    return reading;
}

// A shape scaled to a small fixed size, so that marks of different sizes can be compared.
constexpr QSize ShapeSize(20, 28);

QImage normalisedShape(const QImage& mask)
{
    return mask.scaled(ShapeSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The rank's areas, black on white, cropped to where they lie.
QImage rankShape(const std::vector<Region>& rank)
{
    QRect box;
    for (const Region& region : rank)
        box |= region.box;
    QImage mask(box.size(), QImage::Format_Grayscale8);
    mask.fill(255);
    for (const Region& region : rank)
        for (const QPoint& p : region.pixels)
            mask.setPixel(p - box.topLeft(), 0);
    return normalisedShape(mask);
}

// The letter as the index font prints it, large and then cropped to its ink like a card's index.
QImage letterShape(const QString& letter)
{
    QImage canvas(300, 300, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    {
        QPainter painter(&canvas);
        QFont font(QStringLiteral("Liberation Sans"));
        font.setBold(true);
        font.setPixelSize(200);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(canvas.rect(), Qt::AlignCenter, letter);
    }
    std::vector<Region> regions = inkRegions(canvas);
    return rankShape(regions);
}

// 0 for the same shape, 1 for opposite ones.
double shapeDistance(const QImage& a, const QImage& b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            sum += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y)));
    return sum / (a.width() * a.height() * 255.0);
}

const char* const SuitNames[] = {"clubs", "diamonds", "hearts", "spades"};
// What a card's corner says for ranks 1 to 13.
const QString RankIndices[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};

class CardFaceMeaningTest : public ::testing::TestWithParam<qreal>
{
protected:
    void SetUp() override
    {
        TestCardWindow window;
        ASSERT_TRUE(cards.InitializeDeck(&window));
    }

    QImage face(int card)
    {
        TestCardWindow window(GetParam());
        cards.DrawCard(&window, card, 0, 0);
        return window.pixelsOf(QRect(0, 0, CardWidth, CardHeight));
    }

    // Each face the right way up and turned half round: the card reads the same from both ends.
    std::vector<std::pair<QString, QImage>> bothWaysUp(int card)
    {
        const QString name = QString::fromStdString(cards.CardName(card));
        const QImage picture = face(card);
        return {{name, picture}, {name + QStringLiteral(" turned"), turnedHalfRound(picture)}};
    }

    static int cardOf(int rank, int suit) { return suit * 13 + rank; }
    static Ink suitInk(int suit) { return suit == 1 || suit == 2 ? Ink::Red : Ink::Black; }

    CardFaces cards;
};

TEST_P(CardFaceMeaningTest, numberCardsCarryAsManyPipsAsTheirRankInTheirSuitsColour)
{
    for (int suit = 0; suit < 4; ++suit)
        for (int rank = 2; rank <= 10; ++rank) {
            const FaceReading reading = readFace(face(cardOf(rank, suit)));
            int pips = 0;
            for (const Region& mark : reading.body) {
                EXPECT_EQ(mark.ink, suitInk(suit)) << rank << " of " << SuitNames[suit] << ": a "
                                                   << inkName(mark.ink) << " mark";
                pips += mark.ink == suitInk(suit);
            }
            EXPECT_EQ(pips, rank) << "pips on the " << rank << " of " << SuitNames[suit];
        }
}

TEST_P(CardFaceMeaningTest, anAceHasOneLargePip)
{
    for (int suit = 0; suit < 4; ++suit) {
        const FaceReading ace = readFace(face(cardOf(1, suit)));
        const FaceReading two = readFace(face(cardOf(2, suit)));
        ASSERT_EQ(ace.body.size(), 1u) << "ace of " << SuitNames[suit];
        ASSERT_FALSE(two.body.empty());
        EXPECT_EQ(ace.body.front().ink, suitInk(suit)) << "ace of " << SuitNames[suit];
        EXPECT_GE(ace.body.front().box.width(), 2 * two.body.front().box.width())
            << "the ace's pip against the two's, " << SuitNames[suit];
    }
}

TEST_P(CardFaceMeaningTest, everyIndexShowsItsOwnRankAboveOneSuitMarkInTheSuitsColour)
{
    std::vector<QImage> rankShapes;
    for (const QString& rank : RankIndices)
        rankShapes.push_back(letterShape(rank));

    for (int card = 1; card <= 52; ++card) {
        const int rank = (card - 1) % 13 + 1;
        for (const auto& [name, picture] : bothWaysUp(card)) {
            const FaceReading reading = readFace(picture);
            ASSERT_FALSE(reading.rank.empty()) << name.toStdString();
            EXPECT_EQ(reading.index.size(), reading.rank.size() + 1) << name.toStdString() << ": one suit mark below the rank";
            for (const Region& mark : reading.index)
                EXPECT_EQ(mark.ink, suitInk((card - 1) / 13)) << name.toStdString() << ": a " << inkName(mark.ink) << " index";

            const QImage shape = rankShape(reading.rank);
            std::vector<double> distances;
            for (const QImage& candidate : rankShapes)
                distances.push_back(shapeDistance(shape, candidate));
            const auto closest = std::min_element(distances.begin(), distances.end()) - distances.begin();
            EXPECT_EQ(RankIndices[closest], RankIndices[rank - 1])
                << name.toStdString() << ": its index looks most like " << RankIndices[closest].toStdString();
        }
    }
}

TEST_P(CardFaceMeaningTest, theJackQueenAndKingOfASuitShowThreeDifferentLetters)
{
    for (int suit = 0; suit < 4; ++suit) {
        std::vector<QImage> courts;
        for (int rank : {11, 12, 13})
            courts.push_back(rankShape(readFace(face(cardOf(rank, suit))).rank));
        for (size_t i = 0; i < courts.size(); ++i)
            for (size_t j = i + 1; j < courts.size(); ++j)
                EXPECT_GT(shapeDistance(courts[i], courts[j]), 0.1)
                    << RankIndices[10 + i].toStdString() << " and " << RankIndices[10 + j].toStdString() << " of "
                    << SuitNames[suit];
    }
}

INSTANTIATE_TEST_SUITE_P(PixelRatios, CardFaceMeaningTest, ::testing::Values(1.0, 2.0),
                         [](const auto& info) { return "ratio" + std::to_string(int(info.param)); });

} // namespace
