#include "forms/common/FormControls.h"

#include <QApplication>
#include <QLabel>
#include <QPixmap>

#include "controls/FlatPanel.h"

QLabel* makeLabel(const QString& name, const QString& caption, QWidget* parent, int x, int y, bool bold,
                  const QColor& color) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->setFont(FlatStyle::programFont(11, bold));
    QPalette colors = label->palette();
    colors.setColor(QPalette::WindowText, color);
    label->setPalette(colors);
    label->move(x, y);
    label->adjustSize();
    return label;
}

QPixmap loadPicture(const QString& resource, qreal devicePixelRatio) {
    if (devicePixelRatio > 1.0) {
        QString sharp = resource;
        sharp.insert(sharp.lastIndexOf(QLatin1Char('.')), QLatin1String("@2x"));
        QPixmap pixmap;
        // The reader marks a picture named name@2x.png as drawn at a device pixel ratio of 2.
        if (pixmap.load(sharp))
            return pixmap;
    }
    return QPixmap(resource);
}

QLabel* makePicture(const QString& name, const QString& resource, QWidget* parent, int x, int y) {
    auto* picture = new QLabel(parent);
    picture->setObjectName(name);
    const QPixmap pixmap = loadPicture(resource, qApp->devicePixelRatio());
    picture->setPixmap(pixmap);
    picture->setGeometry(QRect(QPoint(x, y), pixmap.deviceIndependentSize().toSize()));
    return picture;
}

FlatPanel* makePanel(const QString& name, const QColor& color, QWidget* parent, const QRect& place) {
    auto* panel = new FlatPanel(name, color, parent);
    panel->setGeometry(place);
    return panel;
}
