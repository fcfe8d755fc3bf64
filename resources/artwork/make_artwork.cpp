// Draws the windows' pictures into resources/images and the program icon into resources/icons. Run by
// scripts/make-artwork; the PNGs it writes are kept in the repository and compiled into the program.

#include <algorithm>
#include <functional>

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

const QColor FrameBlue(0x00, 0x4E, 0x98);
const QColor TitleBlue(0x00, 0x66, 0xC1);
const QColor TextBlue(0x00, 0x78, 0xE6);
const QColor SkyBlue(0xA6, 0xCA, 0xF0);
const QColor PaleBlue(0xD6, 0xE6, 0xF8);

// A transparent picture of the given size at the given scale: painters on it draw in the picture's own
// coordinates, so every picture is drawn by one function at any scale.
QImage blank(int width, int height, qreal scale) {
    QImage image(qRound(width * scale), qRound(height * scale), QImage::Format_ARGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    return image;
}

// A blank picture drawn by `draw` with an antialiasing painter.
template <class Draw> QImage picture(int width, int height, qreal scale, Draw draw) {
    QImage image = blank(width, height, scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    p.end();
    return image;
}

// Fills the whole picture the painter draws on.
void fillPicture(QPainter& p, const QBrush& brush) {
    p.fillRect(QRectF(QPointF(0, 0), static_cast<const QImage*>(p.device())->deviceIndependentSize()), brush);
}

// Fills the path without an outline.
void fillPath(QPainter& p, const QPainterPath& path, const QBrush& brush) {
    p.setPen(Qt::NoPen);
    p.setBrush(brush);
    p.drawPath(path);
}

QPainterPath triangle(QPointF a, QPointF b, QPointF c) {
    QPainterPath path;
    path.moveTo(a);
    path.lineTo(b);
    path.lineTo(c);
    path.closeSubpath();
    return path;
}

// A closed outline through `corners` points spaced evenly around `centre` from `firstAngle`, the
// point i at the distance radiusOf(i): a star, a gear.
template <class Radius> QPainterPath around(QPointF centre, int corners, qreal firstAngle, Radius radiusOf) {
    QPainterPath outline;
    for (int i = 0; i < corners; ++i) {
        const qreal radius = radiusOf(i);
        const qreal angle = firstAngle + i * M_PI / (corners / 2);
        const QPointF point(centre.x() + radius * std::cos(angle), centre.y() + radius * std::sin(angle));
        if (i == 0)
            outline.moveTo(point);
        else
            outline.lineTo(point);
    }
    outline.closeSubpath();
    return outline;
}

// A five-pointed star, a point upward: its points `outer` from the centre, the corners between them
// `inner`.
QPainterPath star(QPointF centre, qreal outer, qreal inner) {
    return around(centre, 10, -M_PI / 2, [&](int i) { return i % 2 == 0 ? outer : inner; });
}

// The titles' lettering: a soft shadow `shadow` down and to the right, then the letters filled with
// blue that darkens from `top` down to `bottom`, drawn with the outline's pen.
void drawLettering(QPainter& p, const QPainterPath& letters, qreal shadow, qreal top, qreal bottom,
                   const QPen& outline) {
    fillPath(p, letters.translated(shadow, shadow), QColor(0x00, 0x4E, 0x98, 60));
    QLinearGradient fill(0, top, 0, bottom);
    fill.setColorAt(0.0, TextBlue);
    fill.setColorAt(1.0, FrameBlue);
    p.setBrush(fill);
    p.setPen(outline);
    p.drawPath(letters);
}

QFont font(int pixelSize, bool bold) {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

// Title bar, 690 x 25: the name and major version on a blue gradient at the left that fades to the
// pale blue behind the typed title, and the minimise and close symbols at the right end.
QImage titleBar(qreal scale) {
    return picture(690, 25, scale, [](QPainter& p) {
        QLinearGradient fill(0, 0, 690, 0);
        fill.setColorAt(0.0, FrameBlue);
        fill.setColorAt(0.25, TitleBlue);
        fill.setColorAt(0.45, SkyBlue);
        fill.setColorAt(1.0, PaleBlue);
        fillPicture(p, fill);
        QLinearGradient shine(0, 0, 0, 25);
        shine.setColorAt(0.0, QColor(255, 255, 255, 90));
        shine.setColorAt(0.5, QColor(255, 255, 255, 0));
        fillPicture(p, shine);

        p.setPen(Qt::white);
        p.setFont(font(15, true));
        p.drawText(QRect(10, 0, 120, 25), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Vardel"));
        p.setFont(font(11, true));
        p.setPen(PaleBlue);
        p.drawText(QRect(66, 1, 40, 25), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("3"));

        // The buttons of the window lie over these symbols: 631 and 656 from the left, 2 below the top.
        for (int left : {631, 656}) {
            const QRectF box(left + 1.5, 3.5, 20, 19);
            p.setPen(QPen(TitleBlue, 1));
            p.setBrush(QColor(255, 255, 255, 150));
            p.drawRoundedRect(box, 3, 3);
        }
        p.setPen(QPen(FrameBlue, 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(637, 17), QPointF(647, 17));
        p.drawLine(QPointF(662, 8), QPointF(672, 18));
        p.drawLine(QPointF(672, 8), QPointF(662, 18));
    });
}

// Strip between the calendar panel and the entry, 15 x 395.
QImage sideStrip(qreal scale) {
    return picture(15, 395, scale, [](QPainter& p) {
        QLinearGradient fill(0, 0, 15, 0);
        fill.setColorAt(0.0, SkyBlue);
        fill.setColorAt(1.0, Qt::white);
        fillPicture(p, fill);
        p.setPen(Qt::NoPen);
        p.setBrush(TitleBlue);
        for (int y = 12; y < 395; y += 24)
            p.drawEllipse(QPointF(5.5, y), 1.6, 1.6);
    });
}

// A calendar page, 28 x 28, at the right of the date captions.
QImage calendarPage(qreal scale) {
    return picture(28, 28, scale, [](QPainter& p) {
        p.setPen(QPen(TitleBlue, 1));
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(2.5, 4.5, 23, 21), 2, 2);
        p.setBrush(TitleBlue);
        p.drawRect(QRectF(2.5, 4.5, 23, 6));
        p.setPen(QPen(FrameBlue, 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(8, 2), QPointF(8, 7));
        p.drawLine(QPointF(20, 2), QPointF(20, 7));
        p.setPen(Qt::NoPen);
        p.setBrush(SkyBlue);
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 4; ++col)
                p.drawRect(QRectF(5 + col * 5, 13 + row * 4, 3, 2.5));
    });
}

// A pencil standing beside the lesson rows, 44 x 196.
QImage pencil(qreal scale) {
    return picture(44, 196, scale, [](QPainter& p) {
        p.translate(22, 0);
        const qreal half = 7;
        p.setPen(QPen(FrameBlue, 1));
        p.setBrush(PaleBlue);
        p.drawRoundedRect(QRectF(-half, 8, 2 * half, 14), 3, 3); // eraser
        p.setBrush(SkyBlue);
        p.drawRect(QRectF(-half, 22, 2 * half, 6)); // ferrule
        QLinearGradient body(-half, 0, half, 0);
        body.setColorAt(0.0, TitleBlue);
        body.setColorAt(0.5, TextBlue);
        body.setColorAt(1.0, FrameBlue);
        p.setBrush(body);
        p.drawRect(QRectF(-half, 28, 2 * half, 130));
        p.setBrush(QColor(0xF3, 0xE3, 0xC3));
        p.drawPath(triangle({-half, 158}, {half, 158}, {0, 186})); // the wood
        p.setBrush(FrameBlue);
        p.drawPath(triangle({-2.5, 176}, {2.5, 176}, {0, 186})); // the lead
    });
}

// A small star over the marks column, 16 x 16.
QImage markStar(qreal scale) {
    return picture(16, 16, scale, [](QPainter& p) {
        p.setPen(QPen(TitleBlue, 1));
        p.setBrush(SkyBlue);
        p.drawPath(star({8, 8.5}, 7.0, 3.0));
    });
}

// The calendar's month arrows, 12 x 12, sky blue on its dark title.
QImage monthArrow(bool next, qreal scale) {
    return picture(12, 12, scale, [next](QPainter& p) {
        fillPath(p, triangle({next ? 3.0 : 9.0, 1.5}, {next ? 10.0 : 2.0, 6}, {next ? 3.0 : 9.0, 10.5}),
                 SkyBlue);
    });
}

// The lesson-plan window's title, 366 x 69: the words Plan lekcji in blue lettering with a soft
// shadow, on a transparent ground.
QImage planTitle(qreal scale) {
    return picture(366, 69, scale, [](QPainter& p) {
        p.setRenderHint(QPainter::TextAntialiasing);
        QFont lettering = font(46, true);
        lettering.setItalic(true);
        const QString words = QStringLiteral("Plan lekcji");
        QPainterPath text;
        text.addText(0, 0, lettering, words);
        const QRectF bounds = text.boundingRect();
        text.translate((366 - bounds.width()) / 2 - bounds.left(), (69 - bounds.height()) / 2 - bounds.top());
        drawLettering(p, text, 3, 8, 62, QPen(TitleBlue, 1));
        p.setPen(QPen(SkyBlue, 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(30, 64), QPointF(336, 64));
    });
}

// The face of a scroll button beside a multi-line field, the whole button's size: a rounded sky-blue
// frame with a blue arrow pointing up or down.
QImage scrollButton(int width, int height, bool up, qreal scale) {
    return picture(width, height, scale, [=](QPainter& p) {
        QLinearGradient face(0, 0, 0, height);
        face.setColorAt(0.0, Qt::white);
        face.setColorAt(1.0, PaleBlue);
        p.setPen(QPen(SkyBlue, 1));
        p.setBrush(face);
        p.drawRoundedRect(QRectF(0.5, 0.5, width - 1, height - 1), 2, 2);
        const qreal cx = width / 2.0;
        const qreal cy = height / 2.0;
        const qreal half = std::min(4.5, (width - 5) / 2.0);
        const qreal base = up ? cy + 2.5 : cy - 2.5;
        fillPath(p, triangle({cx - half, base}, {cx + half, base}, {cx, up ? cy - 3 : cy + 3}), TitleBlue);
    });
}

// The banner of the About window and the print preview, 399 x 114: the program's name over a
// diary page with its ruled lines and a pencil, on a sky-blue band that fades to white.
QImage banner(qreal scale) {
    return picture(399, 114, scale, [](QPainter& p) {
        p.setRenderHint(QPainter::TextAntialiasing);
        QLinearGradient ground(0, 0, 0, 114);
        ground.setColorAt(0.0, SkyBlue);
        ground.setColorAt(0.7, PaleBlue);
        ground.setColorAt(1.0, Qt::white);
        fillPicture(p, ground);
        p.fillRect(QRect(0, 0, 399, 4), FrameBlue);

        // A diary page, slightly turned, at the left.
        p.save();
        p.translate(52, 60);
        p.rotate(-8);
        p.setPen(QPen(TitleBlue, 1));
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(-30, -38, 60, 76), 3, 3);
        p.setPen(QPen(SkyBlue, 1));
        for (int y = -24; y <= 30; y += 9)
            p.drawLine(QPointF(-22, y), QPointF(22, y));
        p.setPen(QPen(QColor(0xE0, 0x40, 0x40), 1));
        p.drawLine(QPointF(-16, -36), QPointF(-16, 36));
        p.setPen(QPen(FrameBlue, 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(-10, -25), QPointF(14, -25));
        p.drawLine(QPointF(-10, -16), QPointF(8, -16));
        p.restore();

        // The pencil across the page's corner.
        p.save();
        p.translate(88, 84);
        p.rotate(-50);
        p.setPen(QPen(FrameBlue, 1));
        QLinearGradient body(0, -5, 0, 5);
        body.setColorAt(0.0, TextBlue);
        body.setColorAt(1.0, FrameBlue);
        p.setBrush(body);
        p.drawRect(QRectF(0, -5, 52, 10));
        p.setBrush(PaleBlue);
        p.drawRoundedRect(QRectF(52, -5, 9, 10), 2, 2);
        p.setBrush(QColor(0xF3, 0xE3, 0xC3));
        p.drawPath(triangle({0, -5}, {-15, 0}, {0, 5}));
        p.restore();

        // The name and what the program is.
        QFont lettering = font(48, true);
        lettering.setItalic(true);
        QPainterPath name;
        name.addText(122, 66, lettering, QStringLiteral("Vardel"));
        drawLettering(p, name, 3, 24, 68, QPen(TitleBlue, 1));
        p.setPen(FrameBlue);
        p.setFont(font(14, true));
        p.drawText(QRect(124, 74, 270, 20), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("Dzienniczek ucznia  ·  wersja 3.0"));
        p.setPen(QPen(TitleBlue, 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(124, 100), QPointF(380, 100));
    });
}

// The settings window's banner, 345 x 48: the word Ustawienia in blue lettering beside a gear, on a
// band that fades from white into the window's sky blue.
QImage settingsTitle(qreal scale) {
    return picture(345, 48, scale, [](QPainter& p) {
        QLinearGradient band(0, 0, 345, 0);
        band.setColorAt(0.0, Qt::white);
        band.setColorAt(1.0, SkyBlue);
        fillPicture(p, band);
        p.setPen(QPen(TitleBlue, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(0.5, 0.5, 344, 47));

        const QPointF centre(26, 24);
        QPainterPath gear = around(centre, 16, 0, [](int i) { return (i / 2) % 2 == 0 ? 16.0 : 12.0; });
        gear.addEllipse(centre, 5, 5);
        p.setPen(QPen(FrameBlue, 1));
        p.setBrush(TextBlue);
        p.drawPath(gear);

        QFont lettering = font(30, true);
        lettering.setItalic(true);
        QPainterPath text;
        text.addText(0, 0, lettering, QStringLiteral("Ustawienia"));
        const QRectF bounds = text.boundingRect();
        text.translate(56 - bounds.left(), (48 - bounds.height()) / 2 - bounds.top());
        drawLettering(p, text, 2, 8, 40, Qt::NoPen);
    });
}

// The program's icon, drawn on a 48 x 48 grid at any size: a blue diary with a ringed spine, a white
// label with ruled lines and a star on its cover, and the white page edges showing at the right.
QImage programIcon(int size) {
    return picture(48, 48, size / 48.0, [](QPainter& p) {
        p.setPen(QPen(SkyBlue, 1));
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(10.5, 5.5, 33, 39), 3, 3); // the pages
        QLinearGradient cover(0, 3, 0, 45);
        cover.setColorAt(0.0, TextBlue);
        cover.setColorAt(1.0, FrameBlue);
        p.setPen(QPen(FrameBlue, 1));
        p.setBrush(cover);
        p.drawRoundedRect(QRectF(6.5, 3.5, 34, 39), 3, 3);
        p.setPen(Qt::NoPen);
        p.setBrush(FrameBlue);
        p.drawRect(QRectF(7, 4, 6, 38)); // the spine
        p.setPen(QPen(PaleBlue, 2, Qt::SolidLine, Qt::RoundCap));
        for (int y = 9; y <= 37; y += 7)
            p.drawLine(QPointF(4, y), QPointF(11, y)); // the rings
        p.setPen(QPen(SkyBlue, 1));
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(17.5, 10.5, 18, 12), 2, 2); // the label
        p.setPen(QPen(TitleBlue, 1.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(21, 15), QPointF(32, 15));
        p.drawLine(QPointF(21, 18.5), QPointF(29, 18.5));
        fillPath(p, star({26.5, 32.5}, 6.5, 2.8), SkyBlue);
    });
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    const QDir icons(argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("."));
    using Draw = std::function<QImage(qreal scale)>;
    // Every picture at its own size (name.png) and at twice its size for sharp high-resolution
    // screens (name@2x.png).
    const std::pair<const char*, Draw> pictures[] = {
        {"belka", titleBar},
        {"image1", sideStrip},
        {"image2", calendarPage},
        {"image3", pencil},
        {"image4", markStar},
        {"month_previous", [](qreal scale) { return monthArrow(false, scale); }},
        {"month_next", [](qreal scale) { return monthArrow(true, scale); }},
        {"plan_title", planTitle},
        {"scroll_up_narrow", [](qreal scale) { return scrollButton(15, 22, true, scale); }},
        {"scroll_down_narrow", [](qreal scale) { return scrollButton(15, 22, false, scale); }},
        {"scroll_up", [](qreal scale) { return scrollButton(23, 22, true, scale); }},
        {"scroll_down", [](qreal scale) { return scrollButton(23, 22, false, scale); }},
        {"banner", banner},
        {"settings_title", settingsTitle},
    };
    bool ok = true;
    for (const auto& [name, draw] : pictures) {
        ok = draw(1).save(out.filePath(QLatin1String(name) + QLatin1String(".png"))) && ok;
        ok = draw(2).save(out.filePath(QLatin1String(name) + QLatin1String("@2x.png"))) && ok;
    }
    for (int size : {16, 32, 48, 64, 128, 256})
        ok = programIcon(size).save(icons.filePath(QStringLiteral("vardel-%1.png").arg(size))) && ok;
    return ok ? 0 : 1;
}
