#pragma once

#include <QDialog>

class TForm;
struct FormDesign;

// A dialog box's widget, shown modally; however it closes (OK, Escape, its title bar), the form
// hears of it.
class DialogBox : public QDialog
{
public:
    DialogBox(TForm& form, const FormDesign& design, QWidget* owner);
    void done(int result) override;

private:
    TForm& form_;
};
