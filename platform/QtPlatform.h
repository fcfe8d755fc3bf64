#pragma once

#include <QUrl>

#include "platform/WindowPlatform.h"

// The real desktop: Qt's dialogs, the desktop's handlers for addresses, the system clock.
class QtPlatform : public WindowPlatform {
public:
    QtPlatform();

    const RegionalSettings& regionalSettings() const override { return m_regional; }
    QString programFolder() const override;
    QString programFolderProblem() const override;
    QDate today() const override;
    QTime now() const override;
    void showMessage(const QString& text) override;
    void showErrorBox(const QString& systemText) override;
    std::optional<QString> inputBox(const QString& caption, const QString& prompt,
                                    const QString& defaultText) override;
    bool shellOpen(const QString& target) override;
    bool startProgram(const QString& path) override;
    void beep() override;
    void pause(int milliseconds) override;
    bool printWindow(QWidget* window, const QString& documentName) override;
    void moveWindowWithMouse(QWidget* window) override;
    bool askYesNo(const QString& text) override;
    QString askSaveFileName(const QString& title, const QString& suggestedPath,
                            const QString& filter) override;

    // What shellOpen hands the desktop: a web or mailto: address as it stands, anything else as a
    // local file, so that a file name is never read as an address.
    static QUrl shellAddress(const QString& target);

private:
    RegionalSettings m_regional;
};
