/*
 * Owns every Win32 service object for one run and gathers references to them into one
 * platform::Services.
 */
#pragma once

#include "platform/services.h"
#include "platform/win32/user_number_locale.h"
#include "platform/win32/win32_collator.h"
#include "platform/win32/win32_drive_catalog.h"
#include "platform/win32/win32_file_actions.h"
#include "platform/win32/win32_file_system.h"
#include "platform/win32/win32_platform.h"

#include <memory>

namespace tunelode::win32 {

// Every service the window logic takes, realised on Win32, for one program
// run: what the program, its tests and its benchmarks start from.
class Win32Services {
public:
    Win32Platform& toolkit() { return toolkit_; }
    platform::Services& services() { return services_; }

private:
    // Members are built in declaration order, so everything services_ takes already exists when
    // services_, declared last, is built; declaring it above them would hand it unbuilt objects.
    Win32Platform toolkit_;
    // The file system is the one service held and handed over as a shared_ptr; the others are
    // passed as references.
    std::shared_ptr<Win32FileSystem> fileSystem_ = std::make_shared<Win32FileSystem>();
    Win32DriveCatalog drives_;
    Win32FileActions files_;
    Win32Collator collator_;
    platform::Services services_{toolkit_.windows(),
                                 toolkit_.messages(),
                                 toolkit_.program(),
                                 toolkit_.pump(),
                                 toolkit_.uiThread(),
                                 toolkit_.settings(),
                                 fileSystem_,
                                 drives_,
                                 files_,
                                 collator_,
                                 UserNumberLocale()};
};

} // namespace tunelode::win32
