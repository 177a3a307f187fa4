/*
 * Collects one feedback item and posts it to /feedback. The type is limited to FeedbackItem's
 * codes and starts as BUG, and title and description are required after trimming. A successful
 * send empties both texts and emits fieldsChanged, cleared and message, in that order. A failure
 * keeps the texts and sets the error.
 */
#include "screens/settings/FeedbackForm.h"

#include "core/ErrorText.h"
#include "models/ChipOption.h"
#include "models/console/FeedbackItem.h"
#include "session/ApiClient.h"

#include <QDebug>

FeedbackForm::FeedbackForm(QObject *parent)
    : ScreenBase(parent)
{
}

void FeedbackForm::setType(const QString &type)
{
    // Codes outside FeedbackItem::types() are dropped, and the check is an exact match, so "bug"
    // in lower case leaves the current type in place.
    if (type == m_type || !FeedbackItem::types().contains(type))
        return;
    m_type = type;
    Q_EMIT fieldsChanged();
}

QVariantList FeedbackForm::typeChips() const
{
    QVariantList out;
    for (const QString &code : FeedbackItem::types()) {
        ChipOption chip;
        chip.value = code;
        chip.label = FeedbackItem::typeLabelOf(code);
        chip.selected = code == m_type;
        out << QVariant::fromValue(chip);
    }
    return out;
}

QJsonObject FeedbackForm::body() const
{
    QJsonObject body;
    body.insert(QStringLiteral("type"), m_type);
    body.insert(QStringLiteral("title"), m_title.trimmed());
    body.insert(QStringLiteral("description"), m_description.trimmed());
    return body;
}

void FeedbackForm::send()
{
    if (loading())
        return;
    if (m_title.trimmed().isEmpty() || m_description.trimmed().isEmpty()) {
        setError(MissingFieldsError);
        return;
    }
    // The body is built here and passed by value, so edits made while the request runs do not
    // change what is sent.
    sendTask(body());
}

QCoro::Task<> FeedbackForm::sendTask(QJsonObject body)
{
    auto alive = beginLoad();
    try {
        co_await api().post(QStringLiteral("/feedback"), body, this);
        if (!alive)
            co_return;
        m_title.clear();
        m_description.clear();
        Q_EMIT fieldsChanged();
        Q_EMIT cleared();
        Q_EMIT message(Sent);
    } catch (const std::exception &e) {
        if (!alive)
            co_return;
        qDebug().noquote() << QStringLiteral("FeedbackForm.send failed: ") + errorText(e);
        setError(SendError);
    }
    endLoad();
}
