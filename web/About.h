#pragma once

#include "LinkLabel.h"

#include <QDialog>
#include <QPoint>
#include <QRect>
#include <QSize>

class QLabel;
class QPushButton;

// Where the About box's outer frame goes so that it stands centred on the main window's frame.
// The halves truncate toward zero, so a box larger than the main window lies one pixel nearer to
// its left or top than a floor would put it. It is not kept within the screen.
QPoint aboutBoxPosition(QRect mainFrame, QSize aboutFrame);

// The About box: the game's name and version, a word from its maker and the maker's web address.
// One instance lives from start-up to the end, hidden between showings.
class TfrmAbout : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmAbout(QWidget* parent = nullptr);

    // Centres the box on the main window with its present size, then shows it modally.
    void showCentredOn(QWidget* mainWindow);

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Image1 = nullptr;
    QPushButton* Button1 = nullptr;
    LinkLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;

    void Label3Click();

private:
    void setUpWindow();
    void createTitle();
    void createPicture();
    void createWebAddress();
    void createButton();
};
