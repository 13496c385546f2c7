// The About box, modal over the main window.
#include "app/main_window.h"

#include "actions/about.h"

namespace tunelode::app {

void Main::mnuAbout_Click()
{
    actions::About about(services_.windows);
    about.showModal();
}

} // namespace tunelode::app
