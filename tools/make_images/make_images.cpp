// Draws the pictures of the desktop program's forms (icons, badges, animation strips) and writes
// them as PNG files into the folder given as the only argument (the shipped data/Images); with
// --weather, draws the maps of the city weather database into its folder (the shipped
// data/Weather) from the region files there. Run it again after changing a drawing or the database:
//   cmake --build build --target make_images && QT_QPA_PLATFORM=offscreen build/tools/make_images data/Images
//   QT_QPA_PLATFORM=offscreen build/tools/make_images --weather data/Weather
#include <QColor>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include "weather_maps.h"

#include <cstdio>
#include <functional>

namespace {

using Painter = std::function<void(QPainter&, int w, int h)>;

const QColor ink(40, 52, 70);
const QColor steel(86, 110, 140);
const QColor brick(178, 84, 60);
const QColor glass(120, 180, 225);
const QColor leaf(46, 139, 60);
const QColor sun(245, 180, 40);
const QColor paper(250, 248, 240);

QImage draw(int w, int h, const Painter& paint)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    paint(p, w, h);
    return image;
}

// A strip of `frames` pictures side by side, frame i painted by paint(p, w, h, i).
QImage strip(int w, int h, int frames, const std::function<void(QPainter&, int, int, int)>& paint)
{
    QImage image(w * frames, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < frames; ++i) {
        p.save();
        p.translate(i * w, 0);
        p.setClipRect(0, 0, w, h);
        paint(p, w, h, i);
        p.restore();
    }
    return image;
}

QFont boldFont(int pixels)
{
    QFont font("DejaVu Sans");
    font.setPixelSize(pixels);
    font.setBold(true);
    return font;
}

void roundedTile(QPainter& p, int w, int h, const QColor& top, const QColor& bottom)
{
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.setPen(QPen(bottom.darker(140), 1.2));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(1.5, 1.5, w - 3, h - 3), w * 0.18, h * 0.18);
}

// A small office block: the program's symbol.
void building(QPainter& p, QRectF r, const QColor& wall = QColor(205, 200, 190))
{
    p.setPen(QPen(ink, 1.2));
    p.setBrush(wall);
    p.drawRect(r);
    const int columns = 4, rows = 5;
    const double cw = r.width() / (columns * 2 + 1), rh = r.height() / (rows * 2 + 1);
    p.setPen(Qt::NoPen);
    p.setBrush(glass);
    for (int c = 0; c < columns; ++c)
        for (int row = 0; row < rows; ++row)
            p.drawRect(QRectF(r.left() + (2 * c + 1) * cw, r.top() + (2 * row + 1) * rh, cw, rh));
}

void folder(QPainter& p, int w, int h, bool open)
{
    p.setPen(QPen(QColor(150, 110, 30), 1.4));
    p.setBrush(QColor(240, 200, 90));
    QPainterPath back;
    back.moveTo(w * 0.1, h * 0.25);
    back.lineTo(w * 0.4, h * 0.25);
    back.lineTo(w * 0.48, h * 0.33);
    back.lineTo(w * 0.9, h * 0.33);
    back.lineTo(w * 0.9, h * 0.82);
    back.lineTo(w * 0.1, h * 0.82);
    back.closeSubpath();
    p.drawPath(back);
    p.setBrush(QColor(250, 220, 120));
    if (open) {
        QPolygonF front{{w * 0.18, h * 0.45}, {w * 0.98, h * 0.45}, {w * 0.86, h * 0.82}, {w * 0.06, h * 0.82}};
        p.drawPolygon(front);
    } else {
        p.drawRect(QRectF(w * 0.1, h * 0.42, w * 0.8, h * 0.4));
    }
}

