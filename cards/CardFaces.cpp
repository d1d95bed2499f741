#include "CardFaces.h"

#include "LibraryFileCheck.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

CardFaces::CardFaces(QStringList directories) : directories_(std::move(directories)) {}

QString CardFaces::libraryFileName()
{
    return QStringLiteral("libCardFaces.so");
}

QStringList CardFaces::defaultDirectories()
{
    const QString programDir = QCoreApplication::applicationDirPath();
    return {programDir, QDir(programDir).filePath(QStringLiteral("../lib/gapjack"))};
}

bool CardFaces::load()
{
    for (const QString& directory : directories_) {
        const QString path = QDir(directory).filePath(libraryFileName());
        if (!QFileInfo::exists(path))
            continue;
        library_.setFileName(path);
        if (!isWholeSharedObject(path) || !library_.load())
            return false;
        initializeDeck_ = reinterpret_cast<InitializeDeckFn>(library_.resolve("InitializeDeck"));
        drawCard_ = reinterpret_cast<DrawCardFn>(library_.resolve("DrawCard"));
        drawBack_ = reinterpret_cast<DrawBackFn>(library_.resolve("DrawBack"));
        drawSymbol_ = reinterpret_cast<DrawSymbolFn>(library_.resolve("DrawSymbol"));
        getCardValue_ = reinterpret_cast<GetCardValueFn>(library_.resolve("GetCardValue"));
        cardName_ = reinterpret_cast<CardNameFn>(library_.resolve("CardName"));
        return initializeDeck_ && drawCard_ && drawBack_ && drawSymbol_ && getCardValue_ && cardName_;
    }
    return false;
}

bool CardFaces::InitializeDeck(CardWindow* window)
{
    ready_ = load() && initializeDeck_(window);
    return ready_;
}

void CardFaces::DrawCard(CardWindow* window, int card, int x, int y) const
{
    if (ready_)
        drawCard_(window, card, x, y);
}

void CardFaces::DrawBack(CardWindow* window, int design, int x, int y) const
{
    if (ready_)
        drawBack_(window, design, x, y);
}

void CardFaces::DrawSymbol(CardWindow* window, int design, int x, int y) const
{
    if (ready_)
        drawSymbol_(window, design, x, y);
}

int CardFaces::GetCardValue(int card) const
{
    return ready_ ? getCardValue_(card) : 0;
}

QString CardFaces::CardName(int card) const
{
    return ready_ ? QString::fromUtf8(cardName_(card)) : QString();
}
