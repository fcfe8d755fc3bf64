#pragma once

#include <QList>
#include <QWidget>

// The averages of the subjects as horizontal bars on the scale of marks 1 to 6, one bar a subject.
class AveragesChart : public QWidget {
public:
    struct Bar {
        QString subject;
        double average;
    };

    AveragesChart(const QString& name, QWidget* parent);
    void setBars(const QList<Bar>& bars);
    const QList<Bar>& bars() const { return m_bars; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<Bar> m_bars;
};
