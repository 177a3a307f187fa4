/*
 * Finds every barcode ZXing can read in one image and returns the texts of the valid ones. A null
 * image gives an empty list without calling the reader.
 */
#include "devices/BarcodeDecoder.h"

#include <ZXing/ReadBarcode.h>

QStringList decodeBarcodes(const QImage &image)
{
    if (image.isNull())
        return {};
    const QImage gray = image.convertToFormat(QImage::Format_Grayscale8);
    // The Lum view needs one byte per pixel. Passing bytesPerLine carries Qt's row padding over as
    // the stride.
    const ZXing::ImageView view(gray.constBits(), gray.width(), gray.height(), ZXing::ImageFormat::Lum,
                                int(gray.bytesPerLine()));
    ZXing::DecodeHints hints;
    hints.setTryHarder(true);
    QStringList texts;
    for (const ZXing::Result &result : ZXing::ReadBarcodes(view, hints)) {
        if (result.isValid())
            texts << QString::fromStdString(result.text());
    }
    return texts;
}
