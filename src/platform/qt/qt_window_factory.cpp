/*
 * Each build makes a fresh QtWindow that shares the single file opener given at construction.
 */
#include "platform/qt/qt_window_factory.h"

#include "platform/qt/qt_window.h"

namespace tunelode::qt {

std::unique_ptr<platform::Window> QtWindowFactory::build(const platform::WindowLayout& layout)
{
    return std::make_unique<QtWindow>(layout, files_);
}

} // namespace tunelode::qt
