// Cost of one computeSunEvents call, for a spread of places and dates so
// that no single input's branches are favoured.
#include "solar/sun_events.h"

#include <benchmark/benchmark.h>

namespace {

struct Place {
    double latitude, longitude, zone;
    int year, month, day;
};

const Place places[] = {
    {40.7128, -74.006, -5, 2001, 6, 21}, {-33.865, 151.2094, 10, 2001, 12, 21},
    {70, 25, 1, 2001, 12, 21},           {66, 0, 0, 2001, 6, 21},
    {0, 0, 0, 2026, 3, 20},              {51.5, -0.12, 0, 2026, 9, 22},
    {-54.8, -68.3, -3, 2030, 1, 1},      {35.68, 139.69, 9, 1999, 8, 11},
};

void computeSunEventsCall(benchmark::State& state) {
    SunEvents events{};
    std::size_t next = 0;
    for (auto _ : state) {
        const Place& p = places[next];
        next = (next + 1) % (sizeof places / sizeof places[0]);
        const CivilDate date = {p.year, p.month, p.day};
        benchmark::DoNotOptimize(computeSunEvents(p.latitude, p.longitude, p.zone, date, events));
        benchmark::ClobberMemory();
    }
}

}  // namespace

BENCHMARK(computeSunEventsCall);
BENCHMARK_MAIN();
