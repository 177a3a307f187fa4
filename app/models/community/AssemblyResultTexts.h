#pragma once
#include "models/community/Assembly.h"

#include <QList>
#include <QString>

// The texts of an assembly's voting form and results, shared by the
// administrator's and the resident's cards and by the minutes. A plain
// assembly (one vote per resident, no quorum) has none of them.
namespace assemblytexts {

struct FormChoice
{
    QString code;
    QString label;
};
// "Un voto por residente" (PER_RESIDENT, the default), "Un voto por unidad"
// (PER_UNIT), "Ponderado por coeficiente de participación" (WEIGHTED).
const QList<FormChoice> &votingForms();
// The label of a form code; an unknown code reads as the default's.
QString formLabel(const QString &code);

// A percent with at most one decimal, without a trailing ".0": 62.5, 50.
QString percentText(double percent);

// "Participación: 62.5 % de 50 % requerido", or "Participación: 23 %"
// without a quorum; "" for a plain assembly.
QString participationText(const Assembly &a);
// For a closed assembly with a quorum: "Quórum alcanzado" or "Sin quórum";
// "" otherwise.
QString verdictText(const Assembly &a);
bool quorumMissed(const Assembly &a);

// An option's result in a per-unit or weighted assembly: "2 (66.7%)", or
// for a weighted one its share of the coefficients that voted and the units
// behind it, "78.3% · 3 unidades".
QString optionShareText(const Assembly &a, const AssemblyOption &option);

} // namespace assemblytexts
