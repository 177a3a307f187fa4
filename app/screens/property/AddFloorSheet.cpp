/*
 * Holds the tower list handed in by its opener, the chosen tower index and the typed number, and
 * reports them once on submit. setTowers resets the choice to none, towerId maps the index back to
 * an id, and submit emits submitted, calls the opener's createFloor while the opener still exists,
 * then emits finished(true).
 */
#include "screens/property/AddFloorSheet.h"

AddFloorSheet::AddFloorSheet(QObject *parent)
    : ScreenBase(parent)
{
}

QVariantList AddFloorSheet::towersVariant() const
{
    QVariantList out;
    for (const Tower &t : m_towers)
        out.append(QVariant::fromValue(t));
    return out;
}

void AddFloorSheet::setTowers(const QVariantList &towers)
{
    m_towers.clear();
    for (const QVariant &v : towers) {
        // Entries that are not Tower values are dropped.
        if (v.canConvert<Tower>())
            m_towers.append(v.value<Tower>());
    }
    // An old index could point at another tower or past the end of the new list, so the choice
    // goes back to none.
    m_towerIndex = -1;
    Q_EMIT towersChanged();
    Q_EMIT towerIndexChanged();
}

QStringList AddFloorSheet::towerNames() const
{
    QStringList names;
    for (const Tower &t : m_towers)
        names << t.name;
    return names;
}

void AddFloorSheet::setTowerIndex(int index)
{
    // Out-of-range values become -1 instead of being ignored; with two towers, index 5 clears the
    // choice.
    if (index < -1 || index >= m_towers.size())
        index = -1;
    if (index == m_towerIndex)
        return;
    m_towerIndex = index;
    Q_EMIT towerIndexChanged();
}

QString AddFloorSheet::towerId() const
{
    return m_towerIndex >= 0 ? m_towers.at(m_towerIndex).id : QString();
}

void AddFloorSheet::setOpener(AdminUnidadesScreen *opener)
{
    if (opener == m_opener)
        return;
    m_opener = opener;
    Q_EMIT openerChanged();
}

void AddFloorSheet::submit()
{
    // The first tap sets m_done, so the floor is requested at most once.
    if (m_done)
        return;
    m_done = true;
    const QString number = m_number.trimmed();
    const QString tower = towerId();
    Q_EMIT submitted(number, tower);
    // The QPointer is null once the opener is destroyed; then only the submitted signal carries
    // the result.
    if (m_opener)
        m_opener->createFloor(number, tower);
    Q_EMIT finished(true);
}
