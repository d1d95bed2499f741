#pragma once

#include "KeyCodes.h"

#include <QMainWindow>

class MenuBarKeyboard;
class TForm;
class TableArea;
struct FormDesign;

// The table window's widget: its closing and restoring reach the form, and every key meant for the
// window reaches the form first, as an event filter on the whole application, which carries out
// where the form says the key goes.
class MainWindow : public QMainWindow
{
public:
    MainWindow(TForm& form, const FormDesign& design);
    TableArea* table() const { return table_; }
    // Whether the menu bar holds the keyboard, which the key hook and the game's focus moves then
    // leave to it.
    MenuBarKeyboard* menuKeyboard() const { return menuKeyboard_; }

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TForm& form_;
    TableArea* table_;
    MenuBarKeyboard* menuKeyboard_;
};

// The key code the game knows a Qt key by (KeyCodes.h); a key with none is KeyCode::Other.
int keyCodeOf(int qtKey);
// The modifiers held, as the game knows them.
KeyModifiers heldOf(Qt::KeyboardModifiers modifiers);
