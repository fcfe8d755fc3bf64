#pragma once

// The About window: the program's name, version and credit on the page "Program", with links to the
// maker's web site and e-mail address, and the sign-up form on the page "Rejestracja", whose "Wyślij"
// composes an e-mail to the maker in the desktop's mail program. The form keeps what was typed and
// chosen for the whole run; every showing starts on the page "Program".

#include "controls/FramedWindow.h"

class FlatButton;
class FlatCheckBox;
class FlatEdit;
class FlatMemo;
class FlatPanel;
class FlatRadioButton;
class FlatSpeedButton;
class QLabel;
class TRiloLabel;

class TOProgramie : public FramedWindow {
public:
    TOProgramie(WindowPlatform& platform, QWidget* mainWindow);

    // The address "Wyślij" opens: the maker's address with the subject and the body percent-encoded
    // (UTF-8), so that whatever the body holds stays in the body.
    static QString signUpMailAddress(const QString& body);

    void FormShow();
    void FlatButton1Click(); // page "Program"
    void FlatButton4Click(); // page "Rejestracja"
    void FlatSpeedButton1Click();
    void Label1Click();
    void Label1MouseMove();
    void Label1MouseLeave();
    void FlatRadioButton1Click();
    void FlatRadioButton2Click();
    void FlatRadioButton3Click();
    void FlatButton6Click(); // "Wyślij"

    QLabel* Image2 = nullptr;
    FlatButton* FlatButton1 = nullptr;
    FlatButton* FlatButton4 = nullptr;
    FlatSpeedButton* FlatSpeedButton1 = nullptr;
    FlatMemo* edytor = nullptr;

    // Page "Program".
    FlatPanel* Panel1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label1 = nullptr;
    TRiloLabel* RiloLabel2 = nullptr;

    // Page "Rejestracja".
    FlatPanel* Panel7 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label15 = nullptr;
    QLabel* Label13 = nullptr;
    FlatEdit* FlatEdit1 = nullptr;
    QLabel* Label11 = nullptr;
    FlatEdit* FlatEdit2 = nullptr;
    QLabel* Label12 = nullptr;
    FlatEdit* FlatEdit3 = nullptr;
    QLabel* Label14 = nullptr;
    FlatRadioButton* FlatRadioButton1 = nullptr;
    FlatRadioButton* FlatRadioButton2 = nullptr;
    FlatRadioButton* FlatRadioButton3 = nullptr;
    FlatCheckBox* FlatCheckBox1 = nullptr;
    FlatButton* FlatButton6 = nullptr;

protected:
    void createControls() override;
    void windowShow() override { FormShow(); }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildTop();
    void buildProgramPage();
    void buildSignUpPage();
    void checkOnly(FlatRadioButton* chosen);
};
