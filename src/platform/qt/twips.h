#pragma once

#include <QRect>

namespace tunelode::qt {

// Converts layout twips (1/1440 inch) to pixels and back at the primary
// screen's logical DPI: 15 twips per pixel at 96 DPI.
class Twips {
public:
    Twips(); // the primary screen's DPI
    Twips(double dpiX, double dpiY);

    int toPixelsX(int twips) const;
    int toPixelsY(int twips) const;
    int toTwipsX(int pixels) const;
    int toTwipsY(int pixels) const;
    QRect toPixels(int left, int top, int width, int height) const;

private:
    double dpiX_;
    double dpiY_;
};

} // namespace tunelode::qt
