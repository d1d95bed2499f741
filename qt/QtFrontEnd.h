#pragma once

#include "FrontEnd.h"

// The Linux desktop's front-end: Qt widgets for the windows, Qt's message boxes, the browser
// started through the desktop's associations, the program's file from the system.
class QtFrontEnd : public FrontEnd
{
public:
    std::unique_ptr<FormPeer> createForm(TForm& form, const FormDesign& design, TForm* owner) override;
    void showMessage(const std::string& caption, const std::string& text) override;
    void openInBrowser(const std::string& address) override;
    void openPageInBrowser(const std::string& file) override;
    std::string programFile() override;
    std::string folderSeparators() const override { return "/"; }
};
