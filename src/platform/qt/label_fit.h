#pragma once

class QLabel;

namespace tunelode::qt {

// Makes a label's text fit the box its layout gives it. A box made for
// several lines wraps the text at word breaks; a one-line box keeps the text
// on one line and, where the desktop font is wider than the one the layout
// was measured with, draws it a little smaller rather than cut it off.
void FitLabelText(QLabel& label, double layoutPoints);

} // namespace tunelode::qt
