#include "weather_maps.h"

#include "model/data/city_database.h"
#include "model/text/text_layer.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <vector>

namespace {

constexpr int width = 480;
constexpr int height = 320;
constexpr int maxLabels = 14;

struct Dot {
    QString name;
    double east, north;
    bool real;
};

QString latin1(const std::string& text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

Dot dotOf(const haldrix::CityRecord& record)
{
    return {latin1(record.city()), -record.longitude, record.latitude,
            record.leadText.rfind("Real typical year", 0) == 0};
}

// Grid spacing of about four to eight lines across a span of degrees.
double gridStep(double span)
{
    for (double step : {1.0, 2.0, 5.0, 10.0, 15.0, 30.0})
        if (span / step <= 8)
            return step;
    return 60.0;
}

QImage map(const QString& title, const QString& subtitle, std::vector<Dot> dots)
{
    // Across the date line the map runs on from 180 east.
    double west = 1e9, east = -1e9;
    for (const Dot& d : dots) {
        west = std::min(west, d.east);
        east = std::max(east, d.east);
    }
    if (east - west > 180)
        for (Dot& d : dots)
            if (d.east < 0)
                d.east += 360;
    double minE = 1e9, maxE = -1e9, minN = 1e9, maxN = -1e9;
    for (const Dot& d : dots) {
        minE = std::min(minE, d.east);
        maxE = std::max(maxE, d.east);
        minN = std::min(minN, d.north);
        maxN = std::max(maxN, d.north);
    }
    const double spanE = std::max(maxE - minE, 8.0) * 1.25;
    const double spanN = std::max(maxN - minN, 6.0) * 1.3;
    const double midE = (minE + maxE) / 2, midN = (minN + maxN) / 2;
    const QRectF frame(16, 52, width - 32, height - 68);
    // One degree of longitude as wide as one of latitude at the map's middle latitude.
    const double squeeze = std::max(std::cos(midN * M_PI / 180.0), 0.2);
    const double scale = std::min(frame.width() / (spanE * squeeze), frame.height() / spanN);
    auto at = [&](double e, double n) {
        return QPointF(frame.center().x() + (e - midE) * squeeze * scale, frame.center().y() - (n - midN) * scale);
    };

    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(236, 243, 248));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    p.fillRect(QRectF(0, 0, width, 46), QColor(40, 52, 70));
    QFont titleFont;
    titleFont.setPixelSize(20);
    titleFont.setBold(true);
    p.setFont(titleFont);
    p.setPen(Qt::white);
    p.drawText(QRectF(14, 2, width - 28, 26), Qt::AlignLeft | Qt::AlignVCenter, title);
    QFont small;
    small.setPixelSize(12);
    p.setFont(small);
    p.drawText(QRectF(14, 26, width - 28, 18), Qt::AlignLeft | Qt::AlignVCenter, subtitle);

    // The grid, labelled in degrees north and east.
    p.setClipRect(frame);
    const double stepE = gridStep(frame.width() / (squeeze * scale));
    const double stepN = gridStep(frame.height() / scale);
    p.setPen(QPen(QColor(170, 190, 210), 1));
    const double leftE = midE - frame.width() / 2 / (squeeze * scale), rightE = midE + frame.width() / 2 / (squeeze * scale);
    const double bottomN = midN - frame.height() / 2 / scale, topN = midN + frame.height() / 2 / scale;
    for (double e = std::ceil(leftE / stepE) * stepE; e <= rightE; e += stepE) {
        p.drawLine(at(e, bottomN), at(e, topN));
        const double shown = e > 180 ? e - 360 : e;
        p.drawText(at(e, bottomN) + QPointF(3, -4), QString::number(std::abs(shown)) + (shown < 0 ? "W" : shown > 0 ? "E" : ""));
    }
    for (double n = std::ceil(bottomN / stepN) * stepN; n <= topN; n += stepN) {
        p.drawLine(at(leftE, n), at(rightE, n));
        p.drawText(at(leftE, n) + QPointF(3, -3), QString::number(std::abs(n)) + (n < 0 ? "S" : n > 0 ? "N" : ""));
    }

    const QColor ink(40, 52, 70), dotColour(178, 84, 60);
    QFont label;
    label.setPixelSize(11);
    p.setFont(label);
    for (std::size_t i = 0; i < dots.size(); ++i) {
        const QPointF c = at(dots[i].east, dots[i].north);
        p.setPen(QPen(dotColour, 1.5));
        p.setBrush(dots[i].real ? QBrush(dotColour) : QBrush(Qt::white));
        p.drawEllipse(c, 3.5, 3.5);
        if (dots.size() <= static_cast<std::size_t>(maxLabels)) {
            p.setPen(ink);
            p.drawText(c + QPointF(6, 4), dots[i].name);
        }
    }
    p.setClipping(false);
    p.setPen(QPen(ink, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(frame);
    return image;
}

bool save(const QImage& image, const QDir& folder, const QString& name)
{
    if (!QDir().mkpath(folder.path()) || !image.save(folder.filePath(name), "JPG", 85)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(folder.filePath(name)));
        return false;
    }
    return true;
}

QString citiesText(std::size_t real, std::size_t estimated)
{
    const auto cities = [](std::size_t n) { return QString::number(n) + (n == 1 ? " city" : " cities"); };
    if (!estimated)
        return cities(real) + " with real typical years";
    if (!real)
        return cities(estimated) + " estimated from climate normals";
    return cities(real + estimated) + ": " + QString::number(real) + " real typical years, " +
           QString::number(estimated) + " estimated (open dots)";
}

}  // namespace

bool drawWeatherMaps(const QDir& weatherFolder)
{
    bool ok = true;
    for (int r = 1; r <= 8; ++r) {
        const std::string path = weatherFolder.filePath(QString::fromStdString(haldrix::regionFileName(r))).toStdString();
        haldrix::RegionCities cities;
        try {
            cities = haldrix::readRegionCities(path);
        } catch (const haldrix::FileError&) {
            std::fprintf(stderr, "cannot read %s\n", path.c_str());
            ok = false;
            continue;
        }
        const QDir folder(weatherFolder.filePath("Region" + QString::number(r)));
        const QString stem = haldrix::weatherRegionStems[r];
        std::vector<Dot> all;
        std::map<std::string, std::vector<Dot>> places;
        std::vector<std::string> order;
        for (const haldrix::CityRecord& record : cities.records) {
            all.push_back(dotOf(record));
            if (!places.count(record.placeText()))
                order.push_back(record.placeText());
            places[record.placeText()].push_back(dotOf(record));
        }
        auto count = [](const std::vector<Dot>& dots, bool real) {
            return static_cast<std::size_t>(std::count_if(dots.begin(), dots.end(), [real](const Dot& d) { return d.real == real; }));
        };
        if (r <= 2) {
            ok &= save(map(stem, citiesText(count(all, true), count(all, false)), all), folder, stem + ".jpg");
            continue;
        }
        for (const std::string& place : order) {
            const std::vector<Dot>& dots = places[place];
            ok &= save(map(latin1(place), stem + ": " + citiesText(count(dots, true), count(dots, false)), dots), folder,
                       latin1(place) + ".jpg");
        }
    }
    return ok;
}
