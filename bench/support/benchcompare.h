#pragma once

#include <QElapsedTimer>
#include <benchmark/benchmark.h>
#include <functional>

// Times the project's step `layer` and the raw floor `raw` in turn, each
// given the iteration number; the iteration time is the layer's, and the
// counters print the raw time and the ratio of the two.
inline void compareWithRaw(benchmark::State &state, const std::function<void(int)> &layer,
                           const std::function<void(int)> &raw)
{
    double layerSeconds = 0, rawSeconds = 0;
    int i = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        layer(i);
        const double l = double(t.nsecsElapsed()) / 1e9;
        t.restart();
        raw(i);
        rawSeconds += double(t.nsecsElapsed()) / 1e9;
        layerSeconds += l;
        state.SetIterationTime(l);
        ++i;
    }
    state.counters["raw_ms"] = benchmark::Counter(rawSeconds * 1000 / i);
    state.counters["ratio"] = benchmark::Counter(layerSeconds / rawSeconds);
}
