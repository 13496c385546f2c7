#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tunelode::posix {

// Whether a path is a folder, asked of its file system; may block for as
// long as that file system takes to answer.
using IsFolderQuery = std::function<bool(const std::string& path)>;

// Asks `isFolder` of each mount point, each on a thread of its own, and
// waits at most `bound` for the answers: a mount that has not answered by
// then (a share whose server is gone, a stuck FUSE daemon) gets no answer
// here. A mount point still asked from an earlier call is not asked again
// until that answer comes, so a mount that never answers costs one thread,
// not one per call, and later calls do not wait for it at all.
std::vector<std::optional<bool>> ProbeMountPoints(const std::vector<std::string>& mountPoints,
                                                  std::chrono::milliseconds bound,
                                                  const IsFolderQuery& isFolder);

} // namespace tunelode::posix
