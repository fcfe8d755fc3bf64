#pragma once

#include <optional>

#include <QToolButton>

#include "controls/FlatButton.h"

// A speed button in the flat style. Without caption and glyph it is invisible and only catches
// clicks over the picture beneath it.
class FlatSpeedButton : public QToolButton {
public:
    FlatSpeedButton(const QString& name, QWidget* parent);
    // A speed button with a caption, a border and faces of the given colours; Tab reaches it, and its
    // face shows the focus as it shows the mouse.
    FlatSpeedButton(const QString& name, const QString& caption, QWidget* parent,
                    const FlatButtonColors& colors);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<FlatButtonColors> m_colors; // none: no face and no border, only the glyph
};
