#include "forms/statistics/AveragesChart.h"

#include <QPainter>

#include "controls/FlatStyle.h"
#include "diary/DiaryStats.h"
#include "school/marks/SchoolMarks.h"

namespace {

constexpr int NameWidth = 78;
constexpr int ValueWidth = 30;
constexpr int ScaleHeight = 14;
constexpr double BestMark = 6.0;
const QColor LowAverage(0xC0, 0x00, 0x00); // the subject is not passed

} // namespace

AveragesChart::AveragesChart(const QString& name, QWidget* parent) : QWidget(parent) {
    setObjectName(name);
}

void AveragesChart::setBars(const QList<Bar>& bars, double lowestPassing) {
    m_bars = bars;
    m_lowestPassing = lowestPassing;
    update();
}

void AveragesChart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), FlatStyle::White);
    p.setPen(FlatStyle::TitleBlue);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    p.setFont(FlatStyle::programFont(10));

    const int left = NameWidth + 6;
    const int right = width() - ValueWidth - 4;
    const int top = 4;
    const int bottom = height() - ScaleHeight - 4;
    const auto xOf = [&](double mark) { return left + static_cast<int>((right - left) * mark / BestMark); };

    for (int mark = 1; mark <= 6; ++mark) {
        const int x = xOf(mark);
        p.setPen(FlatStyle::PaleBlue);
        p.drawLine(x, top, x, bottom);
        p.setPen(FlatStyle::TextBlue);
        p.drawText(QRect(x - 10, bottom + 1, 20, ScaleHeight), Qt::AlignCenter, QString::number(mark));
    }
    p.setPen(FlatStyle::TitleBlue);
    p.drawLine(left, top, left, bottom);
    if (m_bars.isEmpty())
        return;

    const int rowHeight = qMin(20, (bottom - top) / static_cast<int>(m_bars.size()));
    const int barHeight = qMax(3, rowHeight - 4);
    for (int i = 0; i < m_bars.size(); ++i) {
        const Bar& bar = m_bars[i];
        const int y = top + i * rowHeight;
        const QRect nameBox(4, y, NameWidth, rowHeight);
        p.setPen(FlatStyle::TextBlue);
        p.drawText(nameBox, Qt::AlignRight | Qt::AlignVCenter,
                   p.fontMetrics().elidedText(bar.subject, Qt::ElideRight, NameWidth));
        const QRect barBox(left + 1, y + (rowHeight - barHeight) / 2, xOf(bar.average) - left - 1, barHeight);
        const bool low = SchoolMarks::roundedAverage(bar.average) < m_lowestPassing;
        QLinearGradient fill(barBox.topLeft(), barBox.bottomLeft());
        fill.setColorAt(0.0, low ? LowAverage.lighter(140) : FlatStyle::TextBlue);
        fill.setColorAt(1.0, low ? LowAverage : FlatStyle::FrameBlue);
        p.fillRect(barBox, fill);
        p.setPen(low ? LowAverage : FlatStyle::FrameBlue);
        p.drawText(QRect(barBox.right() + 3, y, ValueWidth + 20, rowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                   DiaryStats::averageText(SchoolMarks::roundedAverage(bar.average)));
    }
}
