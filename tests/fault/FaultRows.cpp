/*
 * Collects the fault rows of ten features into one list, in the order of the features table. Each
 * row is stamped with its feature's name, which the matrix test uses as the first part of a case's
 * tag, such as "account/cambiar contraseña/500".
 */
#include "FaultRow.h"

namespace kavelo::test::fault {

QList<FaultRow> allRows()
{
    const std::pair<const char *, QList<FaultRow> (*)()> features[] = {
        {"account", accountRows},   {"property", propertyRows},
        {"people", peopleRows},     {"finance", financeRows},
        {"community", communityRows}, {"communications", communicationsRows},
        {"access", accessRows},     {"parcels", parcelRows},
        {"console", consoleRows},
        {"settings", settingsRows},
    };
    QList<FaultRow> out;
    for (const auto &[feature, rows] : features) {
        // Each row is taken by value so its feature can be set before it is moved into the result.
        for (FaultRow row : rows()) {
            row.feature = QString::fromLatin1(feature);
            out.append(std::move(row));
        }
    }
    return out;
}

} // namespace kavelo::test::fault
