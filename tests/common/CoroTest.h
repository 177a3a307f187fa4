#pragma once
// Runs a coroutine to completion from a test. QCoro::waitFor hangs on a task
// that throws, so the task is wrapped in one that catches and reports.
#include <QCoroTask>
#include <QString>
#include <exception>
#include <optional>

namespace kavelo::test {

template<typename T>
struct Outcome
{
    std::optional<T> value;
    std::exception_ptr error;
    QString errorText;
    bool ok() const { return !error; }
};

template<>
struct Outcome<void>
{
    std::exception_ptr error;
    QString errorText;
    bool ok() const { return !error; }
};

namespace detail {
template<typename T>
QCoro::Task<Outcome<T>> capture(QCoro::Task<T> task)
{
    Outcome<T> out;
    try {
        if constexpr (std::is_void_v<T>)
            co_await std::move(task);
        else
            out.value = co_await std::move(task);
    } catch (const std::exception &e) {
        out.error = std::current_exception();
        out.errorText = QString::fromUtf8(e.what());
    } catch (...) {
        out.error = std::current_exception();
        out.errorText = QStringLiteral("unknown error");
    }
    co_return out;
}
} // namespace detail

namespace detail {
template<typename T>
QCoro::Task<> captureInto(QCoro::Task<T> task, std::optional<Outcome<T>> *out)
{
    *out = co_await capture<T>(std::move(task));
}
} // namespace detail

// Starts the task without waiting for it; `*out` holds its outcome once it
// has ended (the test keeps `out` alive until then).
template<typename T>
void start(QCoro::Task<T> task, std::optional<Outcome<T>> *out)
{
    detail::captureInto<T>(std::move(task), out);
}

template<typename T>
Outcome<T> await(QCoro::Task<T> task)
{
    return QCoro::waitFor(detail::capture<T>(std::move(task)));
}

// Rethrows the captured error as E, or returns nullopt when it is another type.
template<typename E, typename T>
std::optional<E> errorAs(const Outcome<T> &outcome)
{
    if (!outcome.error)
        return std::nullopt;
    try {
        std::rethrow_exception(outcome.error);
    } catch (const E &e) {
        return e;
    } catch (...) {
        return std::nullopt;
    }
}

} // namespace kavelo::test
