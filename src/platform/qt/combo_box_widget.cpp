#include "platform/qt/combo_box_widget.h"
