#pragma once

#include "toolkit/timer.h"

#include <algorithm>
#include <vector>

/// A clock that moves only when a test advances it.
class ManualClock final : public tk::Clock {
public:
    std::unique_ptr<Ticker> every(tk::Milliseconds interval, tk::Handler tick) override
    {
        return std::make_unique<Entry>(*this, interval, std::move(tick));
    }

    /// Lets time pass, and runs the ticks that fall in it in their order.
    void advance(tk::Milliseconds time)
    {
        const tk::Milliseconds end = now + time;
        while (!entries.empty()) {
            Entry& next = *std::ranges::min(entries, {}, &Entry::due);
            if (next.due > end)
                break;
            now = next.due;
            next.due += next.interval;
            tk::Handler(next.tick)(); // A copy, as the tick may stop its own timer.
        }
        now = end;
    }

    bool isIdle() const { return entries.empty(); }

private:
    struct Entry final : Ticker {
        Entry(ManualClock& clock, tk::Milliseconds interval, tk::Handler tick)
            : clock(clock)
            , interval(interval)
            , due(clock.now + interval)
            , tick(std::move(tick))
        {
            clock.entries.push_back(this);
        }
        ~Entry() override { std::erase(clock.entries, this); }

        ManualClock& clock;
        tk::Milliseconds interval, due;
        tk::Handler tick;
    };

    tk::Milliseconds now{};
    std::vector<Entry*> entries;
};
