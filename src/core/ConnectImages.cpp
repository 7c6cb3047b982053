/*
 * Draws the connection pictures and two sizes of mail icons with QPainter on transparent images.
 * Each public getter builds its whole list on its first call and keeps it in static storage, so
 * later calls return stored pixmaps. fromList maps an image number to its slot by subtracting the
 * list's first number, and gives a null pixmap outside the list.
 */
#include "core/ConnectImages.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <array>

namespace {

// The side, in pixels, of every connection image; the drawing coordinates below fit inside it.
constexpr int kConnectSize = 48;

// A small computer: a screen on a stand.
void drawComputer(QPainter& p, int x, int y)
{
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(200, 200, 200));
    p.drawRect(x, y, 14, 11);
    p.setBrush(QColor(0, 64, 160));
    p.drawRect(x + 2, y + 2, 10, 7);
    p.setBrush(QColor(160, 160, 160));
    p.drawRect(x + 4, y + 12, 6, 2);
}

// The far end: a globe for the web server, an envelope for the mail server.
void drawGlobe(QPainter& p, int x, int y)
{
    p.setPen(QPen(QColor(0, 80, 0), 1));
    p.setBrush(QColor(70, 140, 230));
    p.drawEllipse(x, y, 14, 14);
    p.setBrush(QColor(60, 170, 60));
    p.drawEllipse(x + 3, y + 3, 5, 4);
    p.drawEllipse(x + 7, y + 8, 4, 3);
}

void drawEnvelope(QPainter& p, const QRect& r, bool open)
{
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(open ? QColor(240, 240, 240) : QColor(255, 250, 205));
    p.drawRect(r);
    QPainterPath flap;
    // The open flap rises above the top edge by half the height. The closed flap comes down to the
    // centre of the envelope.
    if (open) {
        flap.moveTo(r.left(), r.top());
        flap.lineTo(r.center().x(), r.top() - r.height() / 2);
        flap.lineTo(r.right(), r.top());
    } else {
        flap.moveTo(r.left(), r.top());
        flap.lineTo(r.center().x(), r.center().y());
        flap.lineTo(r.right(), r.top());
    }
    p.setBrush(Qt::NoBrush);
    p.drawPath(flap);
}

QPixmap connectImage(int index)
{
    QImage img(kConnectSize, kConnectSize, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    drawComputer(p, 2, 28);
    // Only the mailbox idle image gets the envelope; frames 1 to 4 and the site idle image get the
    // globe.
    if (index == kConnectMailIdle)
        drawEnvelope(p, QRect(30, 6, 15, 10), false);
    else
        drawGlobe(p, 30, 4);
    // The line between the two ends, with a moving packet while connecting.
    p.setPen(QPen(QColor(90, 90, 90), 1, Qt::DotLine));
    p.drawLine(16, 30, 32, 18);
    if (index >= kConnectFirstFrame && index <= kConnectLastFrame) {
        // t is 0, 1/3, 2/3 and 1 for frames 1 to 4, so the packet moves along the line: frame 3
        // puts it at about (26.7, 22).
        const double t = (index - kConnectFirstFrame) / 3.0;
        const QPointF at(16 + 16 * t, 30 - 12 * t);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(230, 40, 40));
        p.drawEllipse(at, 3, 3);
    }
    return QPixmap::fromImage(img);
}

QPixmap mailImage(int index, int size)
{
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The envelope takes 5/8 of the height and sits at the bottom. At size 32 it is 20 high,
    // giving QRect(1, 11, 29, 19).
    const int h = size * 5 / 8;
    // Index 0 (read) draws the open envelope, and any other index the closed one.
    drawEnvelope(p, QRect(1, size - h - 1, size - 3, h - 1), index == 0);
    return QPixmap::fromImage(img);
}

template <std::size_t N, typename Make>
QPixmap fromList(std::array<QPixmap, N>& list, bool& made, int index, int first, Make make)
{
    // The first call draws all N images, whatever index it asks for.
    if (!made) {
        for (std::size_t i = 0; i < N; ++i)
            list[i] = make(first + static_cast<int>(i));
        made = true;
    }
    // ImgConnect(0) and ImgConnect(7) give null pixmaps, and ImgConnect(6) takes slot 5.
    if (index < first || index >= first + static_cast<int>(N))
        return QPixmap();
    return list[static_cast<std::size_t>(index - first)];
}

} // namespace

QPixmap ImgConnect(int index)
{
    // Six images, numbered from 1.
    static std::array<QPixmap, 6> list;
    static bool made = false;
    return fromList(list, made, index, 1, connectImage);
}

QPixmap imgEmail(int index)
{
    static std::array<QPixmap, 2> list;
    static bool made = false;
    return fromList(list, made, index, 0, [](int i) { return mailImage(i, 32); });
}

QPixmap imgEmailSm(int index)
{
    static std::array<QPixmap, 2> list;
    static bool made = false;
    return fromList(list, made, index, 0, [](int i) { return mailImage(i, 16); });
}