void documentSheet(QPainter& p, QRectF r)
{
    p.setPen(QPen(ink, 1.2));
    p.setBrush(paper);
    QPainterPath path;
    const double fold = r.width() * 0.3;
    path.moveTo(r.topLeft());
    path.lineTo(r.right() - fold, r.top());
    path.lineTo(r.right(), r.top() + fold);
    path.lineTo(r.bottomRight());
    path.lineTo(r.bottomLeft());
    path.closeSubpath();
    p.drawPath(path);
    p.setPen(QPen(steel, 1));
    for (double y = r.top() + fold + 3; y < r.bottom() - 3; y += 4)
        p.drawLine(QPointF(r.left() + 4, y), QPointF(r.right() - 4, y));
}

void barChart(QPainter& p, QRectF r)
{
    p.setPen(QPen(ink, 1.4));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.bottomLeft(), r.topLeft());
    const QColor colours[] = {brick, sun, glass, leaf};
    const double heights[] = {0.55, 0.85, 0.4, 0.7};
    const double bw = r.width() / 9;
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 4; ++i) {
        p.setBrush(colours[i]);
        const double bh = r.height() * heights[i];
        p.drawRect(QRectF(r.left() + bw * (1 + 2 * i), r.bottom() - bh, bw * 1.4, bh));
    }
}

void playTriangle(QPainter& p, QRectF r, const QColor& colour)
{
    p.setPen(QPen(colour.darker(150), 1.2));
    p.setBrush(colour);
    p.drawPolygon(QPolygonF{r.topLeft(), QPointF(r.right(), r.center().y()), r.bottomLeft()});
}

void brickWall(QPainter& p, QRectF r)
{
    p.setPen(QPen(QColor(120, 60, 40), 1));
    p.setBrush(brick);
    const int rows = 4;
    const double bh = r.height() / rows;
    for (int row = 0; row < rows; ++row) {
        const double offset = (row % 2) ? r.width() / 6 : 0;
        for (double x = r.left() - offset; x < r.right(); x += r.width() / 3) {
            QRectF b(x, r.top() + row * bh, r.width() / 3, bh);
            p.drawRect(b.intersected(r));
        }
    }
}

void fan(QPainter& p, QPointF c, double radius, double angle)
{
    p.setPen(QPen(steel.darker(130), 1.2));
    p.setBrush(QColor(225, 232, 240));
    p.drawEllipse(c, radius, radius);
    p.setBrush(steel);
    for (int blade = 0; blade < 3; ++blade) {
        p.save();
        p.translate(c);
        p.rotate(angle + blade * 120);
        QPainterPath path;
        path.moveTo(0, 0);
        path.cubicTo(radius * 0.2, -radius * 0.5, radius * 0.7, -radius * 0.6, radius * 0.8, -radius * 0.1);
        path.cubicTo(radius * 0.5, 0, radius * 0.2, radius * 0.1, 0, 0);
        p.drawPath(path);
        p.restore();
    }
    p.setBrush(ink);
    p.drawEllipse(c, radius * 0.12, radius * 0.12);
}

void badge(QPainter& p, int w, int h, const QColor& colour, const QString& text)
{
    roundedTile(p, w, h, colour.lighter(135), colour.darker(115));
    p.setPen(Qt::white);
    p.setFont(boldFont(int(h * 0.42)));
    p.drawText(QRectF(0, 0, w, h), Qt::AlignCenter, text);
}

void leafShape(QPainter& p, QRectF r)
{
    QPainterPath path;
    path.moveTo(r.left(), r.bottom());
    path.cubicTo(r.left(), r.top(), r.right(), r.top(), r.right(), r.top());
    path.cubicTo(r.right(), r.bottom() - r.height() * 0.2, r.left() + r.width() * 0.3, r.bottom(), r.left(), r.bottom());
    p.setPen(QPen(leaf.darker(150), 1.2));
    p.setBrush(leaf.lighter(120));
    p.drawPath(path);
    p.drawLine(r.bottomLeft(), QPointF(r.right() - r.width() * 0.25, r.top() + r.height() * 0.25));
}

// A white letter on a blue disc: the help signs.
void letterDisc(QPainter& p, int w, int h, const char* letter)
{
    p.setPen(QPen(QColor(30, 90, 170), 1.4));
    p.setBrush(QColor(70, 140, 220));
    p.drawEllipse(QRectF(w * 0.1, h * 0.1, w * 0.8, h * 0.8));
    p.setPen(Qt::white);
    p.setFont(boldFont(int(h * 0.55)));
    p.drawText(QRectF(0, 0, w, h), Qt::AlignCenter, letter);
}

