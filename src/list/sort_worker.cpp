#include "list/sort_worker.h"

#include "list/sort_order.h"

namespace tunelode::list {

SortWorker::SortWorker(std::vector<const FileList::Row*> rows, SortRequest request,
                       const platform::Collator& collator, std::function<void()> done)
    : request_(request)
{
    thread_ = std::thread([this, rows = std::move(rows), &collator, done = std::move(done)] {
        std::vector<std::uint32_t> order =
            SortOrder(rows, request_.column, request_.descending, collator, stop_);
        if (stop_)
            return;
        order_ = std::move(order);
        done();
    });
}

SortWorker::~SortWorker()
{
    stop_ = true;
    if (thread_.joinable())
        thread_.join();
}

std::vector<std::uint32_t> SortWorker::takeOrder()
{
    thread_.join(); // ends right after `done`: this makes its result visible here
    thread_ = std::thread();
    return std::move(order_);
}

} // namespace tunelode::list
