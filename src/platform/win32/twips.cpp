/*
 * Reads the screen's logical DPI once and converts with MulDiv at 1440 twips per inch.
 */
#include "platform/win32/twips.h"

#include <windows.h>

namespace tunelode::win32 {

Twips::Twips()
{
    HDC screen = ::GetDC(nullptr);
    dpiX_ = ::GetDeviceCaps(screen, LOGPIXELSX);
    dpiY_ = ::GetDeviceCaps(screen, LOGPIXELSY);
    ::ReleaseDC(nullptr, screen);
    // A failed read falls back to 96 DPI, so no zero ever becomes a divisor.
    if (dpiX_ <= 0 || dpiY_ <= 0)
        dpiX_ = dpiY_ = 96;
}

int Twips::scale(int value, int numerator, int denominator)
{
    return ::MulDiv(value, numerator, denominator); // rounds to the nearest
}

} // namespace tunelode::win32