void exitDoor(QPainter& p, int w, int h)
{
    p.setPen(QPen(ink, 1.4));
    p.setBrush(QColor(140, 100, 70));
    p.drawRect(QRectF(w * 0.2, h * 0.12, w * 0.4, h * 0.76));
    p.setBrush(QColor(200, 60, 50));
    QPolygonF arrow{{w * 0.5, h * 0.42}, {w * 0.72, h * 0.42}, {w * 0.72, h * 0.32}, {w * 0.92, h * 0.5},
                    {w * 0.72, h * 0.68}, {w * 0.72, h * 0.58}, {w * 0.5, h * 0.58}};
    p.drawPolygon(arrow);
}

void compass(QPainter& p, int w, int h)
{
    const QPointF c(w / 2.0, h / 2.0);
    const double r = w * 0.4;
    p.setPen(QPen(ink, 1.4));
    p.setBrush(paper);
    p.drawEllipse(c, r, r);
    p.setBrush(QColor(200, 60, 50));
    p.drawPolygon(QPolygonF{{c.x(), c.y() - r * 0.85}, {c.x() + r * 0.2, c.y()}, {c.x() - r * 0.2, c.y()}});
    p.setBrush(steel);
    p.drawPolygon(QPolygonF{{c.x(), c.y() + r * 0.85}, {c.x() + r * 0.2, c.y()}, {c.x() - r * 0.2, c.y()}});
}

void arrowRight(QPainter& p, int w, int h, const QColor& colour)
{
    p.setPen(QPen(colour.darker(140), 1.2));
    p.setBrush(colour);
    p.drawPolygon(QPolygonF{{w * 0.05, h * 0.35}, {w * 0.6, h * 0.35}, {w * 0.6, h * 0.1}, {w * 0.95, h * 0.5},
                            {w * 0.6, h * 0.9}, {w * 0.6, h * 0.65}, {w * 0.05, h * 0.65}});
}

void floppy(QPainter& p, int w, int h)
{
    p.setPen(QPen(ink, 1.4));
    p.setBrush(QColor(60, 90, 150));
    p.drawRoundedRect(QRectF(w * 0.12, h * 0.12, w * 0.76, h * 0.76), 3, 3);
    p.setBrush(paper);
    p.drawRect(QRectF(w * 0.24, h * 0.5, w * 0.52, h * 0.34));
    p.setBrush(QColor(200, 205, 215));
    p.drawRect(QRectF(w * 0.3, h * 0.12, w * 0.4, h * 0.26));
}

void thermometer(QPainter& p, int w, int h)
{
    p.setPen(QPen(ink, 1.2));
    p.setBrush(paper);
    p.drawRoundedRect(QRectF(w * 0.42, h * 0.08, w * 0.16, h * 0.7), w * 0.08, w * 0.08);
    p.setBrush(QColor(210, 50, 40));
    p.drawEllipse(QPointF(w * 0.5, h * 0.8), w * 0.14, w * 0.14);
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(w * 0.46, h * 0.35, w * 0.08, h * 0.45));
}

void sunShape(QPainter& p, QPointF c, double r)
{
    p.setPen(QPen(sun.darker(130), 2));
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6;
        p.drawLine(QPointF(c.x() + std::cos(a) * r * 1.3, c.y() + std::sin(a) * r * 1.3),
                   QPointF(c.x() + std::cos(a) * r * 1.7, c.y() + std::sin(a) * r * 1.7));
    }
    p.setPen(QPen(sun.darker(130), 1));
    p.setBrush(sun);
    p.drawEllipse(c, r, r);
}

