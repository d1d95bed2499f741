#pragma once

#include <QMainWindow>

class MenuBarKeyboard;
class TForm;
class TableArea;
struct FormDesign;

// The table window's widget: its closing and restoring reach the form, and its key hook sees every
// key press meant for the window first, as an event filter on the whole application.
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

// The key code the game knows a Qt key by: the keys of its key hook; every other key is
// KeyCode::Other.
int keyCodeOf(int qtKey);
