#pragma once
#include <QMetaObject>
#include <QObject>

#include <functional>
#include <memory>
#include <mutex>

namespace platform {

// How a client's worker (mail, FTP) reaches the client: the client lets go of
// it (a cancel, its end) under the lock, so no event is posted to a client
// that is gone, and the worker, which owns what it uses, runs on alone.
template <typename Client>
struct WorkerLink {
    std::mutex mutex;
    Client* client = nullptr;

    void letGo()
    {
        std::lock_guard lock(mutex);
        client = nullptr;
    }
    // The worker's way to hand an event to the client's thread, where it runs
    // while current(client) holds (the client still means this work).
    static std::function<void(std::function<void(Client&)>)> Poster(std::shared_ptr<WorkerLink> link,
                                                                     std::function<bool(Client&)> current)
    {
        return [link, current](std::function<void(Client&)> event) {
            std::lock_guard lock(link->mutex);
            Client* client = link->client;
            if (!client)
                return;
            QMetaObject::invokeMethod(
                client,
                [client, current, event = std::move(event)] {
                    if (current(*client))
                        event(*client);
                },
                Qt::QueuedConnection);
        };
    }
};

} // namespace platform
