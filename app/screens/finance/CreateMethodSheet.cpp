/*
 * Backs the new payment method form: QML sets the type index, name and account text, pickImage
 * uploads a QR image from the gallery and stores its URL, and submit checks the name and image
 * before posting body() to the building's payment-methods path through postAndFinish. Every change
 * emits formChanged, which also notifies the derived imageUrl and hasImage.
 */
#include "screens/finance/CreateMethodSheet.h"

#include "AppContext.h"
#include "core/ErrorText.h"
#include "models/finance/PaymentCodes.h"
#include "services/ImageUpload.h"

#include <QDebug>

CreateMethodSheet::CreateMethodSheet(QObject *parent)
    : PhotoFormSheet(parent)
{
}

QStringList CreateMethodSheet::typeLabels() const
{
    QStringList out;
    for (const auto &t : paymentcodes::methodTypes())
        out << t.label;
    return out;
}

void CreateMethodSheet::setTypeIndex(int index)
{
    // An out-of-range index, such as -1 for no choice, becomes 0, so body() can index
    // methodTypes() without a check.
    if (index < 0 || index >= paymentcodes::methodTypes().size())
        index = 0; // YAPE
    if (index == m_typeIndex)
        return;
    m_typeIndex = index;
    Q_EMIT formChanged();
}

QJsonObject CreateMethodSheet::body() const
{
    QJsonObject body;
    body.insert(QStringLiteral("type"), paymentcodes::methodTypes().at(m_typeIndex).code);
    body.insert(QStringLiteral("name"), m_name.trimmed());
    if (const QString account = m_accountInfo.trimmed(); !account.isEmpty())
        body.insert(QStringLiteral("accountInfo"), account);
    body.insert(QStringLiteral("imageUrl"), m_imageUrl);
    return body;
}

void CreateMethodSheet::submit()
{
    if (loading())
        return;
    // Account info may stay empty; only the name and the uploaded image are required.
    if (m_name.trimmed().isEmpty() || m_imageUrl.isEmpty()) {
        setError(MissingFieldsError);
        return;
    }
    postAndFinish(QStringLiteral("/buildings/%1/payment-methods").arg(m_buildingId), body(), SaveError);
}

void CreateMethodSheet::pickImage()
{
    if (loading())
        return;
    pickUploadStore(uploadfolders::paymentMethods, ImageSource::Gallery,
                    [this](QString url) {
                        m_imageUrl = url;
                        Q_EMIT formChanged();
                    },
                    UploadError);
}

