#include "CardFaces.h"

#include "ProgramFolder.h"
#include "SharedLibrary.h"

namespace {

QByteArray pathIn(const QByteArray& folder, const QByteArray& name)
{
    return folder.endsWith('/') ? folder + name : folder + '/' + name;
}

} // namespace

CardFaces::CardFaces(QList<QByteArray> folders) : folders_(std::move(folders)) {}

QString CardFaces::libraryFileName()
{
    return QStringLiteral("libCardFaces.so");
}

QList<QByteArray> CardFaces::defaultFolders()
{
    return foldersBeside(ProgramFolder::programFile());
}

QList<QByteArray> CardFaces::foldersBeside(const QByteArray& programFile)
{
    const QByteArray folder = ProgramFolder::folderOf(programFile);
    if (folder.isEmpty())
        return {};
    return {folder, folder + "../lib/gapjack/"};
}

bool CardFaces::load()
{
    const QByteArray name = libraryFileName().toLatin1();
    for (const QByteArray& folder : folders_) {
        // Taken by the system's own name for it: Qt's loader takes names as text, and a folder
        // name that is not valid text would not survive the trip.
        SharedLibrary library(pathIn(folder, name));
        if (!library.found())
            continue;
        if (!library.load())
            return false;
        initializeDeck_ = library.function<InitializeDeckFn>("InitializeDeck");
        drawCard_ = library.function<DrawCardFn>("DrawCard");
        drawBack_ = library.function<DrawBackFn>("DrawBack");
        drawSymbol_ = library.function<DrawSymbolFn>("DrawSymbol");
        getCardValue_ = library.function<GetCardValueFn>("GetCardValue");
        cardName_ = library.function<CardNameFn>("CardName");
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
