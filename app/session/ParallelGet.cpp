/*
 * Implements getAll: every GET task is created first, then each is awaited in the order given.
 */
#include "session/ParallelGet.h"

#include "session/ApiClient.h"

#include <exception>
#include <vector>

QCoro::Task<QList<QJsonValue>> getAll(ApiClient &api, QList<GetRequest> requests, QObject *context)
{
    std::vector<QCoro::Task<QJsonValue>> running;
    running.reserve(std::size_t(requests.size()));
    // QCoro tasks start when created, so all requests are under way before the first await below.
    for (const GetRequest &request : requests)
        running.push_back(api.get(request.path, request.query, context));
    QList<QJsonValue> answers;
    std::exception_ptr failure;
    for (QCoro::Task<QJsonValue> &task : running) {
        try {
            // A failing task does not stop the loop; the rest are still awaited, only the first
            // exception is kept, and the collected answers are dropped when it is rethrown.
            answers.append(co_await std::move(task));
        } catch (...) {
            if (!failure)
                failure = std::current_exception();
        }
    }
    if (failure)
        std::rethrow_exception(failure);
    co_return answers;
}
