#pragma once

#include <QList>
#include <QWidget>

// The subjects' averages of the year as horizontal bars on the scale of marks 1 to 6, one bar a
// subject; a bar below the lowest passing average (the threshold of the mark 2) is red.
class AveragesChart : public QWidget {
public:
    struct Bar {
        QString subject;
        double average;
    };

    AveragesChart(const QString& name, QWidget* parent);
    void setBars(const QList<Bar>& bars, double lowestPassing);
    const QList<Bar>& bars() const { return m_bars; }
    double lowestPassing() const { return m_lowestPassing; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<Bar> m_bars;
    double m_lowestPassing = 1.75;
};
