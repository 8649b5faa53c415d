/*
 * Turns intervals into handler calls: a `Timer` asks its `Clock` for a ticker, and the ticker's
 * existence is what keeps the ticks coming. Stopping is therefore destroying the ticker, and
 * restarting is replacing it.
 */
#include "toolkit/timer.h"

#include <QObject>

#include <utility>

namespace tk {
namespace {

class SystemTicker final : public Clock::Ticker, private QObject {
public:
    SystemTicker(Milliseconds interval, Handler tick)
        : tick(std::move(tick))
    {
        // Qt's default timer type may stray by some percent of the interval, which the precise
        // type avoids.
        startTimer(interval, Qt::PreciseTimer);
    }

private:
    void timerEvent(QTimerEvent*) override
    {
        const Handler survivor = tick; // The tick may destroy this ticker.
        survivor();
    }

    Handler tick;
};

} // namespace

std::unique_ptr<Clock::Ticker> SystemClock::every(Milliseconds interval, Handler tick)
{
    return std::make_unique<SystemTicker>(interval, std::move(tick));
}

Timer::Timer(Clock& clock, Design design, Handler onTick)
    : clock(clock)
    , interval(design.interval)
    , onTick(std::move(onTick))
{
    setEnabled(design.enabled);
}

void Timer::setEnabled(bool enabled)
{
    if (!enabled)
        ticker.reset();
    else if (!ticker)
        ticker = clock.every(interval, onTick);
}

void Timer::setInterval(Milliseconds newInterval)
{
    // A stopped timer only notes the new interval and uses it when it is next enabled.
    interval = newInterval;
    if (ticker)
        ticker = clock.every(interval, onTick);
}

} // namespace tk
