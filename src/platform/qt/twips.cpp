#include "platform/qt/twips.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace tunelode::qt {

namespace {

constexpr double twipsPerInch = 1440.0;

double screenDpi(bool horizontal)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 96.0;
    return horizontal ? screen->logicalDotsPerInchX() : screen->logicalDotsPerInchY();
}

int scale(int value, double factor) { return static_cast<int>(std::lround(value * factor)); }

} // namespace

Twips::Twips() : Twips(screenDpi(true), screenDpi(false)) {}

Twips::Twips(double dpiX, double dpiY) : dpiX_(dpiX), dpiY_(dpiY) {}

int Twips::toPixelsX(int twips) const { return scale(twips, dpiX_ / twipsPerInch); }
int Twips::toPixelsY(int twips) const { return scale(twips, dpiY_ / twipsPerInch); }
int Twips::toTwipsX(int pixels) const { return scale(pixels, twipsPerInch / dpiX_); }
int Twips::toTwipsY(int pixels) const { return scale(pixels, twipsPerInch / dpiY_); }

QRect Twips::toPixels(int left, int top, int width, int height) const
{
    return QRect(toPixelsX(left), toPixelsY(top), toPixelsX(width), toPixelsY(height));
}

} // namespace tunelode::qt
