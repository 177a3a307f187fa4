/*
 * Keeps the claim type chosen from the chips and posts the trimmed title and description to
 * "/me/claims" once both hold text.
 */
#include "screens/community/CreateClaimSheet.h"

#include "core/VariantList.h"
#include "models/community/ClaimVocabulary.h"

CreateClaimSheet::CreateClaimSheet(QObject *parent)
    : ScreenBase(parent)
{
}

void CreateClaimSheet::setType(const QString &type)
{
    if (type == m_type)
        return;
    m_type = type;
    Q_EMIT fieldsChanged();
}

QVariantList CreateClaimSheet::typeChips() const
{
    QStringList values;
    // Every known type becomes a chip, marked against m_type and shown through typeLabel.
    for (const auto &t : claimwords::types())
        values << t.first;
    return toVariantList(claimwords::chips(values, m_type, false, claimwords::typeLabel));
}

QJsonObject CreateClaimSheet::body(const QString &type, const QString &title, const QString &description)
{
    return {{QStringLiteral("type"), type},
            {QStringLiteral("title"), title.trimmed()},
            {QStringLiteral("description"), description.trimmed()}};
}

void CreateClaimSheet::submit()
{
    if (loading())
        return;
    // Whitespace-only text counts as missing, and the type itself is not checked.
    if (m_title.trimmed().isEmpty() || m_description.trimmed().isEmpty()) {
        setError(MissingFields);
        return;
    }
    postAndFinish(QStringLiteral("/me/claims"), body(m_type, m_title, m_description), SendError);
}
