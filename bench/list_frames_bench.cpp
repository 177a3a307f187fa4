// kavelo-list-frames-bench [--fees N] [--step PX]
//
// The building's fee list with 10,000 fees from kavelo-server, scrolled from
// the first card to the last and back, offscreen. Each frame is timed from
// the scroll step that asks for it to its QQuickWindow::frameSwapped: the
// bindings, the delegates created in polish, the scene graph's sync and
// render. Prints the longest frame and the 99th percentile (goal: no frame
// over 16 ms), and how long the first load held the UI thread.
#include "AppFixture.h"
#include "KaveloServerProcess.h"
#include "UiHarness.h"
#include "testmain.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTextStream>
#include <QTimer>

#include <sqlite3.h>

#include <algorithm>

using namespace kavelo::test;

namespace {

const QString Building = QStringLiteral("bld-tds-1");

// Copies one demo fee of the building `count` times, straight into the
// server's database (the documents table the fee routes read).
bool addFees(const QString &databasePath, int count)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open(databasePath.toUtf8().constData(), &db) != SQLITE_OK)
        return false;
    sqlite3_busy_timeout(db, 5000);
    const QByteArray sql = QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
        "INSERT INTO documents (collection, id, company_id, building_id, owner_id, data, created_at, updated_at) "
        "SELECT d.collection, 'fee-bench-' || n.i, d.company_id, d.building_id, d.owner_id, "
        "json_set(d.data, '$.description', 'Cuota ' || n.i), d.created_at, d.updated_at "
        "FROM n, (SELECT * FROM documents WHERE collection = 'fees' AND building_id = '%2' LIMIT 1) d")
                               .arg(count)
                               .arg(Building)
                               .toUtf8();
    char *error = nullptr;
    const bool ok = sqlite3_exec(db, sql.constData(), nullptr, nullptr, &error) == SQLITE_OK;
    if (!ok)
        QTextStream(stderr) << "sqlite: " << error << Qt::endl;
    sqlite3_free(error);
    sqlite3_close(db);
    return ok;
}

// The list view showing at least `rows` rows (the view has other lists).
QQuickItem *findListView(QQuickItem *root, int rows)
{
    if (root->inherits("QQuickListView") && root->property("count").toInt() >= rows)
        return root;
    const QList<QQuickItem *> children = root->childItems();
    for (QQuickItem *child : children) {
        if (QQuickItem *found = findListView(child, rows))
            return found;
    }
    return nullptr;
}

// Milliseconds from setting contentY to the frame that shows it.
double frameAt(QQuickWindow *window, QQuickItem *list, qreal y)
{
    QEventLoop loop;
    const auto connection = QObject::connect(window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    QElapsedTimer timer;
    timer.start();
    list->setProperty("contentY", y);
    window->update();
    loop.exec();
    QObject::disconnect(connection);
    return timer.nsecsElapsed() / 1e6;
}

double percentile(QList<double> values, double p)
{
    std::sort(values.begin(), values.end());
    const qsizetype at = std::min(values.size() - 1, qsizetype(p * values.size()));
    return values.at(at);
}

} // namespace

int main(int argc, char *argv[])
{
    prepareSandbox();
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    const QStringList args = app.arguments();
    auto option = [&](const QString &name, int fallback) {
        const qsizetype at = args.indexOf(name);
        return at >= 0 && at + 1 < args.size() ? args.at(at + 1).toInt() : fallback;
    };
    const int feeCount = option(QStringLiteral("--fees"), 10000);
    const int step = option(QStringLiteral("--step"), 240);
    QTextStream out(stdout);
    if (qEnvironmentVariableIsEmpty("KAVELO_SERVER_BIN"))
        qputenv("KAVELO_SERVER_BIN", (app.applicationDirPath() + QStringLiteral("/kavelo-server")).toUtf8());

    KaveloServerProcess server;
    if (!server.isRunning() || !addFees(server.databasePath(), feeCount)) {
        out << "kavelo-list-frames-bench: no server with the fees: " << server.errorString() << Qt::endl;
        return 1;
    }
    UiHarness ui(server.baseUrl());
    ui.app().start();
    if (!ui.app().linkTenant(QStringLiteral("torres-del-sol")) || !ui.app().signIn(QStringLiteral("empresa@torres-del-sol.pe")))
        return 1;

    QElapsedTimer opening;
    opening.start();
    QQuickWindow *window = ui.loadView(QStringLiteral("AdminCuotasScreenView"), {{QStringLiteral("buildingId"), Building}});
    if (!window) {
        out << "kavelo-list-frames-bench: the fee list did not open" << Qt::endl;
        return 1;
    }
    QQuickItem *list = nullptr;
    // The longest stretch the UI thread was busy while the list loaded.
    double longestStall = 0;
    QElapsedTimer beat;
    beat.start();
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        longestStall = std::max(longestStall, beat.nsecsElapsed() / 1e6);
        beat.restart();
    });
    ticker.start(1);
    const bool loaded = QTest::qWaitFor([&] { return (list = findListView(ui.rootItem(), feeCount)); }, 60000);
    ticker.stop();
    const double openMs = opening.nsecsElapsed() / 1e6;
    if (!loaded) {
        out << "kavelo-list-frames-bench: the " << feeCount << " fees were not shown" << Qt::endl;
        return 1;
    }
    QTest::qWait(200);

    QList<double> frames;
    const qreal top = list->property("originY").toReal() - list->property("topMargin").toReal();
    auto end = [&] {
        return list->property("originY").toReal() + list->property("contentHeight").toReal()
            + list->property("bottomMargin").toReal() - list->height();
    };
    for (qreal y = top; y < end(); y += step)
        frames.append(frameAt(window, list, y));
    for (qreal y = end(); y > top; y -= step)
        frames.append(frameAt(window, list, y));

    const double longest = *std::max_element(frames.cbegin(), frames.cend());
    out << feeCount << " fees, " << frames.size() << " frames scrolling " << step << " px each ("
        << qEnvironmentVariable("QT_QUICK_BACKEND", QStringLiteral("default")) << " scene graph)\n"
        << QStringLiteral("longest frame %1 ms, p99 %2 ms, median %3 ms (goal: none over 16 ms)\n")
               .arg(longest, 0, 'f', 1)
               .arg(percentile(frames, 0.99), 0, 'f', 1)
               .arg(percentile(frames, 0.5), 0, 'f', 1)
        << QStringLiteral("opening: %1 ms to all fees, longest UI-thread stall %2 ms\n")
               .arg(openMs, 0, 'f', 0)
               .arg(longestStall, 0, 'f', 0);
    out.flush();
    return 0;
}
