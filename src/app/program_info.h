#pragma once

// What the program tells about itself on its command line (--help).
namespace tunelode::app {

inline constexpr const char* kProgramSummary =
    "Finds the media files on one drive and lets you tidy them up.";

} // namespace tunelode::app
