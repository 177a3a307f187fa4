/*
 * Turns one company record of the console's company list into a Company value and supplies the
 * fixed code lists, Spanish labels, descriptions and badge variants. The header's read-only
 * properties pass plan and status through these lookups. fromJson reads the record, its nested
 * feature flags and the _count object holding building and user totals. The lookups are static, so
 * a screen can label a bare code, such as a filter choice, without a Company. Plan, status and
 * feature codes are compared as exact, case-sensitive strings.
 */
#include "models/console/Company.h"

#include "core/Json.h"
#include "core/ProductSettings.h"

Company Company::fromJson(const QJsonObject &o)
{
    json::Scope scope("Company");
    Company c;
    c.id = json::req<QString>(o, QStringLiteral("id"));
    c.name = json::req<QString>(o, QStringLiteral("name"));
    c.subdomain = json::req<QString>(o, QStringLiteral("subdomain"));
    // Plan and status fall back to the same codes the header initialises them to, so a record
    // without them reads as a basic, active company.
    c.plan = json::opt<QString>(o, QStringLiteral("plan"), QStringLiteral("BASIC"));
    c.status = json::opt<QString>(o, QStringLiteral("status"), QStringLiteral("ACTIVE"));
    // Feature flags go through featuresFrom, so only a JSON true switches a module on.
    c.features = featuresFrom(json::opt<QJsonObject>(o, QStringLiteral("features")));
    // blockNote stays a std::optional, so an absent note is kept apart from an empty one;
    // blockNoteText turns both into an empty string.
    c.blockNote = json::maybe<QString>(o, QStringLiteral("blockNote"));
    // Building and user totals sit under the nested _count object, and each count falls back to
    // the 0 given here.
    const QJsonObject counts = json::opt<QJsonObject>(o, QStringLiteral("_count"));
    c.buildingCount = json::opt<int>(counts, QStringLiteral("buildings"), 0);
    c.userCount = json::opt<int>(counts, QStringLiteral("users"), 0);
    return c;
}

QStringList Company::plans()
{
    // These are the wire codes; planLabelOf gives their display text.
    return {QStringLiteral("BASIC"), QStringLiteral("INTERMEDIATE"), QStringLiteral("FULL")};
}

QString Company::planLabelOf(const QString &plan)
{
    if (plan == QLatin1String("BASIC"))
        return QStringLiteral("Básico");
    if (plan == QLatin1String("INTERMEDIATE"))
        return QStringLiteral("Intermedio");
    if (plan == QLatin1String("FULL"))
        return QStringLiteral("Completo");
    // An unrecognised plan code is shown as itself: "ENTERPRISE" stays "ENTERPRISE" rather than
    // turning blank.
    return plan;
}

int Company::planVariantOf(const QString &plan)
{
    // Only FULL gets the Warning variant; BASIC, INTERMEDIATE and any unknown code are Neutral.
    return plan == QLatin1String("FULL") ? StatusVariant::Warning : StatusVariant::Neutral;
}

QStringList Company::statuses()
{
    return {QStringLiteral("ACTIVE"), QStringLiteral("BLOCKED_PAYMENT"), QStringLiteral("MAINTENANCE"),
            QStringLiteral("SUSPENDED")};
}

QString Company::statusLabelOf(const QString &status)
{
    if (status == QLatin1String("ACTIVE"))
        return QStringLiteral("Activo");
    if (status == QLatin1String("BLOCKED_PAYMENT"))
        return QStringLiteral("Bloqueado por pago");
    if (status == QLatin1String("MAINTENANCE"))
        return QStringLiteral("En mantenimiento");
    if (status == QLatin1String("SUSPENDED"))
        return QStringLiteral("Suspendido");
    return status;
}

