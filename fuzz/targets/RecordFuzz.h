#pragma once
// The body of a record family's fuzz target: the input read as the App reads
// an answer, then every record of the family decoded from the top value, from
// each element of a list and from each element of a page's "data". A record
// that does not fit throws DecodeError; anything else (another exception, a
// crash, undefined behaviour) is a finding.
#include "core/Json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstddef>
#include <cstdint>

namespace fuzz {

template<typename T>
void decodeOne(const QJsonObject &o)
{
    try {
        const T record = T::fromJson(o);
        (void)record;
    } catch (const DecodeError &) {
    }
}

template<typename T>
void decodeAll(const QJsonValue &answer)
{
    try {
        const QList<T> records = json::decodeList<T>(answer);
        (void)records;
    } catch (const DecodeError &) {
    }
}

template<typename... T>
int decodeRecords(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const QJsonDocument doc = QJsonDocument::fromJson(bytes);
    if (doc.isObject()) {
        const QJsonObject o = doc.object();
        (decodeOne<T>(o), ...);
        if (o.value(QStringLiteral("data")).isArray())
            (decodeAll<T>(o), ...);
    } else if (doc.isArray()) {
        (decodeAll<T>(doc.array()), ...);
        for (const QJsonValue &item : doc.array()) {
            if (item.isObject())
                (decodeOne<T>(item.toObject()), ...);
        }
    }
    return 0;
}

} // namespace fuzz

#define KAVELO_FUZZ_RECORDS(...)                                                                                  \
    extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)                                      \
    {                                                                                                             \
        return fuzz::decodeRecords<__VA_ARGS__>(data, size);                                                     \
    }
