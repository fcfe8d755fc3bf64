#pragma once

#include <utility>

#include <QLabel>
#include <QList>
#include <QPixmap>

// A picture from the program's resources. It takes its size from the picture's header at once and
// decodes the picture only when it is first shown, so that a window that stays hidden costs nothing
// for its pictures.
class FlatPicture : public QLabel {
public:
    FlatPicture(const QString& name, const QString& resource, QWidget* parent);

    // The picture's own size, known before it is decoded.
    QSize pictureSize() const { return m_pictureSize; }

    // While it lives, every picture of the window holds its sharpest drawing (the one made at twice
    // the size, where there is one) at its usual size, so that a page printed meanwhile gets the
    // pictures at the printer's resolution too. The pictures shown before come back at its end.
    class SharpestWhile {
    public:
        explicit SharpestWhile(QWidget* window);
        ~SharpestWhile();
        SharpestWhile(const SharpestWhile&) = delete;
        SharpestWhile& operator=(const SharpestWhile&) = delete;

    private:
        QList<std::pair<FlatPicture*, QPixmap>> m_shown;
    };

protected:
    void showEvent(QShowEvent* event) override;
    // The picture drawn into the label's area at whatever resolution it holds: a label would first
    // bring a sharper drawing down to the screen's resolution.
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_resource;
    QSize m_pictureSize;
};
