#pragma once

#include "platform/file_opener.h"
#include "platform/ui.h"

namespace tunelode::qt {

// Builds Qt windows whose media players open files with `files`.
class QtWindowFactory : public platform::WindowFactory {
public:
    explicit QtWindowFactory(platform::FileOpener& files) : files_(files) {}

protected:
    std::unique_ptr<platform::Window> build(const platform::WindowLayout& layout) override;

private:
    platform::FileOpener& files_;
};

} // namespace tunelode::qt
