#pragma once

#include <QMetaObject>
#include <QObject>
#include <QThread>

#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace test {

/// A `T` made, run and destroyed on a thread of its own: for a server that must answer while the
/// test's code blocks its own thread (a socket's waitFor… calls run no event loop).
template <typename T> class OnThread {
public:
    /// Makes the `T` from `arguments` on the thread; rethrows what its constructor raised.
    template <typename... Arguments> explicit OnThread(Arguments &&...arguments)
    {
        m_context.moveToThread(&m_thread);
        m_thread.start();
        std::exception_ptr failure;
        run([&] {
            try {
                m_object = std::make_unique<T>(std::forward<Arguments>(arguments)...);
            } catch (...) {
                failure = std::current_exception();
            }
        });
        if (failure) {
            stop();
            std::rethrow_exception(failure);
        }
    }
    ~OnThread()
    {
        run([this] { m_object.reset(); });
        stop();
    }
    OnThread(const OnThread &) = delete;
    OnThread &operator=(const OnThread &) = delete;

    /// What `ask` returns for the object, asked on its thread.
    template <typename Ask> [[nodiscard]] auto call(Ask &&ask)
    {
        std::optional<std::invoke_result_t<Ask, T &>> answer;
        run([&] { answer.emplace(ask(*m_object)); });
        return std::move(*answer);
    }

private:
    template <typename Work> void run(Work &&work)
    {
        QMetaObject::invokeMethod(&m_context, std::forward<Work>(work), Qt::BlockingQueuedConnection);
    }

    void stop()
    {
        m_thread.quit();
        m_thread.wait();
    }

    QThread m_thread;
    QObject m_context; ///< lives on m_thread: what the calls are queued to
    std::unique_ptr<T> m_object;
};

} // namespace test
