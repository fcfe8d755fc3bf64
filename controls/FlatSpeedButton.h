#pragma once

#include <QToolButton>

// A speed button in the flat style. Without caption and glyph it is invisible and only catches
// clicks over the picture beneath it.
class FlatSpeedButton : public QToolButton {
public:
    FlatSpeedButton(const QString& name, QWidget* parent);
};
