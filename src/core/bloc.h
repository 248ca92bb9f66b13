#pragma once

#include <QCoroTask>
#include <QObject>
#include <QVariantMap>

#include <exception>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

/// What QML sees of a state controller: the current state as a map (its `type` plus its fields
/// for display), and a signal for every emitted state.
class BlocBase : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariantMap state READ stateMap NOTIFY stateChanged)

public:
    [[nodiscard]] QVariantMap stateMap() const { return m_stateMap; }

signals:
    /// Emitted once for every state the controller emits, in order.
    void stateChanged(const QVariantMap &state);

protected:
    explicit BlocBase(QVariantMap initial, QObject *parent = nullptr);
    void publish(QVariantMap state);
    /// Logs a failure that a handler caught, with the controller's name.
    void logFailure(const std::exception_ptr &failure) const;

private:
    QVariantMap m_stateMap;
};

/// A state controller. `State` is a std::variant of state structs, each with a `type` name, an
/// `operator==` over its equality list and, when it carries data, `QVariantMap fields()`.
/// Every event starts its handler at once; handlers overlap and are never queued or cancelled.
/// Once the first state has been emitted, a state equal to the current one is dropped.
/// A handler's waiting work never refers to the controller: its outcome comes back through
/// whenDone(), which drops it if the controller is gone by then.
template <typename Event, typename State> class Bloc : public BlocBase {
public:
    [[nodiscard]] const State &state() const { return m_state; }

    /// Starts the event's handler; it runs until its first wait before this returns.
    void add(Event event) { handle(std::move(event)); }

protected:
    explicit Bloc(State initial, QObject *parent = nullptr)
        : BlocBase(toMap(initial), parent)
        , m_state(std::move(initial))
    {
    }

    /// Dispatches one event to its handler.
    virtual void handle(Event event) = 0;

    /// Runs `work` and hands its result to `done`, or its failure to `failed`, unless this
    /// controller has been destroyed by the time it ends.
    template <typename T, typename Done, typename Failed>
    void whenDone(QCoro::Task<T> work, Done done, Failed failed)
    {
        QCoro::connect(capture(std::move(work)), this,
                       [this, done = std::move(done), failed = std::move(failed)](Outcome<T> outcome) {
                           if (outcome.failure) {
                               logFailure(outcome.failure);
                               failed(outcome.failure);
                           } else if constexpr (std::is_void_v<T>)
                               done();
                           else
                               done(std::move(*outcome.value));
                       });
    }

    void emitState(State next)
    {
        if (m_emitted && next == m_state)
            return;
        m_emitted = true;
        m_state = std::move(next);
        publish(toMap(m_state));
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

    static QVariantMap toMap(const State &state)
    {
        return std::visit(
            [](const auto &s) {
                QVariantMap map;
                if constexpr (requires { s.fields(); })
                    map = s.fields();
                map.insert(QStringLiteral("type"), QString::fromLatin1(s.type));
                return map;
            },
            state);
    }

    State m_state;
    bool m_emitted = false;
};
