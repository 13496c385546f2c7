#include "platform/qt/app_icon.h"

#include <QPixmap>

#include <cmath>

namespace tunelode::qt {

namespace {

enum Colour : uint {
    Navy = 1,
    Silver = 7,
    Grey = 8,
    White = 15,
    Transparent = 16,
};

QList<QRgb> vgaPalette()
{
    return {qRgb(0, 0, 0),       qRgb(0, 0, 128),   qRgb(0, 128, 0),   qRgb(0, 128, 128),
            qRgb(128, 0, 0),     qRgb(128, 0, 128), qRgb(128, 128, 0), qRgb(192, 192, 192),
            qRgb(128, 128, 128), qRgb(0, 0, 255),   qRgb(0, 255, 0),   qRgb(0, 255, 255),
            qRgb(255, 0, 0),     qRgb(255, 0, 255), qRgb(255, 255, 0), qRgb(255, 255, 255),
            qRgba(0, 0, 0, 0)};
}

bool inNote(double x, double y)
{
    const double headX = (x - 21.5) / 4.0, headY = (y - 26.0) / 2.8;
    const bool head = headX * headX + headY * headY <= 1.0;
    const bool stem = x >= 24.0 && x <= 25.6 && y >= 9.0 && y <= 26.0;
    const bool flag = x >= 25.6 && x <= 30.0 && y >= 9.0 + (x - 25.6) * 0.9 && y <= 12.0 + (x - 25.6) * 0.9;
    return head || stem || flag;
}

uint discColour(double x, double y)
{
    const double dx = x - 13.0, dy = y - 13.0;
    const double r = std::sqrt(dx * dx + dy * dy);
    if (r > 12.5 || r < 2.5)
        return Transparent;
    if (r > 11.3 || r < 3.6)
        return Grey;
    if (r < 5.0)
        return Silver;
    // A light reflection across the upper left of the playing surface.
    const bool glare = dx < 0 && dy < 0 && std::abs(dx - dy) < 4.0;
    return glare ? White : Silver;
}

} // namespace

QImage appIconImage(int size)
{
    QImage image(size, size, QImage::Format_Indexed8);
    image.setColorTable(vgaPalette());
    const double unit = 32.0 / size; // drawn on a 32-unit grid, sampled at pixel centres
    for (int py = 0; py < size; ++py) {
        for (int px = 0; px < size; ++px) {
            const double x = (px + 0.5) * unit, y = (py + 0.5) * unit;
            image.setPixel(px, py, inNote(x, y) ? Navy : discColour(x, y));
        }
    }
    return image;
}

QIcon appIcon()
{
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(appIconImage(32)));
    icon.addPixmap(QPixmap::fromImage(appIconImage(16)));
    return icon;
}

} // namespace tunelode::qt
