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

// The digits of a phone field's text, every one of them. A leading "+51" (a
// number pasted in its international form) is dropped.
QString peruPhoneDigits(QStringView text);
