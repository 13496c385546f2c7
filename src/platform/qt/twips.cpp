/*
 * Converts between twips and pixels by scaling with DPI/1440 and rounding to the nearest pixel.
 * Twips() reads the primary screen's logical DPI once and keeps it.
 */
#include "platform/qt/twips.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace tunelode::qt {

namespace {

constexpr double kTwipsPerInch = 1440.0;

double ScreenDpi(bool horizontal)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 96.0;
    return horizontal ? screen->logicalDotsPerInchX() : screen->logicalDotsPerInchY();
}

// Rounding is per call, so a round trip can drift: at 96 DPI, toPixelsX(100) is 6.67, rounded to
// 7, and toTwipsX(7) is 105.
int Scale(int value, double factor) { return static_cast<int>(std::lround(value * factor)); }

} // namespace

Twips::Twips() : Twips(ScreenDpi(true), ScreenDpi(false)) {}

Twips::Twips(double dpiX, double dpiY) : dpiX_(dpiX), dpiY_(dpiY) {}

int Twips::toPixelsX(int twips) const { return Scale(twips, dpiX_ / kTwipsPerInch); }
int Twips::toPixelsY(int twips) const { return Scale(twips, dpiY_ / kTwipsPerInch); }
int Twips::toTwipsX(int pixels) const { return Scale(pixels, kTwipsPerInch / dpiX_); }
int Twips::toTwipsY(int pixels) const { return Scale(pixels, kTwipsPerInch / dpiY_); }

QRect Twips::toPixels(int left, int top, int width, int height) const
{
    return QRect(toPixelsX(left), toPixelsY(top), toPixelsX(width), toPixelsY(height));
}

} // namespace tunelode::qt
