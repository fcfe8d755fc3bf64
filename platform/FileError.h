#pragma once

#include <stdexcept>

#include <QString>

// A failed file write, carrying the system's text for it. The event handler that started the step
// catches it and shows the standard error box.
class FileError : public std::runtime_error {
public:
    explicit FileError(const QString& systemText)
        : std::runtime_error(systemText.toStdString()), m_systemText(systemText), m_reason(systemText) {}
    // "name: reason", with the reason also kept apart for a message that names the file its own way.
    FileError(const QString& fileName, const QString& reason)
        : FileError(fileName + QStringLiteral(": ") + reason) {
        m_reason = reason;
    }

    const QString& systemText() const { return m_systemText; }
    // Why the write failed, without the file's name.
    const QString& reason() const { return m_reason; }

private:
    QString m_systemText;
    QString m_reason;
};
