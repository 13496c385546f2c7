#include "list/sort_worker.h"

#include "list/sort_order.h"

namespace tunelode::list {

SortWorker::SortWorker(std::vector<const FileList::Row*> storage, std::vector<std::uint32_t> places,
                       SortRequest request, const platform::Collator& collator, std::function<void()> done)
    : request_(request)
{
    thread_ = std::thread([this, storage = std::move(storage), places = std::move(places), &collator,
                           done = std::move(done)]() mutable {
        std::vector<const FileList::Row*> rows(places.size());
        for (std::size_t i = 0; i < rows.size(); ++i)
            rows[i] = storage[places[i]];
        storage = {};
        std::vector<std::uint32_t> order =
            SortOrder(rows, request_.column, request_.descending, collator, stop_);
        if (stop_)
            return;
        for (std::uint32_t& at : order)
            at = places[at];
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
    return std::move(order_);
}

} // namespace tunelode::list
