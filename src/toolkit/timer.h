#pragma once

#include "toolkit/handler.h"

#include <chrono>
#include <memory>

namespace tk {

using Milliseconds = std::chrono::milliseconds;

/// The source of a timer's ticks.
class Clock {
public:
    /// Ticks for as long as it exists. It may be destroyed from inside its own tick.
    struct Ticker {
        virtual ~Ticker() = default;
    };

    virtual ~Clock() = default;
    virtual std::unique_ptr<Ticker> every(Milliseconds interval, Handler tick) = 0;
};

/// The real clock, precise to the millisecond and without drift.
class SystemClock final : public Clock {
public:
    std::unique_ptr<Ticker> every(Milliseconds interval, Handler tick) override;
};

/// Runs a handler at every interval while it is enabled.
class Timer {
public:
    struct Design {
        Milliseconds interval;
        bool enabled = true;
    };

    Timer(Clock& clock, Design design, Handler onTick);

    /// Enabling a timer that runs already leaves its count alone.
    void setEnabled(bool enabled);

    /// Restarts the count, even if the interval is the same.
    void setInterval(Milliseconds interval);

private:
    Clock& clock;
    Milliseconds interval;
    Handler onTick;
    std::unique_ptr<Clock::Ticker> ticker;
};

} // namespace tk
