/*
 * Fetches the resident's parcels from /me/parcels, moves the waiting ones ahead of the handed-over
 * ones, and exposes them along with the row where the history begins. Each load replaces the whole
 * list and emits parcelsChanged.
 */
#include "screens/parcels/ResidentPaquetesScreen.h"

#include "core/Json.h"
#include "core/VariantList.h"

#include <algorithm>

ResidentPaquetesScreen::ResidentPaquetesScreen(QObject *parent)
    : ScreenBase(parent)
{
}

QVariantList ResidentPaquetesScreen::parcelsVariant() const
{
    return toVariantList(m_parcels);
}

// This relies on the partition done in loadTask, so the first parcel that is not waiting marks the
// start of the history. Example: waiting, waiting, handed over gives 2. All waiting, or none held,
// gives -1.
int ResidentPaquetesScreen::historyStart() const
{
    for (qsizetype i = 0; i < m_parcels.size(); ++i) {
        if (!m_parcels.at(i).waiting())
            return int(i);
    }
    return -1;
}

void ResidentPaquetesScreen::load()
{
    loadTask();
}

QCoro::Task<> ResidentPaquetesScreen::loadTask()
{
    return loadGet(
        QStringLiteral("/me/parcels"), {},
        [this](QJsonValue answer) {
            QList<Parcel> parcels = json::decodeList<Parcel>(answer);
            // Waiting first, whatever order the answer had.
            std::stable_partition(parcels.begin(), parcels.end(), [](const Parcel &p) { return p.waiting(); });
            m_parcels = std::move(parcels);
            Q_EMIT parcelsChanged();
        },
        LoadError);
}
