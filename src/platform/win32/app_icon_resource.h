#pragma once

// Resource identifiers, shared by tunelode.rc and the code.
#define TUNELODE_ICON 1
