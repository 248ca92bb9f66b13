#pragma once

#include <utility>

/// A controller's current state. Once a first state has been taken, a state equal to the current
/// one is dropped, so a view never hears the same state twice in a row.
template <typename State> class CurrentState {
public:
    explicit CurrentState(State initial)
        : m_state(std::move(initial))
    {
    }

    [[nodiscard]] const State &get() const { return m_state; }
    [[nodiscard]] const State *operator->() const { return &m_state; }

    /// Takes `next`; false when it equals the current state and was dropped.
    bool set(State next)
    {
        if (m_taken && next == m_state)
            return false;
        m_taken = true;
        m_state = std::move(next);
        return true;
    }

private:
    State m_state;
    bool m_taken = false;
};
