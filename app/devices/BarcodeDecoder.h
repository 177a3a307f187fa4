#pragma once
#include <QImage>
#include <QStringList>

// Reads every barcode the reader knows (any format) in one image; their raw
// texts, in the reader's order.
QStringList decodeBarcodes(const QImage &image);
