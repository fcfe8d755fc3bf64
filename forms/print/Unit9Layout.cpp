// The print preview's controls at their fixed pixel places.

#include <QGraphicsEffect>
#include <QLabel>
#include <QPainter>

#include "controls/FlatPanel.h"
#include "controls/FlatSpeedButton.h"
#include "controls/FormControls.h"
#include "forms/print/Unit9.h"

namespace {

const QColor WindowText(Qt::black);
constexpr int FirstRowTop = 264;
constexpr int RowStep = 16;

// A caption of the paper in the window's black font.
QLabel* paperLabel(const QString& name, const QString& caption, QWidget* paper, int x, int y, bool bold) {
    QLabel* label = makeLabel(name, caption, paper, x, y, bold, WindowText);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// Draws its control whenever the window is drawn for the screen or grabbed as an image, and leaves
// it out when the window is drawn for a page: the printing draws it as commands recorded in a
// QPicture, or straight onto a printer. So printing needs no button hidden, and a cancelled print
// dialog leaves the window as it was.
class LeftOffThePage : public QGraphicsEffect {
public:
    using QGraphicsEffect::QGraphicsEffect;

protected:
    void draw(QPainter* painter) override {
        const int device = painter->device()->devType();
        if (device != QInternal::Picture && device != QInternal::Printer)
            drawSource(painter);
    }
};

} // namespace

void Tdrukuj_wpis::buildPaper() {
    Panel1 = makePanel(QStringLiteral("Panel1"), FlatStyle::White, this, {24, 24, 449, 401});
    addDragHandle(Panel1);
    const QColor black(Qt::black);
    Panel2 = makePanel(QStringLiteral("Panel2"), black, Panel1, {0, 0, 449, 1});
    Panel3 = makePanel(QStringLiteral("Panel3"), black, Panel1, {0, 400, 449, 1});
    Panel4 = makePanel(QStringLiteral("Panel4"), black, Panel1, {0, 1, 1, 399});
    Panel5 = makePanel(QStringLiteral("Panel5"), black, Panel1, {448, 1, 1, 399});

    Image2 = makePicture(QStringLiteral("Image2"), QStringLiteral(":/images/banner.png"), Panel1, 24, 0);
    addDragHandle(Image2);
    for (FlatPanel* border : {Panel2, Panel3, Panel4, Panel5})
        border->raise(); // the border lies over the banner

    Label1 = paperLabel(QStringLiteral("Label1"), QStringLiteral("Data: "), Panel1, 8, 128, true);
    data_lbl = paperLabel(QStringLiteral("data_lbl"), QString(), Panel1, 40, 128, true);
    Label2 = paperLabel(QStringLiteral("Label2"), QStringLiteral("Sprawdzian:"), Panel1, 8, 160, true);
    spr_lbl = paperLabel(QStringLiteral("spr_lbl"), QString(), Panel1, 80, 160, false);
    Label5 = paperLabel(QStringLiteral("Label5"), QStringLiteral("Kartkówka 1:"), Panel1, 8, 184, true);
    kartk1_lbl = paperLabel(QStringLiteral("kartk1_lbl"), QString(), Panel1, 85, 184, false);
    Label6 = paperLabel(QStringLiteral("Label6"), QStringLiteral("Kartkówka 2:"), Panel1, 8, 200, true);
    kartk2_lbl = paperLabel(QStringLiteral("kartk2_lbl"), QString(), Panel1, 85, 200, false);
    Label7 = paperLabel(QStringLiteral("Label7"), QStringLiteral("Oceny:"), Panel1, 8, 240, true);
    for (int row = 0; row < 8; ++row) {
        const int top = FirstRowTop + RowStep * row;
        SubjectLabels[row] =
            paperLabel(QStringLiteral("p%1_lbl").arg(row + 1), QString(), Panel1, 8, top, false);
        MarkLabels[row] =
            paperLabel(QStringLiteral("o%1_lbl").arg(row + 1), QString(), Panel1, 150, top, false);
    }
    Label3 = paperLabel(QStringLiteral("Label3"), QStringLiteral("Inne:"), Panel1, 256, 160, true);
    inne_lbl = paperLabel(QStringLiteral("inne_lbl"), QString(), Panel1, 256, 176, false);
    inne_lbl->setGeometry(256, 176, 185, 217);
    inne_lbl->setWordWrap(true);
    inne_lbl->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void Tdrukuj_wpis::buildButtons() {
    const FlatButtonColors colors{QColor(0x24, 0x78, 0xD5), QColor(0xBD, 0xD8, 0xF4),
                                  QColor(0xE2, 0xED, 0xFA), FlatStyle::TitleBlue};
    FlatSpeedButton2 =
        new FlatSpeedButton(QStringLiteral("FlatSpeedButton2"), QStringLiteral("Drukuj"), this, colors);
    FlatSpeedButton2->setGeometry(336, 432, 65, 25);
    connect(FlatSpeedButton2, &QToolButton::clicked, this, &Tdrukuj_wpis::FlatSpeedButton2Click);
    FlatSpeedButton1 =
        new FlatSpeedButton(QStringLiteral("FlatSpeedButton1"), QStringLiteral("Zamknij"), this, colors);
    FlatSpeedButton1->setGeometry(408, 432, 65, 25);
    connect(FlatSpeedButton1, &QToolButton::clicked, this, &Tdrukuj_wpis::FlatSpeedButton1Click);
    for (FlatSpeedButton* button : {FlatSpeedButton2, FlatSpeedButton1})
        button->setGraphicsEffect(new LeftOffThePage(button));
}
