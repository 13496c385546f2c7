/*
 * Makes a socket pair, keeps one end for the reader, and hands the other to a thread from
 * rules::RunOnSpareThread, which opens the file through the FileOpener and copies it in 64 KiB
 * pieces. The feed and the thread share one flag. The destructor clears the flag and closes the
 * reading end. The thread checks the flag after the open and before each read. MSG_NOSIGNAL turns
 * a closed reader into a failed send rather than a signal.
 */
#include "platform/qt/file_feed.h"

#include "rules/spare_threads.h"

#include <cerrno>
#include <system_error>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tunelode::qt {

namespace {

// Sends all of `size` bytes; false once the reader has gone (no SIGPIPE).
bool SendAll(int socket, const char* bytes, ssize_t size)
{
    while (size > 0) {
        const ssize_t sent = ::send(socket, bytes, static_cast<std::size_t>(size), MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR)
            continue;
        // A send of zero bytes is treated as a failure too, so the loop cannot spin without
        // progress.
        if (sent <= 0)
            return false;
        bytes += sent;
        size -= sent;
    }
    return true;
}

ssize_t ReadSome(int file, char* into, std::size_t size)
{
    for (;;) {
        const ssize_t got = ::read(file, into, size);
        if (got >= 0 || errno != EINTR)
            return got;
    }
}

} // namespace

std::unique_ptr<FileFeed> FileFeed::start(platform::FileOpener& files, const platform::FileLocation& file,
                                          OpenedHandler opened)
{
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        return nullptr;
    const int readEnd = ends[0], writeEnd = ends[1];
    ::shutdown(readEnd, SHUT_WR);
    auto shared = std::make_shared<Shared>();
    try {
        // The thread gets file and shared by copy, so they outlive the feed; files is held by
        // reference and must outlive the thread.
        rules::RunOnSpareThread([&files, file, writeEnd, shared, opened = std::move(opened)] {
            const int descriptor = files.openForReading(file);
            struct stat status {};
            if (descriptor >= 0 && shared->wanted.load() && ::fstat(descriptor, &status) == 0) {
                opened(static_cast<long long>(status.st_size));
                char buffer[64 * 1024];
                for (;;) {
                    if (!shared->wanted.load())
                        break;
                    const ssize_t got = ReadSome(descriptor, buffer, sizeof buffer);
                    if (got <= 0 || !SendAll(writeEnd, buffer, got))
                        break;
                }
            }
            if (descriptor >= 0)
                ::close(descriptor);
            ::close(writeEnd); // the reader sees the end of the file
        });
    } catch (const std::system_error&) {
        ::close(readEnd);
        ::close(writeEnd);
        return nullptr;
    }
    return std::unique_ptr<FileFeed>(new FileFeed(readEnd, std::move(shared)));
}

FileFeed::~FileFeed()
{
    shared_->wanted.store(false);
    ::close(readEnd_); // a send under way fails at once
}

} // namespace tunelode::qt
