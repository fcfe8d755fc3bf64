#include "controls/TitleLine.h"

#include <cmath>

#include <QEvent>
#include <QGlyphRun>
#include <QPainter>
#include <QTextLayout>

TitleLine::TitleLine(QWidget* parent) : QLabel(parent) {}

TitleLine::~TitleLine() = default;

void TitleLine::setComingText(const QString& text) {
    if (text == m_comingText)
        return;
    m_comingText = text;
    m_layout.reset();
}

void TitleLine::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange)
        m_layout.reset();
    QLabel::changeEvent(event);
}

void TitleLine::paintEvent(QPaintEvent* event) {
    const QString shown = text();
    const bool plainLine = alignment() == (Qt::AlignLeft | Qt::AlignVCenter) &&
                           frameShape() == QFrame::NoFrame && indent() <= 0 && margin() == 0 && !wordWrap() &&
                           !shown.contains(QLatin1Char('\n'));
    if (shown.isEmpty() || !plainLine || !m_comingText.startsWith(shown)) {
        QLabel::paintEvent(event);
        return;
    }
    if (!m_layout) {
        m_layout = std::make_unique<QTextLayout>(m_comingText, font());
        m_layout->setCacheEnabled(true);
        m_layout->beginLayout();
        QTextLine line = m_layout->createLine();
        line.setNumColumns(int(m_comingText.size()));
        m_layout->endLayout();
    }
    const QTextLine line = m_layout->lineAt(0);
    const QRect area = contentsRect();
    // placed as a label places one line: left, centred in the height on whole pixels
    const qreal top = area.top() + std::round((area.height() - line.height()) / 2);
    QPainter painter(this);
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    // The glyphs of the letters typed, where the whole line has them.
    for (const QGlyphRun& run : m_layout->glyphRuns(0, int(shown.size())))
        painter.drawGlyphRun(QPointF(area.left(), top), run);
}
