// The table's paint from its state (FormPaint) and one card turned over (ShowOneCard), on a shown
// window at the screen's device pixel ratio; run again with QT_SCALE_FACTOR=2 for ratio 2.
#include "CardFaces.h"
#include "Clock.h"
#include "MainForm.h"
#include "QtFormPeer.h"
#include "QtFrontEnd.h"
#include "RandomSource.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {
// A clock whose waits serve the pending events and then count as over, so a card turn costs
// its drawing and painting without its 250 ms pause.
class InstantClock : public Clock
{
public:
    int timeOfDay() override { return now_; }
    void waitForEvents(int maxMs) override
    {
        QCoreApplication::processEvents();
        now_ += maxMs;
    }

private:
    int now_ = 0;
};

struct Table
{
    Table() : form(frontEnd, clock, random, cards)
    {
        form.show();
        QCoreApplication::processEvents();
        // A dealt hand with all three faces up: the most a paint draws.
        form.cmdAnteUp_Click();
        if (!form.cmdStand->isHidden())
            form.cmdStand_Click();
        QCoreApplication::processEvents();
    }
    InstantClock clock;
    SeededRandom random{1};
    CardFaces cards;
    QtFrontEnd frontEnd;
    TForm1 form;
};

// Made in main, so that the window goes before the application object does.
Table* shared = nullptr;

Table& table()
{
    return *shared;
}

void setRatioLabel(benchmark::State& state)
{
    state.SetLabel("ratio " + std::to_string(widgetOf(table().form)->devicePixelRatio()));
}

void FormPaint(benchmark::State& state)
{
    TForm1& form = table().form;
    for (auto _ : state)
        form.paint();
    setRatioLabel(state);
}
BENCHMARK(FormPaint);

// The middle card turned as the deal turns it: its back drawn and shown, the wait's events
// served, its face drawn, and the face's paint served.
void CardTurn(benchmark::State& state)
{
    TForm1& form = table().form;
    int card = 1;
    for (auto _ : state) {
        form.ShowOneCard(card, TForm1::MiddleSlot);
        QCoreApplication::processEvents();
        card = card % 52 + 1;
    }
    setRatioLabel(state);
}
BENCHMARK(CardTurn);
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    Table table;
    shared = &table;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
