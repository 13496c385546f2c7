#pragma once

namespace tunelode::win32 {

// Twips (1/1440 inch) to pixels and back at the screen's logical DPI.
class Twips {
public:
    Twips(); // reads the screen's logical DPI
    Twips(int dpiX, int dpiY) : dpiX_(dpiX), dpiY_(dpiY) {}

    int toPixelsX(int twips) const { return scale(twips, dpiX_, 1440); }
    int toPixelsY(int twips) const { return scale(twips, dpiY_, 1440); }
    int toTwipsX(int pixels) const { return scale(pixels, 1440, dpiX_); }
    int toTwipsY(int pixels) const { return scale(pixels, 1440, dpiY_); }
    int dpiY() const { return dpiY_; }

private:
    static int scale(int value, int numerator, int denominator);

    int dpiX_;
    int dpiY_;
};

} // namespace tunelode::win32