// One frame of the turning globe: meridians moving with `turn` (0 to 1 for a whole turn).
void globe(QPainter& p, int w, int h, double turn)
{
    const QPointF c(w / 2.0, h / 2.0);
    const double r = std::min(w, h) * 0.44;
    QRadialGradient sea(c - QPointF(r * 0.35, r * 0.35), r * 1.4);
    sea.setColorAt(0, QColor(120, 190, 240));
    sea.setColorAt(1, QColor(20, 70, 140));
    p.setPen(QPen(QColor(15, 50, 100), 1.2));
    p.setBrush(sea);
    p.drawEllipse(c, r, r);
    // Land masses: blobs on the sphere, drawn where they face the viewer.
    struct Blob { double lon, lat, size; };
    const Blob land[] = {{0.0, 0.5, 0.45}, {0.3, -0.3, 0.35}, {1.6, 0.6, 0.5}, {2.2, -0.4, 0.3},
                         {3.6, 0.3, 0.55}, {4.4, -0.5, 0.3}, {5.2, 0.7, 0.35}};
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 160, 80));
    p.save();
    QPainterPath clip;
    clip.addEllipse(c, r, r);
    p.setClipPath(clip);
    for (const Blob& b : land) {
        const double lon = b.lon + turn * 2 * M_PI;
        const double x = std::sin(lon) * std::cos(b.lat);
        const double z = std::cos(lon) * std::cos(b.lat);
        if (z <= 0)
            continue;
        const double y = -std::sin(b.lat);
        const double sx = b.size * r * std::max(0.25, z);
        p.drawEllipse(QPointF(c.x() + x * r, c.y() + y * r), sx, b.size * r * 0.75);
    }
    p.setPen(QPen(QColor(255, 255, 255, 90), 1));
    p.setBrush(Qt::NoBrush);
    for (int m = 0; m < 6; ++m) {
        const double lon = m * M_PI / 6 + turn * M_PI / 3;
        const double rx = std::abs(std::sin(lon)) * r;
        p.drawEllipse(c, rx, r);
    }
    for (int l = -2; l <= 2; ++l) {
        const double y = c.y() + l * r * 0.33;
        const double half = std::sqrt(std::max(0.0, r * r - (y - c.y()) * (y - c.y())));
        p.drawLine(QPointF(c.x() - half, y), QPointF(c.x() + half, y));
    }
    p.restore();
}

// One frame of the main menu's building animation: a building rising floor by floor, then the
// sun moving over it.
void buildingFrame(QPainter& p, int w, int h, int frame)
{
    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0, QColor(200, 225, 245));
    sky.setColorAt(1, QColor(240, 245, 250));
    p.fillRect(QRect(0, 0, w, h), sky);
    p.fillRect(QRectF(0, h * 0.85, w, h * 0.15), QColor(120, 170, 90));
    const int floors = std::min(frame + 1, 8);
    const double floorHeight = h * 0.08;
    const QRectF body(w * 0.3, h * 0.85 - floors * floorHeight, w * 0.4, floors * floorHeight);
    building(p, body);
    if (frame >= 8) {
        const double t = (frame - 8) / 12.0;
        sunShape(p, QPointF(w * (0.1 + 0.8 * t), h * (0.35 - 0.2 * std::sin(t * M_PI))), h * 0.07);
    }
}

