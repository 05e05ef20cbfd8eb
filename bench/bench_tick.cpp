// The cost of one 100 ms tick of the main window, against an empty slot call.
#include "fakes/fake_services.h"
#include "windows/main_window.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

class Emitter : public QObject {
    Q_OBJECT
  signals:
    void Fired();
};

// The clock advances 100 ms per tick, so the label changes every tenth tick,
// as it does in the running program; no alarm is set.
void BM_Timer1Timer(benchmark::State& state) {
    Harness set;
    set.WritePlayerSettings();
    set.Create();
    MainWindow* main = mainWindow(); // no event loop runs: only the calls below tick
    int ms = 0;
    for (auto _ : state) {
        ms += 100;
        const int s = ms / 1000;
        set.clock.Set(14, 10, (s / 60) % 60, s % 60, ms % 1000);
        main->onClockTimeout();
    }
}
BENCHMARK(BM_Timer1Timer);

void BM_EmptySlotCall(benchmark::State& state) {
    Emitter emitter;
    int calls = 0;
    QObject::connect(&emitter, &Emitter::Fired, &emitter, [&calls] { ++calls; });
    for (auto _ : state)
        emit emitter.Fired();
    benchmark::DoNotOptimize(calls);
}
BENCHMARK(BM_EmptySlotCall);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

#include "bench_tick.moc"
