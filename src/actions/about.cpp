/*
 * Builds the About box from its fixed layout; OK closes it.
 */
#include "actions/about.h"

#include "actions/about_layout.h"

namespace tunelode::actions {

About::About(platform::WindowFactory& windows) : window_(windows.create(AboutLayout()))
{
    window_->button("cmdOk").onClick([this] { cmdOk_Click(); });
    // Closing from the title bar takes the same path as OK, so both close the window.
    window_->onCloseRequest([this] { cmdOk_Click(); });
}

void About::showModal() { window_->showModal(); }

void About::cmdOk_Click() { window_->close(); }

} // namespace tunelode::actions
