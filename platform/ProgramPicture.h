#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

// The program's pictures, each named by its drawing among the resources (":/images/name.png"). At
// their ordinary size they come unpacked into pixels by the build, so showing one decodes nothing;
// on a screen of a higher pixel ratio the drawing at twice the size (name@2x.png) is decoded instead,
// where there is one.
namespace ProgramPicture {

// The picture's own size, in device-independent pixels.
QSize size(const QString& resource);
// The picture as drawn for a screen's device pixel ratio; it keeps its own size on screen.
QPixmap pixmap(const QString& resource, qreal devicePixelRatio);
// The picture as a button's glyph, with its drawing at twice the size on a sharp screen.
QIcon icon(const QString& resource);

} // namespace ProgramPicture
