#pragma once

#include "list/file_list.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <thread>
#include <vector>

namespace tunelode::list {

// One sort of a list's first rows by one column, computed on a thread of its
// own. The rows given must stay where they are, unchanged, until the worker
// has called `done` or has been destroyed; rows may be added after them.
class SortWorker {
public:
    // Starts at once. `done` runs on the worker's thread once the order is
    // ready, never after a stop.
    SortWorker(std::vector<const FileList::Row*> rows, SortRequest request,
               const platform::Collator& collator, std::function<void()> done);
    // Stops the computation and waits for the thread.
    ~SortWorker();
    SortWorker(const SortWorker&) = delete;
    SortWorker& operator=(const SortWorker&) = delete;

    const SortRequest& request() const { return request_; }
    // After `done`: for each position in the new order, the row's position
    // before the sort.
    std::vector<std::uint32_t> takeOrder();

private:
    SortRequest request_;
    std::vector<std::uint32_t> order_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

} // namespace tunelode::list
