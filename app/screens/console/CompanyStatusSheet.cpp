/*
 * Status picker for a company: the form starts at the company's status and note, and submit sends
 * a PATCH with the status and, for any status other than ACTIVE, the trimmed note. Confirming
 * needs a status different from the company's and no save running, which is why loadingChanged is
 * forwarded to formChanged. The answer's status and note update a copy of the company through
 * applyAnswer.
 */
#include "screens/console/CompanyStatusSheet.h"


CompanyStatusSheet::CompanyStatusSheet(QObject *parent)
    : CompanySheet(parent)
{
    // canConfirm reads loading(), so its binding must refresh whenever loading changes.
    connect(this, &ScreenBase::loadingChanged, this, &CompanyStatusSheet::formChanged);
}

void CompanyStatusSheet::companySet()
{
    m_chosen = company().status;
    m_note = company().blockNoteText();
    Q_EMIT formChanged();
}

void CompanyStatusSheet::choose(const QString &status)
{
    if (status == m_chosen)
        return;
    m_chosen = status;
    Q_EMIT formChanged();
}

void CompanyStatusSheet::setNote(const QString &note)
{
    if (note == m_note)
        return;
    m_note = note;
    Q_EMIT formChanged();
}

QVariantList CompanyStatusSheet::options() const
{
    QVariantList out;
    for (const QString &code : Company::statuses()) {
        out.append(QVariantMap{{QStringLiteral("code"), code},
                               {QStringLiteral("label"), Company::statusLabelOf(code)},
                               {QStringLiteral("description"), Company::statusDescriptionOf(code)},
                               {QStringLiteral("chosen"), code == m_chosen}});
    }
    return out;
}

QString CompanyStatusSheet::caption() const
{
    return company().name + QStringLiteral(" — ") + company().address();
}

QJsonObject CompanyStatusSheet::body() const
{
    QJsonObject body{{QStringLiteral("status"), m_chosen}};
    const QString note = m_note.trimmed();
    // The note field only shows for a status other than "ACTIVE".
    if (showNote() && !note.isEmpty())
        body.insert(QStringLiteral("blockNote"), note);
    return body;
}

Company CompanyStatusSheet::applyAnswer(Company company, const QString &sentStatus, const QJsonObject &answer)
{
    const QJsonValue status = answer.value(QStringLiteral("status"));
    // A missing or non-string status falls back to the one sent.
    company.status = status.isString() ? status.toString() : sentStatus;
    // A blockNote key that is present but null clears the note; an absent key keeps the company's
    // old note.
    if (answer.contains(QStringLiteral("blockNote"))) {
        const QJsonValue note = answer.value(QStringLiteral("blockNote"));
        company.blockNote = note.isString() ? std::optional<QString>(note.toString()) : std::nullopt;
    }
    return company;
}

void CompanyStatusSheet::submit()
{
    // This also blocks a second submit while saving, and a confirm of the unchanged status.
    if (!canConfirm())
        return;
    saveTask();
}

QCoro::Task<> CompanyStatusSheet::saveTask()
{
    const QString sent = m_chosen;
    const Company current = company();
    const QString path = QStringLiteral("/superadmin/companies/%1/status").arg(current.id);
    const QJsonValue payload = body();
    const Apply apply = [sent, current](const QJsonObject &answer) { return applyAnswer(current, sent, answer); };
    co_await save(Method::Patch, path, payload, SaveError, apply);
}
