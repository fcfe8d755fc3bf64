#pragma once

#include <QRadioButton>

// A radio button in the flat style, on a white face. A click checks it and never
// clears it; which buttons belong together is the window's business, so it is not exclusive by itself.
class FlatRadioButton : public QRadioButton {
public:
    FlatRadioButton(const QString& name, const QString& caption, QWidget* parent);

protected:
    void nextCheckState() override;
};
