#pragma once

#include <QProgressBar>

// A progress bar in the flat style: a thin border of the given colour around a white trough that
// fills with blue from the left. It shows no text.
class FlatProgressBar : public QProgressBar {
public:
    FlatProgressBar(const QString& name, const QColor& borderColor, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_borderColor;
};
