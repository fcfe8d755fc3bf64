#pragma once

#include <QLabel>

// A picture from the program's resources. It takes its size from the picture's header at once and
// decodes the picture only when it is first shown, so that a window that stays hidden costs nothing
// for its pictures.
class FlatPicture : public QLabel {
public:
    FlatPicture(const QString& name, const QString& resource, QWidget* parent);

    // The picture's own size, known before it is decoded.
    QSize pictureSize() const { return m_pictureSize; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString m_resource;
    QSize m_pictureSize;
};
