#pragma once

#include "platform/Platform.h"

// The real desktop: Qt's dialogs, the desktop's handlers for addresses, the system clock.
class QtPlatform : public Platform {
public:
    QtPlatform();

    const RegionalSettings& regionalSettings() const override { return m_regional; }
    QString programFolder() const override;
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
    bool printImage(const QImage& page, const QString& documentName) override;
    void moveWindowWithMouse(QWidget* window) override;

private:
    RegionalSettings m_regional;
};
