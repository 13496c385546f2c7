#include "platform/qt/label_fit.h"

#include <QFontMetrics>
#include <QLabel>

namespace tunelode::qt {

namespace {
constexpr double kSmallestPoints = 6.0;
constexpr double kStepPoints = 0.25;
} // namespace

void FitLabelText(QLabel& label, double layoutPoints)
{
    QFont font = label.font();
    font.setPointSizeF(layoutPoints);
    // Desktop fonts run a little taller than the classic ones: a box of one
    // and a half lines or more was meant for two.
    const bool severalLines = label.height() >= QFontMetrics(font).lineSpacing() * 3 / 2;
    label.setWordWrap(severalLines);
    if (!severalLines) {
        while (font.pointSizeF() > kSmallestPoints &&
               QFontMetrics(font).horizontalAdvance(label.text()) > label.width())
            font.setPointSizeF(font.pointSizeF() - kStepPoints);
    }
    label.setFont(font);
}

} // namespace tunelode::qt
