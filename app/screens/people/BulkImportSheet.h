#pragma once
#include "models/people/ImportResult.h"
#include "screens/ScreenBase.h"

#include <QByteArray>
#include <QCoroTask>
#include <QString>
#include <QtQml/qqmlregistration.h>

// "Carga masiva de residentes y unidades": the template to fill in, the
// .xlsx to send, and what the backend made of it (the rows it refused, or
// what it created).
class BulkImportSheet : public ScreenBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString buildingId READ buildingId WRITE setBuildingId NOTIFY buildingIdChanged)
    Q_PROPERTY(bool downloading READ downloading NOTIFY stateChanged)
    Q_PROPERTY(bool uploading READ uploading NOTIFY stateChanged)
    Q_PROPERTY(bool hasFile READ hasFile NOTIFY stateChanged)
    // The chosen file's name, or the hint to choose one.
    Q_PROPERTY(QString fileText READ fileText NOTIFY stateChanged)
    Q_PROPERTY(ImportResult result READ result NOTIFY stateChanged)
    // The last import was refused (the red box) / accepted (the green box).
    Q_PROPERTY(bool rejected READ rejected NOTIFY stateChanged)
    Q_PROPERTY(bool succeeded READ succeeded NOTIFY stateChanged)
    Q_PROPERTY(bool canUpload READ canUpload NOTIFY stateChanged)
    // "Listo" after a successful import, "Cerrar" otherwise.
    Q_PROPERTY(QString closeText READ closeText NOTIFY stateChanged)

public:
    static inline const QString TemplateMime =
        QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.sheet");
    static inline const QString TemplateSubject = QStringLiteral("Plantilla de carga masiva — Kavelo");
    static inline const QString TemplateFileName = QStringLiteral("plantilla-carga-masiva.xlsx");
    static inline const QString FileHint = QStringLiteral("Toca para elegir el archivo .xlsx");
    static inline const QString DownloadError = QStringLiteral("No se pudo descargar la plantilla");
    static inline const QString UploadError = QStringLiteral("No se pudo procesar el archivo");

    explicit BulkImportSheet(QObject *parent = nullptr);

    QString buildingId() const { return m_buildingId; }
    void setBuildingId(const QString &id);
    bool downloading() const { return m_downloading; }
    bool uploading() const { return m_uploading; }
    bool hasFile() const { return !m_fileName.isEmpty(); }
    QString fileName() const { return m_fileName; }
    QString fileText() const { return hasFile() ? m_fileName : FileHint; }
    ImportResult result() const { return m_result.value_or(ImportResult()); }
    bool rejected() const { return m_result && !m_result->success; }
    bool succeeded() const { return m_result && m_result->success; }
    bool canUpload() const { return hasFile() && !m_uploading; }
    QString closeText() const;

    // "Descargar plantilla": fetches the template and hands it to the share sheet.
    Q_INVOKABLE void downloadTemplate();
    // The file tile: the file picker, limited to .xlsx.
    Q_INVOKABLE void chooseFile();
    // "Cargar".
    Q_INVOKABLE void upload();
    // "Listo" / "Cerrar": closes with success exactly when the last import succeeded.
    Q_INVOKABLE void close();

Q_SIGNALS:
    void buildingIdChanged();
    void stateChanged();

private:
    QCoro::Task<> downloadTask();
    QCoro::Task<> chooseTask();
    QCoro::Task<> uploadTask();

    QString m_buildingId;
    bool m_downloading = false;
    bool m_uploading = false;
    bool m_choosing = false;
    QString m_fileName;
    QByteArray m_fileData;
    std::optional<ImportResult> m_result;
};
