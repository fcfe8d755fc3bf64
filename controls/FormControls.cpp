/*
 * Builds labels, pictures, panels and buttons at fixed pixel places and connects the refusal beep
 * of edits and memos to the platform. What the builders return belongs to the given parent, which
 * deletes it.
 */
#include "controls/FormControls.h"

#include <QLabel>

#include "controls/FlatEdit.h"
#include "controls/FlatMemo.h"
#include "controls/FlatPanel.h"
#include "controls/FlatPicture.h"
#include "platform/WindowPlatform.h"

QLabel* makeLabel(const QString& name, const QString& caption, QWidget* parent, int x, int y, bool bold,
                  const QColor& color) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->setFont(FlatStyle::programFont(11, bold));
    QPalette colors = label->palette();
    colors.setColor(QPalette::WindowText, color);
    label->setPalette(colors);
    label->move(x, y);
    // Sized last, because the size follows from the font and the caption; an earlier call would
    // measure the wrong font.
    label->adjustSize();
    return label;
}

QLabel* makePicture(const QString& name, const QString& resource, QWidget* parent, int x, int y) {
    auto* picture = new FlatPicture(name, resource, parent);
    // The size is known without decoding the picture, so the place is right before the first
    // showing.
    picture->setGeometry(QRect(QPoint(x, y), picture->pictureSize()));
    return picture;
}

FlatPanel* makePanel(const QString& name, const QColor& color, QWidget* parent, const QRect& place) {
    auto* panel = new FlatPanel(name, color, parent);
    panel->setGeometry(place);
    return panel;
}

// The flat controls carry no meta-object of their own, so they are told from Qt's edits by their C++
// type, not by qobject_cast.
void beepRefusalsThrough(WindowPlatform& platform, QWidget* window) {
    // Holds a bare pointer to the platform, which must therefore outlive the controls that keep
    // this function.
    const auto beep = [p = &platform] { p->beep(); };
    // The search reaches children at every depth, but only those that exist now: an edit made
    // later keeps its own beep.
    for (QLineEdit* edit : window->findChildren<QLineEdit*>())
        if (auto* flat = dynamic_cast<FlatEdit*>(edit))
            flat->setBeep(beep);
    for (QPlainTextEdit* memo : window->findChildren<QPlainTextEdit*>())
        if (auto* flat = dynamic_cast<FlatMemo*>(memo))
            flat->setBeep(beep);
}

FlatButton* makeWindowButton(const char* name, const QString& caption, const QString& hint,
                             const QRect& place, QWidget* parent, HintAs hintAs) {
    auto* button = new FlatButton(QLatin1String(name), caption, parent, FlatButtonColors::secondaryWindow());
    button->setGeometry(place);
    // The two other choices both show a tooltip; the description is added to it below.
    if (hintAs == HintAs::StatusTip)
        button->setStatusTip(hint);
    else
        button->setToolTip(hint);
    if (hintAs == HintAs::ToolTipAndDescription)
        button->setAccessibleDescription(hint);
    return button;
}
