#pragma once

#include <QWidget>

class TForm;

// The client area of the table window: shows the form's canvas, with the controls laid over it.
class TableArea : public QWidget
{
public:
    TableArea(TForm& form, QWidget* window);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The table holds the focus while no button shows; it draws no focus mark, so taking or
    // losing the focus must not repaint it (QWidget's own handlers would).
    void focusInEvent(QFocusEvent*) override {}
    void focusOutEvent(QFocusEvent*) override {}

private:
    TForm& form_;
};
