// kavelo-fee-decode-bench [Google Benchmark flags]
//
// Decoding 10,000 fees as the fee list receives them (a JSON array as the
// server writes it) into Fee records, against the bare
// QJsonDocument::fromJson of the same bytes. Both run in this process, one
// after the other; the ratio of their mean times is printed last (goal: at
// most 1.5).
#include "core/Json.h"
#include "models/finance/Fee.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

constexpr int FeeCount = 10000;

// 10,000 fees shaped like the server's: a third with payments, some with a
// receipt, every one with its unit.
QByteArray feeListBytes()
{
    QJsonArray fees;
    for (int i = 0; i < FeeCount; ++i) {
        QJsonArray payments;
        if (i % 3 == 0) {
            payments.append(QJsonObject{{"id", QStringLiteral("pay-%1-1").arg(i)},
                                        {"amount", 100.0},
                                        {"method", "YAPE"},
                                        {"paymentDate", "2026-12-02"}});
        }
        const QString unit = QStringLiteral("unt-tds-1-a-%1").arg(100 + i % 900);
        fees.append(QJsonObject{
            {"id", QStringLiteral("fee-bench-%1").arg(i)},
            {"description", QStringLiteral("Mantenimiento - mes %1").arg(1 + i % 12)},
            {"amount", 350.0 + i % 50},
            {"surcharge", i % 7 == 0 ? 17.5 : 0.0},
            {"status", i % 3 == 0 ? "PARTIAL" : (i % 5 == 0 ? "OVERDUE" : "PENDING")},
            {"dueDate", QStringLiteral("2026-%1-05").arg(1 + i % 12, 2, 10, QLatin1Char('0'))},
            {"unit", QJsonObject{{"id", unit}, {"number", QStringLiteral("A-%1").arg(100 + i % 900)}}},
            {"unitId", unit},
            {"receipt", i % 11 == 0 ? QJsonValue("/uploads/receipts/r.png") : QJsonValue()},
            {"payments", payments},
            {"createdAt", "2026-12-14T19:09:19.000Z"},
            {"updatedAt", "2026-12-14T19:09:19.000Z"},
        });
    }
    return QJsonDocument(fees).toJson(QJsonDocument::Compact);
}

const QByteArray &bytes()
{
    static const QByteArray b = feeListBytes();
    return b;
}

void bareParse(benchmark::State &state)
{
    for (auto _ : state) {
        QJsonDocument doc = QJsonDocument::fromJson(bytes());
        benchmark::DoNotOptimize(doc);
    }
}

void decodeFees(benchmark::State &state)
{
    for (auto _ : state) {
        // What the screen does with an answer: parse, then the records.
        const QJsonDocument doc = QJsonDocument::fromJson(bytes());
        QList<Fee> fees = json::decodeList<Fee>(QJsonValue(doc.array()));
        benchmark::DoNotOptimize(fees);
        if (fees.size() != FeeCount)
            state.SkipWithError("not every fee decoded");
    }
}

// Keeps each benchmark's mean time per iteration for the ratio.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    std::map<std::string, double> times;

    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                times[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
    }
};

} // namespace

int main(int argc, char **argv)
{
    benchmark::RegisterBenchmark("bare_fromJson", bareParse)->Unit(benchmark::kMillisecond)->MinTime(2.0);
    benchmark::RegisterBenchmark("fees_into_Fee", decodeFees)->Unit(benchmark::kMillisecond)->MinTime(2.0);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const auto bare = reporter.times.find("bare_fromJson");
    const auto fees = reporter.times.find("fees_into_Fee");
    if (bare == reporter.times.end() || fees == reporter.times.end() || bare->second <= 0)
        return 1;
    std::printf("%d fees: %.2f ms, bare fromJson %.2f ms (%.2f MB), ratio %.2f (goal <= 1.5)\n", FeeCount, fees->second,
                bare->second, bytes().size() / 1e6, fees->second / bare->second);
    return 0;
}
