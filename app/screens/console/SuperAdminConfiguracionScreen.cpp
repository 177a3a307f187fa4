/*
 * Gathers the read-only configuration page: fixed stack cards plus a version, live platform
 * figures, and three fixed plan descriptions. load() starts two independent coroutines.
 * versionTask() fills m_version and emits versionChanged, which refreshes the info cards.
 * statsTask() runs under the loading state, fills m_stats or sets LoadError, and emits
 * statsChanged.
 */
#include "screens/console/SuperAdminConfiguracionScreen.h"

#include "core/ErrorText.h"
#include "core/Json.h"
#include "services/VersionFetch.h"
#include "session/ApiClient.h"

#include <QDebug>
#include <QUrlQuery>

namespace {

// Builds one {label, value} map, the shape shared by the cards and the tiles.
QVariantMap entry(const QString &label, const QString &value)
{
    return {{QStringLiteral("label"), label}, {QStringLiteral("value"), value}};
}

} // namespace

SuperAdminConfiguracionScreen::SuperAdminConfiguracionScreen(QObject *parent)
    : ScreenBase(parent)
{
}

QString SuperAdminConfiguracionScreen::platformVersion() const
{
    // An empty m_version gives just the name; any other value is appended after " v".
    return m_version.isEmpty() ? QStringLiteral("Kavelo") : QStringLiteral("Kavelo v") + m_version;
}

QVariantList SuperAdminConfiguracionScreen::infoCards() const
{
    return {entry(QStringLiteral("Versión de plataforma"), platformVersion()),
            entry(QStringLiteral("Base de datos"), QStringLiteral("PostgreSQL · Prisma")),
            entry(QStringLiteral("API"), QStringLiteral("NestJS · Fastify · REST")),
            entry(QStringLiteral("Frontend"), QStringLiteral("Next.js 14 · App Router"))};
}

QVariantList SuperAdminConfiguracionScreen::figureTiles() const
{
    // Until the stats arrive the list is empty, rather than four zero tiles.
    if (!m_stats)
        return {};
    return {entry(QStringLiteral("Empresas activas"), QString::number(m_stats->activeCompanies)),
            entry(QStringLiteral("Total empresas"), QString::number(m_stats->companies)),
            entry(QStringLiteral("Edificios"), QString::number(m_stats->buildings)),
            entry(QStringLiteral("Usuarios"), QString::number(m_stats->users))};
}

QVariantList SuperAdminConfiguracionScreen::plans()
{
    const auto plan = [](const QString &code, const QString &label, const QStringList &lines) {
        return QVariantMap{{QStringLiteral("plan"), code},
                           {QStringLiteral("label"), label},
                           {QStringLiteral("lines"), lines},
                           {QStringLiteral("accent"), code == QLatin1String("FULL")}};
    };
    return {plan(QStringLiteral("BASIC"), QStringLiteral("Básico"),
                 {QStringLiteral("1 edificio"), QStringLiteral("50 unidades"), QStringLiteral("Sin torres"),
                  QStringLiteral("Módulos: Unidades, Residentes, Visitas, Reclamos")}),
            plan(QStringLiteral("INTERMEDIATE"), QStringLiteral("Intermedio"),
                 {QStringLiteral("3 edificios"), QStringLiteral("200 unidades"), QStringLiteral("Torres habilitadas"),
                  QStringLiteral("Módulos: + Noticias, Cuotas, Vehículos, Reservas")}),
            plan(QStringLiteral("FULL"), QStringLiteral("Completo"),
                 {QStringLiteral("Ilimitado"), QStringLiteral("Unidades ilimitadas"),
                  QStringLiteral("Torres y pisos sin límite"), QStringLiteral("Módulos: + Alertas, Reportes, API")})};
}

void SuperAdminConfiguracionScreen::load()
{
    // Neither task waits for the other, and only the stats request drives loading and the error.
    versionTask();
    statsTask();
}

QCoro::Task<> SuperAdminConfiguracionScreen::versionTask()
{
    auto alive = guard();
    const QString version = co_await fetchVersion(api(), this);
    // An empty version keeps the previous value and emits nothing, so the card reads "Kavelo"
    // until a version arrives.
    if (!alive || version.isEmpty())
        co_return;
    m_version = version;
    Q_EMIT versionChanged();
}

QCoro::Task<> SuperAdminConfiguracionScreen::statsTask()
{
    auto alive = beginLoad();
    try {
        const QUrlQuery noQuery;
        const QJsonValue answer = co_await api().get(QStringLiteral("/superadmin/stats"), noQuery, this);
        if (!alive)
            co_return;
        m_stats = SuperAdminStats::fromJson(json::object(answer, "stats"));
        Q_EMIT statsChanged();
    } catch (const std::exception &e) {
        if (!alive)
            co_return;
        qDebug().noquote() << QStringLiteral("SuperAdminConfiguracionScreen.load failed: ") + errorText(e);
        setError(LoadError);
    }
    // Both success and the handled failure reach this line, so loading ends unless the screen went
    // away.
    endLoad();
}
