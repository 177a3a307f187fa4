#pragma once
// One row of the fault matrix: a screen with its input entered, the request
// its action sends, and the fixed message the screen shows when that request
// fails. tst_fault_matrix runs every row against every kind of failure (a
// time-out, a 500, malformed JSON, a missing key, a refused token refresh, a
// 403 with each block code, the server killed mid-request).
//
// A row is one entry in its feature's file under rows/:
//
//     {"cuotas del edificio", Admin, screen<AdminCuotasScreen>({{"buildingId", SanIsidro}}), {}, {"load"},
//      "GET", "/buildings/*/fees", AdminCuotasScreen::LoadError, ListWithoutId},
//
// A new feature adds its file to CMakeLists.txt and its function to allRows().
#include "screens/ScreenBase.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>
#include <memory>

namespace kavelo::test::fault {

using OpenScreen = std::function<std::unique_ptr<ScreenBase>()>;

struct FaultRow
{
    QString name;          // what the row drives, e.g. "cuotas del edificio"
    QString email;         // who is signed in (company torres-del-sol)
    OpenScreen open;       // the screen, its input entered
    QStringList prepare;   // invokables run and awaited before the fault is queued
    QStringList act;       // invokables that send the failing request
    QByteArray method;     // the failing request: method and path pattern ('*' wildcard)
    QString path;
    QString message;       // the fixed message the screen shows
    QByteArray missingKey; // a 200 answer lacking a required key; empty when the answer is not read
    QString feature = {};  // filled in by allRows()
};

// The screen class S with `input` written to its properties. An unknown
// property name is a mistake in the row, not a dynamic property.
template<typename S>
OpenScreen screen(QVariantMap input = {})
{
    return [input] {
        auto s = std::make_unique<S>();
        for (auto it = input.cbegin(); it != input.cend(); ++it) {
            if (!s->setProperty(it.key().toUtf8().constData(), it.value()))
                qFatal("fault row: %s has no property %s", S::staticMetaObject.className(), qPrintable(it.key()));
        }
        return std::unique_ptr<ScreenBase>(std::move(s));
    };
}

// Answers whose records lack the "id" every record requires.
inline const QByteArray ListWithoutId = "[{}]";
inline const QByteArray PageWithoutId = R"({"data":[{}],"totalPages":1})";

inline const QString Tenant = QStringLiteral("torres-del-sol");
inline const QString Admin = QStringLiteral("empresa@torres-del-sol.pe");
inline const QString Resident = QStringLiteral("residente@torres-del-sol.pe"); // lives in bld-tds-1
inline const QString SuperAdmin = QStringLiteral("superadmin@kavelo.pe");
inline const QString SanIsidro = QStringLiteral("bld-tds-1");

QList<FaultRow> accountRows();
QList<FaultRow> propertyRows();
QList<FaultRow> peopleRows();
QList<FaultRow> financeRows();
QList<FaultRow> communityRows();
QList<FaultRow> communicationsRows();
QList<FaultRow> accessRows();
QList<FaultRow> parcelRows();
QList<FaultRow> consoleRows();
QList<FaultRow> settingsRows();

// Every feature's rows, each with its feature name.
QList<FaultRow> allRows();

} // namespace kavelo::test::fault
