// Whether an event happens on a day, or why not: one answer for every
// body's solver and every writer.
#pragma once

enum EventState : int {
    Happens = 0,
    StaysAbove = 1,  // the body stays above the event's altitude all day
    StaysBelow = 2,  // or below it
    // The Moon rises (or sets, or transits) on the days around, not on this
    // one: it comes some fifty minutes later each day.
    NoneThatDay = 3,
    // The eclipse does not reach the phase: a partial eclipse has no
    // central phase; or no eclipse is found.
    NotReached = 4,
};
