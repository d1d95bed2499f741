#pragma once

#include <QDialog>

class TForm;
struct FormDesign;

// A dialog box's widget, shown modally; however it closes (OK, Escape, its title bar), the form
// hears of it. The keys the form takes (F1 for the help page) reach it before the dialog's own.
class DialogBox : public QDialog
{
public:
    DialogBox(TForm& form, const FormDesign& design, QWidget* owner);
    void done(int result) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    TForm& form_;
};
