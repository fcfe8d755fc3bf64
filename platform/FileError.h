#pragma once

#include <stdexcept>

#include <QString>

// A failed file write, carrying the system's text for it. The event handler that started the step
// catches it and shows the standard error box.
class FileError : public std::runtime_error {
public:
    explicit FileError(const QString& systemText)
        : std::runtime_error(systemText.toStdString()), m_systemText(systemText) {}

    const QString& systemText() const { return m_systemText; }

private:
    QString m_systemText;
};
