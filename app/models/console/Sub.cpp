/*
 * Builds a Sub from one subscription record and turns its plan, status, billing period, amount and
 * renewal date into the labels, colours and short texts that Sub's properties read. The company's
 * name and subdomain come from the nested company object, not from the subscription itself. Every
 * field except id is read with json::opt or json::maybe.
 */
#include "models/console/Sub.h"

#include "core/Json.h"
#include "core/ProductSettings.h"

Sub Sub::fromJson(const QJsonObject &o)
{
    json::Scope scope("Sub");
    Sub s;
    s.id = json::req<QString>(o, QStringLiteral("id"));
    const QJsonObject company = json::opt<QJsonObject>(o, QStringLiteral("company"));
    s.companyName = json::opt<QString>(company, QStringLiteral("name"));
    s.companySubdomain = json::opt<QString>(company, QStringLiteral("subdomain"));
    s.plan = json::opt<QString>(o, QStringLiteral("plan"), QStringLiteral("BASIC"));
    s.status = json::opt<QString>(o, QStringLiteral("status"), QStringLiteral("ACTIVE"));
    // amount is a double and currency defaults to USD, matching the header's initial values.
    s.amount = json::opt<double>(o, QStringLiteral("amount"), 0);
    s.currency = json::opt<QString>(o, QStringLiteral("currency"), QStringLiteral("USD"));
    s.billingPeriod = json::opt<QString>(o, QStringLiteral("billingPeriod"), QStringLiteral("MONTHLY"));
    s.renewalDate = json::maybe<QString>(o, QStringLiteral("renewalDate"));
    return s;
}

QString Sub::moneyText(double amount, const QString &currency)
{
    // Only the exact code USD gets "$". Every other currency, known or not, gets the prefix "S/."
    // with no space.
    const QString prefix = currency == QLatin1String("USD") ? QStringLiteral("$") : QStringLiteral("S/.");
    // The 'f' format with precision 2 fixes two decimals: 49 in USD gives "$49.00", and 150.5 in
    // PEN gives "S/.150.50".
    return prefix + QString::number(amount, 'f', 2);
}

QString Sub::planLabelOf(const QString &plan)
{
    if (plan == QLatin1String("BASIC"))
        return QStringLiteral("Básico");
    if (plan == QLatin1String("INTERMEDIATE"))
        return QStringLiteral("Intermedio");
    if (plan == QLatin1String("FULL"))
        return QStringLiteral("Full");
    return plan;
}

QColor Sub::planFillOf(const QString &plan)
{
    if (plan == QLatin1String("BASIC"))
        return QColor(0xFF, 0xE1, 0x7C);
    if (plan == QLatin1String("INTERMEDIATE"))
        return QColor(0x0A, 0x0A, 0x0A);
    // FULL and any unknown plan share this last fill.
    return QColor(0x7C, 0x3A, 0xED);
}

QColor Sub::planInkOf(const QString &plan)
{
    // Only the BASIC fill gets dark ink; every other fill, including the one unknown codes get,
    // takes white text.
    return plan == QLatin1String("BASIC") ? QColor(0x0A, 0x0A, 0x0A) : QColor(Qt::white);
}

QString Sub::periodLabelOf(const QString &period)
{
    if (period == QLatin1String("MONTHLY"))
        return QStringLiteral("mes");
    if (period == QLatin1String("QUARTERLY"))
        return QStringLiteral("trim");
    if (period == QLatin1String("ANNUAL"))
        return QStringLiteral("año");
    // An unknown period returns an empty string, so periodText shows only " / ".
    return {};
}

QString Sub::statusLabelOf(const QString &status)
{
    if (status == QLatin1String("TRIAL"))
        return QStringLiteral("Trial");
    if (status == QLatin1String("ACTIVE"))
        return QStringLiteral("Activa");
    if (status == QLatin1String("PAST_DUE"))
        return QStringLiteral("Vencida");
    if (status == QLatin1String("CANCELLED"))
        return QStringLiteral("Cancelada");
    // Unknown statuses are shown as their code.
    return status;
}

QColor Sub::statusColorOf(const QString &status)
{
    if (status == QLatin1String("TRIAL"))
        return QColor(0x1D, 0x4E, 0xD8);
    if (status == QLatin1String("ACTIVE"))
        return QColor(0x15, 0x80, 0x3D);
    if (status == QLatin1String("PAST_DUE"))
        return QColor(0xB9, 0x1C, 0x1C);
    // CANCELLED and unknown statuses share this colour.
    return QColor(0x73, 0x73, 0x73);
}

QString Sub::address() const
{
    return product::webAddress(companySubdomain);
}

QString Sub::periodText() const
{
    return QStringLiteral(" / ") + periodLabelOf(billingPeriod);
}

QString Sub::renewalText() const
{
    if (!renewalDate)
        return {};
    // left(10) keeps the date part of an ISO timestamp of the form YYYY-MM-DDThh:mm:ss; a string
    // of ten characters or fewer is kept whole.
    return QStringLiteral("Renueva: ") + renewalDate->left(10);
}
