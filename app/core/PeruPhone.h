#pragma once
#include <QString>
#include <QStringView>

#include <optional>

// Peruvian mobile numbers are typed as nine digits and stored with the
// country prefix.

inline constexpr int kPeruPhoneDigits = 9;

// The stored form of a typed number: "+51" followed by the trimmed text when
// it has exactly nine characters; nothing otherwise.
std::optional<QString> toPeruPhone(const QString &text);

// What the phone field keeps of an edit: the digits only, at most nine. A
// leading "+51" (a number pasted in its international form) is dropped.
QString peruPhoneInput(QStringView text);
