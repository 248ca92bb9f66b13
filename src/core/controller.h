#pragma once

#include "core/failure.h"

#include <QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <exception>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

/// Base of the feature controllers: what they share is the failure they show and how they hear
/// their requests' outcomes. Every call starts its request at once; requests overlap and are never
/// queued. A request's outcome comes back through whenDone() on this controller, unless the
/// controller is gone or has been reset since: an answer that arrives after the session that asked
/// for it has ended never reaches the next person's screen.
class Controller : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    /// The message of the failure shown, while the status is Error; otherwise empty.
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY failureChanged)

public:
    /// The failure shown, while the status is Error.
    [[nodiscard]] const std::optional<Failure> &failure() const { return m_failure; }
    [[nodiscard]] QString errorMessage() const;

    /// Back to the first status with nothing shown; the outcomes of requests under way are dropped.
    void reset();

signals:
    void failureChanged();

protected:
    using QObject::QObject;

    /// Shows `failure`, or none; false when it is the one already shown.
    bool setFailure(std::optional<Failure> failure);

    /// Returns to the first status and shows nothing; reset() calls it after dropping the requests.
    virtual void clear() = 0;

    /// Runs `work` and hands its result to `done`, or its failure to `failed`, unless this
    /// controller has been destroyed or reset by the time it ends. A failure is logged either way.
    template <typename T, typename Done, typename Failed>
    void whenDone(QCoro::Task<T> work, Done done, Failed failed)
    {
        QCoro::connect(capture(std::move(work)), this,
                       [this, generation = m_generation, done = std::move(done),
                        failed = std::move(failed)](Outcome<T> outcome) {
                           if (outcome.failure)
                               logFailure(outcome.failure);
                           if (generation != m_generation)
                               return;
                           if (outcome.failure)
                               failed(failureOf(outcome.failure));
                           else if constexpr (std::is_void_v<T>)
                               done();
                           else
                               done(std::move(*outcome.value));
                       });
    }

    /// One kind of request of which only the newest counts, such as a list that a page loads
    /// again: a request started through the slot supersedes the ones before it.
    class NewestOnly {
        friend class Controller;
        quint64 m_newest = 0;
    };

    /// As whenDone(), but the outcome of a request that `slot` has since started a newer one for
    /// is dropped, whatever it ends with: a late answer never replaces a newer one.
    template <typename T, typename Done, typename Failed>
    void whenNewest(NewestOnly &slot, QCoro::Task<T> work, Done done, Failed failed)
    {
        const quint64 ticket = ++slot.m_newest;
        const auto newest = [&slot, ticket] { return ticket == slot.m_newest; };
        whenDone(
            std::move(work),
            [newest, done = std::move(done)](auto &&...value) {
                if (newest())
                    done(std::forward<decltype(value)>(value)...);
            },
            [newest, failed = std::move(failed)](const Failure &failure) {
                if (newest())
                    failed(failure);
            });
    }

private:
    template <typename T> struct Outcome {
        std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> value;
        std::exception_ptr failure;
    };

    template <typename T> static QCoro::Task<Outcome<T>> capture(QCoro::Task<T> work)
    {
        Outcome<T> outcome;
        try {
            if constexpr (std::is_void_v<T>) {
                co_await std::move(work);
                outcome.value.emplace();
            } else {
                outcome.value.emplace(co_await std::move(work));
            }
        } catch (...) {
            outcome.failure = std::current_exception();
        }
        co_return outcome;
    }

    /// Logs a failure that a request ended with, with the controller's name.
    void logFailure(const std::exception_ptr &failure) const;

    quint64 m_generation = 0;
    std::optional<Failure> m_failure;
};
