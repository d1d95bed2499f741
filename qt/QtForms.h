#pragma once

#include "FrontEnd.h"
#include "QtControls.h"

#include <QDialog>
#include <QMainWindow>
#include <QPointer>

#include <memory>

class TableArea;

// The peer of a neutral window on a Qt top-level widget, which it owns; the controls lie on
// `client`, the widget of the client area.
class QtFormPeer : public FormPeer
{
public:
    QtFormPeer(QWidget* window, QWidget* client);
    ~QtFormPeer() override;

    QWidget* window() const { return window_.data(); }
    QWidget* client() const { return client_.data(); }
    QWidget* widgetOf(const TControl* control) const { return controls_.widgetOf(control); }

    std::unique_ptr<LabelPeer> createLabel(TLabel& label, const LabelDesign& design) override;
    std::unique_ptr<ControlPeer> createButton(TButton& button, const ButtonDesign& design) override;
    std::unique_ptr<ControlPeer> createUpDown(TUpDown& upDown, const UpDownDesign& design) override;
    std::unique_ptr<ImagePeer> createImage(TImage& image, const ImageDesign& design) override;
    std::unique_ptr<TimerPeer> createTimer(TTimer& timer) override;
    void createMenu(const TMainMenu& menu) override;
    void setTabOrder(const std::vector<TControl*>& controls) override;

    double devicePixelRatio() const override;
    void canvasChanged(Rect logical) override;
    void setFocus() override;
    void setAccessibleName(const std::string& name) override;
    void setAccessibleDescription(const std::string& description) override;

    Rect frameGeometry() const override;
    Size windowSize() const override;
    Size clientSize() const override;
    void moveFrame(Point corner) override;
    bool isVisible() const override;
    void show() override;
    void showModal() override;
    void close() override;

private:
    // A dialog is its owner's child and goes with it, should that go first.
    QPointer<QWidget> window_;
    QPointer<QWidget> client_;
    QtControls controls_;
};

// The table window's widget: its closing and restoring reach the form, and its key hook sees every
// key press meant for the window first, as an event filter on the whole application.
class MainWindow : public QMainWindow
{
public:
    MainWindow(TForm& form, const FormDesign& design);
    TableArea* table() const { return table_; }

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TForm& form_;
    TableArea* table_;
};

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

// The peers of the two kinds of window.
std::unique_ptr<QtFormPeer> makeMainWindowPeer(TForm& form, const FormDesign& design);
std::unique_ptr<QtFormPeer> makeDialogPeer(TForm& form, const FormDesign& design, QWidget* owner);

// The Qt widget that shows a neutral window.
QWidget* widgetOf(const TForm& form);

// The key code the game knows a Qt key by: the keys of its key hook; every other key is
// KeyCode::Other.
int keyCodeOf(int qtKey);