QString Company::statusDescriptionOf(const QString &status)
{
    if (status == QLatin1String("ACTIVE"))
        return QStringLiteral("Acceso completo a la plataforma.");
    if (status == QLatin1String("BLOCKED_PAYMENT"))
        return QStringLiteral("Usuarios no pueden ingresar. Se muestra aviso de pago.");
    if (status == QLatin1String("MAINTENANCE"))
        return QStringLiteral("Se muestra página de mantenimiento. Usa la nota para el mensaje.");
    if (status == QLatin1String("SUSPENDED"))
        return QStringLiteral("Cuenta desactivada manualmente.");
    // An unknown status has no description and yields an empty string, unlike statusLabelOf, which
    // echoes the code.
    return {};
}

int Company::statusVariantOf(const QString &status)
{
    if (status == QLatin1String("ACTIVE"))
        return StatusVariant::Success;
    if (status == QLatin1String("BLOCKED_PAYMENT"))
        return StatusVariant::Danger;
    if (status == QLatin1String("MAINTENANCE"))
        return StatusVariant::Warning;
    // SUSPENDED and any unknown status both fall through to Neutral.
    return StatusVariant::Neutral;
}

QStringList Company::featureKeys()
{
    // There are fourteen keys, one for each entry in featureLabelOf's table. A key added here
    // needs a label there, or it displays as the raw key.
    return {QStringLiteral("visitas"),   QStringLiteral("reservas"),   QStringLiteral("reclamos"),
            QStringLiteral("noticias"),  QStringLiteral("asambleas"),  QStringLiteral("documentos"),
            QStringLiteral("finanzas"),  QStringLiteral("cobranza"),   QStringLiteral("vehiculos"),
            QStringLiteral("alertas"),   QStringLiteral("faq"),        QStringLiteral("agenda"),
            QStringLiteral("notificacionesEmail"), QStringLiteral("notificacionesWhatsapp")};
}

QString Company::featureLabelOf(const QString &key)
{
    // Built once, on the first call, as a function-local static, so later calls only search the
    // hash.
    static const QHash<QString, QString> labels = {
        {QStringLiteral("visitas"), QStringLiteral("Visitas y Control de Acceso")},
        {QStringLiteral("reservas"), QStringLiteral("Reservas de Áreas Comunes")},
        {QStringLiteral("reclamos"), QStringLiteral("Reclamos e Incidencias")},
        {QStringLiteral("noticias"), QStringLiteral("Noticias y Comunicados")},
        {QStringLiteral("asambleas"), QStringLiteral("Asambleas y Votaciones")},
        {QStringLiteral("documentos"), QStringLiteral("Documentos del Edificio")},
        {QStringLiteral("finanzas"), QStringLiteral("Finanzas (Gastos, Presupuesto, Morosidad)")},
        {QStringLiteral("cobranza"),
         QStringLiteral("Cobranza (Recordatorios, Compromisos, Expedientes, Notarial, Legal)")},
        {QStringLiteral("vehiculos"), QStringLiteral("Vehículos y Estacionamiento")},
        {QStringLiteral("alertas"), QStringLiteral("Alertas Masivas")},
        {QStringLiteral("faq"), QStringLiteral("Preguntas Frecuentes (FAQ)")},
        {QStringLiteral("agenda"), QStringLiteral("Agenda del Edificio")},
        {QStringLiteral("notificacionesEmail"), QStringLiteral("Notificaciones por Email")},
        {QStringLiteral("notificacionesWhatsapp"), QStringLiteral("Notificaciones por WhatsApp")},
    };
    // Passing key as the default returns the raw key for anything missing from the table.
    return labels.value(key, key);
}

QVariantMap Company::featuresFrom(const QJsonObject &o)
{
    QVariantMap out;
    // Every key of the object is kept, including keys outside featureKeys. Keys absent from the
    // JSON are absent from the map rather than false.
    for (auto it = o.begin(); it != o.end(); ++it)
        out.insert(it.key(), it.value().isBool() && it.value().toBool());
    return out;
}

QString Company::address() const
{
    // The address is built by product::webAddress from the subdomain alone.
    return product::webAddress(subdomain);
}