bool save(const QImage& image, const QDir& dir, const char* name)
{
    const QString path = dir.filePath(name);
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc == 3 && QString(argv[1]) == "--weather")
        return drawWeatherMaps(QDir(QString::fromLocal8Bit(argv[2]))) ? 0 : 1;
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_images <Images folder>\n");
        return 2;
    }
    QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.exists() && !QDir().mkpath(dir.path())) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    const int icon = 40;
    bool ok = true;
    // Tool bar icons, in the order of the tool bar.
    ok &= save(draw(icon, icon, [](QPainter& p, int w, int h) { folder(p, w, h, true); }), dir, "tool-file.png");
    ok &= save(draw(icon, icon, [](QPainter& p, int w, int h) {
                   playTriangle(p, QRectF(w * 0.25, h * 0.15, w * 0.55, h * 0.7), QColor(60, 170, 80));
               }), dir, "tool-run.png");
    ok &= save(draw(icon, icon, [](QPainter& p, int w, int h) { barChart(p, QRectF(w * 0.12, h * 0.12, w * 0.76, h * 0.74)); }),
               dir, "tool-results.png");
    ok &= save(draw(icon, icon, [](QPainter& p, int w, int h) {
                   brickWall(p, QRectF(w * 0.08, h * 0.3, w * 0.55, h * 0.55));
                   p.setPen(QPen(ink, 1.2));
                   p.setBrush(glass);
                   p.drawRect(QRectF(w * 0.55, h * 0.12, w * 0.37, h * 0.45));
                   p.drawLine(QPointF(w * 0.735, h * 0.12), QPointF(w * 0.735, h * 0.57));
               }), dir, "tool-envelope.png");
    ok &= save(draw(icon, icon, [](QPainter& p, int w, int h) { fan(p, QPointF(w / 2.0, h / 2.0), w * 0.4, 15); }),
               dir, "tool-hvac.png");
    ok &= save(draw(56, icon, [](QPainter& p, int w, int h) { badge(p, w, h, steel, "90.1"); }), dir, "tool-code-901.png");
    ok &= save(draw(56, icon, [](QPainter& p, int w, int h) { badge(p, w, h, leaf, "189"); }), dir, "tool-code-189.png");
    ok &= save(draw(icon, icon, [](QPainter& p, int w, int h) { letterDisc(p, w, h, "?"); }), dir, "tool-help.png");
    ok &= save(draw(icon, icon, [](QPainter& p, int w, int h) { exitDoor(p, w, h); }), dir, "tool-exit.png");
    ok &= save(draw(icon, icon, [](QPainter& p, int w, int h) { compass(p, w, h); }), dir, "tool-orientation.png");

    // Workflow step icons.
    const int step = 32;
    ok &= save(draw(step, step, [](QPainter& p, int w, int h) { badge(p, w, h, steel, "C"); }), dir, "step-code.png");
    ok &= save(draw(step, step, [](QPainter& p, int w, int h) {
                   documentSheet(p, QRectF(w * 0.18, h * 0.08, w * 0.64, h * 0.84));
               }), dir, "step-project.png");
    ok &= save(draw(step, step, [](QPainter& p, int w, int h) {
                   p.setPen(QPen(QColor(150, 120, 20), 1.2));
                   p.setBrush(sun);
                   p.drawEllipse(QRectF(w * 0.12, h * 0.12, w * 0.76, h * 0.76));
                   p.setPen(QColor(110, 80, 0));
                   p.setFont(boldFont(int(h * 0.6)));
                   p.drawText(QRectF(0, 0, w, h), Qt::AlignCenter, "$");
               }), dir, "step-economics.png");
    ok &= save(draw(step, step, [](QPainter& p, int w, int h) {
                   p.setPen(QPen(QColor(170, 190, 210), 1));
                   for (int i = 1; i < 8; ++i) {
                       p.drawLine(QPointF(i * w / 8.0, 2), QPointF(i * w / 8.0, h - 2));
                       p.drawLine(QPointF(2, i * h / 8.0), QPointF(w - 2, i * h / 8.0));
                   }
                   p.setPen(QPen(ink, 1));
                   p.setBrush(QColor(240, 150, 90));
                   p.drawRect(QRectF(w * 0.25, h * 0.25, w * 0.375, h * 0.5));
                   p.setBrush(QColor(120, 190, 120));
                   p.drawRect(QRectF(w * 0.625, h * 0.25, w * 0.25, h * 0.5));
               }), dir, "step-sketch.png");
    ok &= save(draw(step, step, [](QPainter& p, int w, int h) {
                   building(p, QRectF(w * 0.22, h * 0.1, w * 0.56, h * 0.8));
               }), dir, "step-zones.png");
    ok &= save(draw(step, step, [](QPainter& p, int w, int h) {
                   playTriangle(p, QRectF(w * 0.25, h * 0.15, w * 0.55, h * 0.7), QColor(60, 170, 80));
               }), dir, "step-run.png");

    // Energy-code badges and the hint's pointers.
    ok &= save(draw(64, 36, [](QPainter& p, int w, int h) { badge(p, w, h, steel, "90.1"); }), dir, "badge-901.png");
    ok &= save(draw(64, 36, [](QPainter& p, int w, int h) {
                   roundedTile(p, w, h, leaf.lighter(135), leaf.darker(115));
                   leafShape(p, QRectF(w * 0.08, h * 0.2, h * 0.6, h * 0.6));
                   p.setPen(Qt::white);
                   p.setFont(boldFont(int(h * 0.42)));
                   p.drawText(QRectF(w * 0.3, 0, w * 0.7, h), Qt::AlignCenter, "189");
               }), dir, "badge-189.png");
    ok &= save(draw(28, 28, [](QPainter& p, int w, int h) {
                   p.setPen(QPen(leaf.darker(140), 1.2));
                   p.setBrush(leaf);
                   p.drawEllipse(QRectF(2, 2, w - 4, h - 4));
                   p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                   p.drawPolyline(QPolygonF{{w * 0.28, h * 0.52}, {w * 0.45, h * 0.7}, {w * 0.74, h * 0.32}});
               }), dir, "hint-done.png");
    ok &= save(draw(36, 22, [](QPainter& p, int w, int h) { arrowRight(p, w, h, QColor(220, 60, 50)); }), dir,
               "hint-pointer-right.png");
    ok &= save(draw(36, 22, [](QPainter& p, int w, int h) {
                   p.translate(w, 0);
                   p.scale(-1, 1);
                   arrowRight(p, w, h, QColor(220, 60, 50));
               }), dir, "hint-pointer-left.png");

    // The energy-code form's two choices and project information's pointer at its menu.
    ok &= save(draw(96, 64, [](QPainter& p, int w, int h) {
                   roundedTile(p, w, h, QColor(235, 240, 248), QColor(200, 210, 225));
                   building(p, QRectF(w * 0.08, h * 0.18, w * 0.3, h * 0.7));
                   p.translate(w * 0.42, h * 0.25);
                   badge(p, int(w * 0.52), int(h * 0.5), steel, "90.1");
               }), dir, "code-901.png");
    ok &= save(draw(96, 64, [](QPainter& p, int w, int h) {
                   roundedTile(p, w, h, QColor(232, 245, 232), QColor(195, 225, 195));
                   leafShape(p, QRectF(w * 0.08, h * 0.2, w * 0.3, h * 0.6));
                   p.setPen(leaf.darker(160));
                   p.setFont(boldFont(int(h * 0.3)));
                   p.drawText(QRectF(w * 0.38, 0, w * 0.6, h), Qt::AlignCenter, "189.1");
               }), dir, "code-189.png");
    // The materials chooser's two pictures: an insulated wall section and a double-glazed window.
    ok &= save(draw(96, 64, [](QPainter& p, int w, int h) {
                   roundedTile(p, w, h, QColor(248, 240, 232), QColor(225, 205, 190));
                   brickWall(p, QRectF(w * 0.1, h * 0.18, w * 0.34, h * 0.64));
                   p.setPen(QPen(QColor(200, 170, 60), 1));
                   p.setBrush(QColor(250, 225, 120));
                   p.drawRect(QRectF(w * 0.46, h * 0.18, w * 0.14, h * 0.64));  // insulation
                   p.setPen(QPen(ink, 1));
                   p.setBrush(QColor(215, 210, 200));
                   p.drawRect(QRectF(w * 0.62, h * 0.18, w * 0.08, h * 0.64));  // board
                   p.setPen(QPen(ink, 1.2));
                   p.drawLine(QPointF(w * 0.76, h * 0.3), QPointF(w * 0.9, h * 0.3));
                   p.drawLine(QPointF(w * 0.76, h * 0.5), QPointF(w * 0.9, h * 0.5));
                   p.drawLine(QPointF(w * 0.76, h * 0.7), QPointF(w * 0.9, h * 0.7));
               }), dir, "materials-opaque.png");
    ok &= save(draw(96, 64, [](QPainter& p, int w, int h) {
                   roundedTile(p, w, h, QColor(235, 244, 252), QColor(195, 215, 235));
                   const QRectF frame(w * 0.22, h * 0.12, w * 0.56, h * 0.76);
                   p.setPen(QPen(ink, 1.4));
                   p.setBrush(QColor(235, 235, 230));
                   p.drawRect(frame);
                   p.setBrush(glass);
                   const QRectF pane = frame.adjusted(w * 0.04, h * 0.06, -w * 0.04, -h * 0.06);
                   p.drawRect(QRectF(pane.left(), pane.top(), pane.width() / 2 - 2, pane.height()));
                   p.drawRect(QRectF(pane.center().x() + 2, pane.top(), pane.width() / 2 - 2, pane.height()));
                   p.setPen(QPen(QColor(255, 255, 255, 200), 1.6));
                   p.drawLine(QPointF(pane.left() + 4, pane.top() + 10), QPointF(pane.left() + 12, pane.top() + 2));
                   p.drawLine(QPointF(pane.center().x() + 6, pane.top() + 12),
                              QPointF(pane.center().x() + 14, pane.top() + 4));
               }), dir, "materials-window.png");
    ok &= save(draw(22, 36, [](QPainter& p, int w, int h) {
                   p.translate(0, h);
                   p.rotate(-90);
                   arrowRight(p, h, w, QColor(220, 60, 50));
               }), dir, "hint-arrow-up.png");

    // Pictures of the main menu's two retrieve buttons and the 3-D decoration.
    ok &= save(draw(56, 56, [](QPainter& p, int w, int h) {
                   documentSheet(p, QRectF(w * 0.3, h * 0.06, w * 0.55, h * 0.7));
                   building(p, QRectF(w * 0.1, h * 0.4, w * 0.4, h * 0.55));
               }), dir, "sample-project.png");
    ok &= save(draw(56, 56, [](QPainter& p, int w, int h) {
                   documentSheet(p, QRectF(w * 0.08, h * 0.06, w * 0.6, h * 0.8));
                   barChart(p, QRectF(w * 0.4, h * 0.45, w * 0.52, h * 0.45));
               }), dir, "previous-output.png");
    ok &= save(draw(110, 80, [](QPainter& p, int w, int h) {
                   // Three stacked levels in an oblique view.
                   const double dx = w * 0.22, dy = h * 0.14;
                   for (int level = 2; level >= 0; --level) {
                       const double top = h * 0.2 + level * h * 0.2;
                       QPolygonF roof{{w * 0.1, top + dy}, {w * 0.1 + dx, top}, {w * 0.9, top},
                                      {w * 0.9 - dx, top + dy}};
                       p.setPen(QPen(ink, 1));
                       p.setBrush(QColor(180 - level * 20, 200 - level * 10, 225));
                       p.drawPolygon(roof);
                       p.setBrush(QColor(150 - level * 20, 170 - level * 10, 200));
                       p.drawRect(QRectF(w * 0.1, top + dy, w * 0.8 - dx, h * 0.2 - dy));
                   }
               }), dir, "sketch-3d.png");

    // Start-up decorations.
    ok &= save(draw(96, 96, [](QPainter& p, int w, int h) {
                   building(p, QRectF(w * 0.28, h * 0.12, w * 0.44, h * 0.8));
                   sunShape(p, QPointF(w * 0.82, h * 0.16), w * 0.08);
               }), dir, "startup-building.png");
    ok &= save(draw(48, 48, [](QPainter& p, int w, int h) { thermometer(p, w, h); }), dir, "startup-thermometer.png");
    ok &= save(draw(48, 48, [](QPainter& p, int w, int h) { sunShape(p, QPointF(w / 2.0, h / 2.0), w * 0.2); }), dir,
               "startup-sun.png");

    // Quick-action panel, view-output panel and help forms.
    ok &= save(draw(icon, icon, [](QPainter& p, int w, int h) {
                   documentSheet(p, QRectF(w * 0.2, h * 0.1, w * 0.6, h * 0.8));
                   p.setPen(QPen(QColor(60, 170, 80), 3));
                   p.drawLine(QPointF(w * 0.62, h * 0.62), QPointF(w * 0.62, h * 0.92));
                   p.drawLine(QPointF(w * 0.47, h * 0.77), QPointF(w * 0.77, h * 0.77));
               }), dir, "file-new.png");
    ok &= save(draw(icon, icon, [](QPainter& p, int w, int h) { folder(p, w, h, true); }), dir, "file-open.png");
    ok &= save(draw(icon, icon, [](QPainter& p, int w, int h) { floppy(p, w, h); }), dir, "file-save.png");
    ok &= save(draw(icon, icon, [](QPainter& p, int w, int h) { exitDoor(p, w, h); }), dir, "file-exit.png");
    ok &= save(draw(48, 48, [](QPainter& p, int w, int h) { barChart(p, QRectF(w * 0.12, h * 0.12, w * 0.76, h * 0.74)); }),
               dir, "view-current.png");
    ok &= save(draw(48, 48, [](QPainter& p, int w, int h) {
                   folder(p, w, h, false);
                   barChart(p, QRectF(w * 0.3, h * 0.45, w * 0.45, h * 0.3));
               }), dir, "view-retrieve.png");
    ok &= save(draw(icon, icon, [](QPainter& p, int w, int h) { letterDisc(p, w, h, "i"); }), dir, "help-about.png");
    ok &= save(draw(icon, icon, [](QPainter& p, int w, int h) {
                   p.setPen(QPen(ink, 1.2));
                   p.setBrush(QColor(200, 70, 60));
                   p.drawRect(QRectF(w * 0.15, h * 0.2, w * 0.34, h * 0.6));
                   p.setBrush(QColor(60, 110, 180));
                   p.drawRect(QRectF(w * 0.51, h * 0.2, w * 0.34, h * 0.6));
                   p.setPen(QPen(paper, 1));
                   for (double y = h * 0.3; y < h * 0.75; y += 4) {
                       p.drawLine(QPointF(w * 0.2, y), QPointF(w * 0.44, y));
                       p.drawLine(QPointF(w * 0.56, y), QPointF(w * 0.8, y));
                   }
               }), dir, "help-learn.png");
    ok &= save(draw(icon, icon, [](QPainter& p, int w, int h) {
                   documentSheet(p, QRectF(w * 0.15, h * 0.1, w * 0.6, h * 0.8));
                   building(p, QRectF(w * 0.55, h * 0.45, w * 0.32, h * 0.45));
               }), dir, "help-introduction.png");
    ok &= save(draw(icon, icon, [](QPainter& p, int w, int h) {
                   documentSheet(p, QRectF(w * 0.2, h * 0.1, w * 0.6, h * 0.8));
                   p.setPen(QPen(QColor(200, 60, 50), 2));
                   p.drawEllipse(QPointF(w * 0.66, h * 0.76), w * 0.12, w * 0.12);
               }), dir, "help-license.png");
    ok &= save(draw(icon, icon, [](QPainter& p, int w, int h) {
                   p.setPen(QPen(ink, 1.2));
                   p.setBrush(QColor(230, 235, 245));
                   p.drawRect(QRectF(w * 0.12, h * 0.15, w * 0.76, h * 0.7));
                   p.setPen(QPen(steel, 1));
                   for (double y = h * 0.28; y < h * 0.8; y += 5)
                       p.drawLine(QPointF(w * 0.2, y), QPointF(w * 0.8, y));
               }), dir, "help-viewer.png");

    // Animation strips: 24 frames of the turning globe, 21 frames of the building.
    ok &= save(strip(120, 120, 24, [](QPainter& p, int w, int h, int i) { globe(p, w, h, i / 24.0); }), dir,
               "Rotating-Globe.png");
    ok &= save(strip(120, 90, 21, [](QPainter& p, int w, int h, int i) { buildingFrame(p, w, h, i); }), dir,
               "Building-Animation.png");
    return ok ? 0 : 1;
}
