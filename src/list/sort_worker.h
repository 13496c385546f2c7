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
// has called `done` or has been destroyed.
class SortWorker {
public:
    // Starts at once on the rows at `places` in `rows`. `done` runs on the
    // worker's thread once the order is ready. A stop keeps it from running
    // only when it comes before the order is ready: `done` may run just
    // after a stop, so what it reports must check that the sort is still wanted.
    SortWorker(RowStore::Blocks rows, std::vector<std::uint32_t> places, SortRequest request,
               const platform::Collator& collator, std::function<void()> done);
    // Stops the computation and waits for the thread.
    ~SortWorker();
    SortWorker(const SortWorker&) = delete;
    SortWorker& operator=(const SortWorker&) = delete;

    const SortRequest& request() const { return request_; }
    // After `done`: the places of the rows given, in the new order.
    std::vector<std::uint32_t> takeOrder();

private:
    SortRequest request_;
    std::vector<std::uint32_t> order_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

} // namespace tunelode::list
