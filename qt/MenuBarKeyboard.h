#pragma once

#include <QObject>

#include <functional>

class QMenuBar;
class QWidget;

// Whether a window's menu bar holds the keyboard: after Alt it moves among its menus by the keys, and
// an open menu, however it was opened, takes every key. Moving the focus elsewhere would end that,
// so the table's own moves of the focus wait until the menu bar lets the keyboard go.
class MenuBarKeyboard : public QObject
{
public:
    explicit MenuBarKeyboard(QMenuBar* bar);

    bool held() const;
    // Takes the step at once, or as soon as the menu bar has let the keyboard go. A step put off
    // replaces the one put off before it.
    void whenFree(std::function<void()> step);
    // The game's own moves of the focus, which wait so. A move put off goes where the latest one
    // asked, once the menu bar has let go.
    void setFocusWhenFree(QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QMenuBar* bar_;
    std::function<void()> putOff_;
    bool watching_ = false;
};
