#pragma once

#include "platform/win32/registry_settings_store.h"
#include "platform/win32/twips.h"
#include "platform/win32/win32_ui_services.h"
#include "rules/memory_fallback_settings.h"
#include "rules/process_end.h"
#include "rules/throttled_pump.h"

namespace tunelode::win32 {

class Win32WindowFactory : public platform::WindowFactory {
protected:
    std::unique_ptr<platform::Window> build(const platform::WindowLayout& layout) override;

private:
    Twips twips_;
};

// The Win32 user interface services for one program run: common controls
// and the window class set up, windows, message boxes, the pump, settings.
class Win32Platform {
public:
    Win32Platform();

    platform::WindowFactory& windows() { return windows_; }
    platform::MessageBoxes& messages() { return messages_; }
    platform::Program& program() { return program_; }
    platform::EventPump& pump() { return pump_; }
    platform::UiThread& uiThread() { return uiThread_; }
    platform::SettingsStore& settings() { return settings_; }

    // The message loop; returns the code of WM_QUIT.
    int exec();

private:
    Win32WindowFactory windows_;
    Win32MessageBoxes messages_;
    rules::ProcessEnd program_;
    Win32EventPump messagePump_;
    rules::ThrottledPump pump_{messagePump_};
    Win32UiThread uiThread_;
    RegistrySettingsStore registry_;
    rules::MemoryFallbackSettings settings_{registry_};
};

} // namespace tunelode::win32
