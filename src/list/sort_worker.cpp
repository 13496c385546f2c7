/*
 * The constructor starts a thread that computes the order and keeps it in order_, then calls done.
 * takeOrder() joins that thread and hands the order over. The destructor sets stop_ and joins,
 * which makes SortOrder give up early.
 */
#include "list/sort_worker.h"

#include "list/sort_order.h"

namespace tunelode::list {

SortWorker::SortWorker(RowStore::Blocks rows, std::vector<std::uint32_t> places, SortRequest request,
                       const platform::Collator& collator, std::function<void()> done)
    : request_(request)
{
    thread_ = std::thread(
        [this, rows = std::move(rows), places = std::move(places), &collator, done = std::move(done)] {
            std::vector<std::uint32_t> order =
                SortOrder(rows, places, request_.column, request_.descending, collator, stop_);
            // A stopped sort leaves order_ empty and never calls done.
            if (stop_)
                return;
            // SortOrder gives indexes into places. With places {7,3} and order {1,0}, the result
            // becomes {3,7}.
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
