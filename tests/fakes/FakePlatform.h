#pragma once

#include <deque>
#include <functional>

#include <QImage>
#include <QList>
#include <QStringList>

#include "platform/WindowPlatform.h"

// The desktop as tests see it: a fixed clock, boxes that are recorded instead of shown, input boxes
// answered from a script and pauses that are counted, not slept.
class FakePlatform : public WindowPlatform {
public:
    explicit FakePlatform(const QString& folder);

    const RegionalSettings& regionalSettings() const override { return regional; }
    QString programFolder() const override { return folder; }
    QString programFolderProblem() const override { return folderProblem; }
    QDate today() const override { return todayDate; }
    QTime now() const override { return timeNow; }
    void showMessage(const QString& text) override {
        messages << text;
        if (onMessage)
            onMessage(text);
        observe();
    }
    void showErrorBox(const QString& systemText) override {
        errors << systemText;
        if (onError)
            onError(systemText);
        observe();
    }
    std::optional<QString> inputBox(const QString& caption, const QString& prompt,
                                    const QString& defaultText) override;
    bool shellOpen(const QString& target) override;
    bool startProgram(const QString& path) override;
    void beep() override { ++beeps; }
    void pause(int milliseconds) override {
        pauses << milliseconds;
        observe();
    }
    // Counted with the pauses that hold the thread. `then` runs at once, or, with deferPauses, from the
    // event loop at its next turn (a zero timer), as after a real wait that let the window handle what
    // came meanwhile.
    void continueAfter(int milliseconds, QObject* context, std::function<void()> then) override {
        pauses << milliseconds;
        observe();
        if (deferPauses)
            QTimer::singleShot(0, context, std::move(then));
        else
            then();
    }
    bool printWindow(QWidget* window, const QString& documentName) override;
    void moveWindowWithMouse(QWidget* window) override { windowMoves << window; }
    bool askYesNo(const QString& text) override;
    QString askSaveFileName(const QString& title, const QString& suggestedPath,
                            const QString& filter) override;

    // Called whenever the program asks the desktop for something (a box, a pause, opening an address,
    // starting a program, printing), so a test can look at the windows at that moment.
    std::function<void()> onDesktopCall;

    RegionalSettings regional = RegionalSettings::polishDefaults();
    QString folder;        // ends in '/'
    QString folderProblem; // what programFolderProblem() answers
    QDate todayDate{2004, 3, 5};
    QTime timeNow{14, 5, 9};

    QStringList messages;
    std::function<void(const QString&)> onMessage; // runs while the box would be up
    QStringList errors;
    std::function<void(const QString&)> onError; // runs while the error box would be up
    QStringList inputPrompts;
    std::deque<std::optional<QString>> inputAnswers;
    QStringList opened;
    QStringList started;
    int beeps = 0;
    QList<int> pauses;
    bool deferPauses = false; // see continueAfter
    QList<QWidget*> windowMoves;
    QStringList questions;                          // every yes-or-no question asked
    std::deque<bool> yesNoAnswers;                  // the answers, in order; "Nie" when none is left
    std::function<void(const QString&)> onQuestion; // runs while the question would be up
    struct SaveDialog {
        QString title;
        QString suggestedPath;
        QString filter;
    };
    QList<SaveDialog> saveDialogs;   // every save dialog opened
    std::deque<QString> saveAnswers; // the paths chosen, in order; cancelled ("") when none is left
    // Where a print goes, through the same page placement as a real printer's; empty: the print
    // dialog is cancelled. A path the printer cannot write makes printing fail.
    QString printPdfPath;
    QList<QWidget*> printedWindows; // every window handed to the print dialog
    // Each of them as it was drawn for the page at that moment, one pixel for one screen pixel.
    QList<QImage> printedImages;
    QStringList printedDocuments; // the documents actually printed

private:
    void observe() {
        if (onDesktopCall)
            onDesktopCall();
    }
};
