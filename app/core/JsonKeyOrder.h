#pragma once
// QJsonObject keeps its keys sorted, so the order in which an answer lists
// an object's members is lost once it is decoded. This reads that order back
// from the answer's text, for the few records whose members are shown "in
// the order received".
#include <QByteArrayView>
#include <QList>
#include <QStringList>
#include <QStringView>

namespace json {

// For each element of the list `list` of the top-level object of `text`, the
// keys of its member `member` as the text gives them: {"data": [{"changes":
// {"b": …, "a": …}}, {}]} with "data" and "changes" gives [["b", "a"], []].
// A key given twice is listed twice. An element without such an object
// member gives an empty list; a text that is not such an object gives an
// empty result.
QList<QStringList> memberKeyOrder(QByteArrayView text, QStringView list, QStringView member);

} // namespace json
