#pragma once

#include <QWidget>

class TForm1;

// The client area of the table window: shows the table's off-screen surface, with the controls
// laid over it.
class TableArea : public QWidget
{
public:
    explicit TableArea(TForm1* form);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The table holds the focus while no button shows; it draws no focus mark, so taking or
    // losing the focus must not repaint it (QWidget's own handlers would).
    void focusInEvent(QFocusEvent*) override {}
    void focusOutEvent(QFocusEvent*) override {}

private:
    TForm1* form_;
};
