#include "platform/posix/mount_point_probe.h"

#include "rules/spare_threads.h"

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>

namespace tunelode::posix {
namespace {

// The answers by mount point, shared with the threads asking: a thread that
// answers after its caller has gone, or at the process's end, still finds it.
struct Answers {
    std::mutex mutex;
    std::condition_variable answered;
    std::map<std::string, std::optional<bool>> byPath; // nothing yet: still being asked
};

std::shared_ptr<Answers> SharedAnswers()
{
    static const auto answers = std::make_shared<Answers>();
    return answers;
}

} // namespace

std::vector<std::optional<bool>> ProbeMountPoints(const std::vector<std::string>& mountPoints,
                                                  std::chrono::milliseconds bound,
                                                  const IsFolderQuery& isFolder)
{
    const std::shared_ptr<Answers> answers = SharedAnswers();
    std::unique_lock lock(answers->mutex);
    std::vector<std::string> asked;
    for (const std::string& path : mountPoints) {
        const auto [at, added] = answers->byPath.try_emplace(path);
        if (!added && !at->second)
            continue; // still being asked
        at->second.reset();
        asked.push_back(path);
        rules::RunOnSpareThread([answers, path, isFolder] {
            const bool folder = isFolder(path);
            const std::lock_guard answerLock(answers->mutex);
            answers->byPath[path] = folder;
            answers->answered.notify_all();
        });
    }
    answers->answered.wait_for(lock, bound, [&] {
        for (const std::string& path : asked) {
            if (!answers->byPath[path])
                return false;
        }
        return true;
    });
    std::vector<std::optional<bool>> result;
    for (const std::string& path : mountPoints) {
        const auto at = answers->byPath.find(path);
        result.push_back(at->second);
        if (at->second)
            answers->byPath.erase(at); // asked afresh next time: mounts come and go
    }
    return result;
}

} // namespace tunelode::posix
