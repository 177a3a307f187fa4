/*
 * Imports units and their residents from a spreadsheet laid out like the template. run collects
 * the non-blank rows after the header row, enforces the row cap and checks the headers. It lets
 * Importer make temporary passwords outside the transaction, then feeds every row to Importer::row
 * inside one transaction. A failing row records an error and the loop goes on, so the report lists
 * every bad row. Any error rolls back the whole import, and counts and credentials are reported
 * only when nothing failed.
 */
#include "BulkImport.h"

#include "Crypto.h"
#include "Database.h"
#include "HttpError.h"
#include "ImportColumns.h"
#include "Residents.h"
#include "TextUtil.h"
#include "XlsxReader.h"

#include <charconv>
#include <cmath>
#include <map>
#include <set>

namespace kavelo::server::bulkimport {

namespace {

using namespace importsheet;

// Thrown inside the transaction to undo everything when a row failed.
struct RollBack {};

// row is the sheet row number of the failure; run uses 1 for a header problem and 2 for a file
// without data.
struct RowError {
    int row;
    std::string message;
};

// Case- and accent-insensitive enough for the labels of the drop-downs:
// compares lower-cased trimmed text with each label and its code.
std::optional<std::string> choice(const std::string &raw, const char *const *labels, const char *const *codes,
                                  std::size_t count, const char *fallback)
{
    // An empty cell takes the fallback code. A match returns the code, not the label, and no match
    // yields nullopt for the caller to report.
    const std::string value = text::lower(text::trim(raw));
    if (value.empty())
        return std::string(fallback);
    for (std::size_t i = 0; i < count; ++i) {
        if (value == text::lower(labels[i]) || value == text::lower(codes[i]))
            return std::string(codes[i]);
    }
    return std::nullopt;
}

std::optional<std::int64_t> wholeNumber(const std::string &raw)
{
    const std::string value = text::trim(raw);
    double number = 0;
    // from_chars must consume the whole trimmed text, and the value must have no fraction: "3" and
    // "3.0" give 3, while "3.5" and "3a" give nothing.
    const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), number);
    // Beyond 2^53 a double is no longer a whole count, and the cast would not fit.
    if (value.empty() || ec != std::errc() || end != value.data() + value.size() || std::floor(number) != number
        || std::fabs(number) > 9'007'199'254'740'992.0)
        return std::nullopt;
    return std::int64_t(number);
}

std::optional<double> decimal(std::string value)
{
    value = text::trim(value);
    // A decimal comma becomes a point, so "12,5" reads as 12.5. Negative values are refused.
    for (char &c : value) {
        if (c == ',')
            c = '.';
    }
    double number = 0;
    const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (value.empty() || ec != std::errc() || end != value.data() + value.size() || number < 0)
        return std::nullopt;
    return number;
}

// A phone as typed in a sheet: nine digits, optionally after +51, spaces allowed.
std::optional<std::string> peruPhone(const std::string &raw)
{
    std::string digits;
    for (char c : raw) {
        if (c >= '0' && c <= '9')
            digits += c;
        else if (c != ' ' && c != '+' && c != '-')
            return std::nullopt;
    }
    // Example: "+51 900 000 000" collects 11 digits starting with 51. The prefix is cut to leave
    // 900000000, and the result is "+51900000000".
    if (digits.size() == 11 && digits.compare(0, 2, "51") == 0)
        digits = digits.substr(2);
    if (digits.size() != 9)
        return std::nullopt;
    return "+51" + digits;
}

bool headersMatch(const xlsx::Sheet &sheet)
{
    // Row 1 must carry every template header in column order, compared trimmed and
    // case-insensitively. Columns beyond the template are not checked.
    for (int c = 0; c < ColumnCount; ++c) {
        if (text::lower(text::trim(sheet.cell(1, c))) != text::lower(kColumns[c].header))
            return false;
    }
    return true;
}

class Importer {
public:
    Importer(Database &db, std::string companyId, std::string buildingId)
        : m_db(db), m_companyId(std::move(companyId)), m_buildingId(std::move(buildingId))
    {
    }

    // Makes the temporary passwords of the addresses without an account,
    // before the transaction: hashing 500 of them takes seconds, and the
    // database must not be held meanwhile.
    void prepareCredentials(const xlsx::Sheet &sheet, const std::vector<int> &rows)
    {
        // Emails are normalised as row() does (trimmed and lower-cased), so the map keys match
        // there. Empty, invalid and repeated addresses are skipped, as is any address for which
        // prepareCredential leaves no credential.
        for (int r : rows) {
            NewResident resident;
            resident.email = text::lower(text::trim(sheet.cell(r, Email)));
            if (resident.email.empty() || !residents::isEmail(resident.email) || m_credentials.count(resident.email))
                continue;
            residents::prepareCredential(m_db, resident);
            if (resident.credential)
                m_credentials.emplace(resident.email, std::move(*resident.credential));
        }
    }

    void row(const xlsx::Sheet &sheet, int r)
    {
        // Each early return below records one error for this row and leaves the rest of the row
        // undone; the caller then moves on to the next row.
        const auto cell = [&](Column c) { return text::trim(sheet.cell(r, c)); };
        const auto fail = [&](std::string message) { m_errors.push_back({r, std::move(message)}); };

        const std::string towerName = cell(Tower);
        const std::string number = cell(Unit);
        const auto floor = wholeNumber(cell(Floor));
        if (number.empty())
            return fail("Falta el número de unidad");
        if (number.size() > 20)
            return fail("El número de unidad es demasiado largo");
        if (towerName.size() > 60)
            return fail("El nombre de la torre es demasiado largo");
        // The floor is required even for a row that only adds a resident, because it is compared
        // with the existing unit below.
        if (!floor || *floor < -10 || *floor > 200)
            return fail("El piso debe ser un número entero entre -10 y 200");
        static const char *const unitCodes[] = {"APARTMENT", "OFFICE", "COMMERCIAL", "PARKING"};
        const auto unitType = choice(cell(UnitType), kUnitTypeLabels, unitCodes, 4, "APARTMENT");
        if (!unitType)
            return fail("Tipo de unidad desconocido: " + cell(UnitType));
        std::optional<double> sqMeters;
        // The assignment inside the condition runs only for a non-empty cell; an empty cell leaves
        // sqMeters unset, and the unit stores NULL.
        if (!cell(SqMeters).empty() && !(sqMeters = decimal(cell(SqMeters))))
            return fail("Metros cuadrados inválidos: " + cell(SqMeters));

        // Any filled resident column makes the row carry a resident, and then name, last name and
        // email all become mandatory.
        const bool hasResident = !cell(Name).empty() || !cell(LastName).empty() || !cell(Email).empty()
            || !cell(Phone).empty() || !cell(ResidentType).empty();
        NewResident resident;
        if (hasResident) {
            resident.name = cell(Name);
            resident.lastName = cell(LastName);
            resident.email = text::lower(cell(Email));
            if (resident.name.empty() || resident.lastName.empty() || resident.email.empty())
                return fail("Nombre, apellido y correo del residente son obligatorios");
            if (resident.name.size() > 100 || resident.lastName.size() > 100)
                return fail("El nombre del residente es demasiado largo");
            if (!residents::isEmail(resident.email))
                return fail("Correo inválido: " + resident.email);
            // m_emails spans the whole file, so a second row using an address fails even when the
            // first row failed at a later step.
            if (!m_emails.insert(resident.email).second)
                return fail("El correo " + resident.email + " se repite en el archivo");
            if (!cell(Phone).empty()) {
                resident.phone = peruPhone(cell(Phone));
                if (!resident.phone)
                    return fail("Celular inválido (9 dígitos): " + cell(Phone));
            }
            static const char *const residentCodes[] = {"OWNER", "TENANT", "FAMILY"};
            const auto type = choice(cell(ResidentType), kResidentTypeLabels, residentCodes, 3, "OWNER");
            if (!type)
                return fail("Tipo de residente desconocido: " + cell(ResidentType));
            resident.type = *type;
        }

        std::string unitId;
        // Units created by earlier rows are found here too, because they were inserted in the same
        // transaction.
        if (const auto existing = m_db.queryOne(
                "SELECT u.id, f.number AS floor_number, t.name AS tower_name FROM units u"
                " JOIN floors f ON f.id = u.floor_id LEFT JOIN towers t ON t.id = u.tower_id"
                " WHERE u.building_id = ? AND u.number = ?",
                {m_buildingId, number})) {
            // A unit already in the building (or earlier in the file) only takes residents.
            if (existing->integer("floor_number") != *floor
                || text::lower(existing->text("tower_name")) != text::lower(towerName))
                return fail("La unidad " + number + " ya existe en otro piso o torre");
            // Without a resident, a unit that existed before the import is reported as existing,
            // and one created by an earlier row of this file as repeated.
            if (!hasResident && !m_createdUnits.count(existing->text("id")))
                return fail("La unidad " + number + " ya existe");
            if (!hasResident)
                return fail("La unidad " + number + " se repite en el archivo");
            unitId = existing->text("id");
        } else {
            unitId = createUnit(towerName, *floor, number, *unitType, sqMeters);
        }

        if (hasResident) {
            resident.unitId = unitId;
            // Uses the password hashed beforehand when there is one, which keeps slow hashing out
            // of the transaction.
            if (const auto it = m_credentials.find(resident.email); it != m_credentials.end())
                resident.credential = it->second;
            // Only an HttpError from residents::create becomes a row error, with the address
            // appended. Any other exception propagates out of the import.
            try {
                const CreatedResident created = residents::create(m_db, m_companyId, m_buildingId, resident);
                ++m_residentsCreated;
                // Temporary passwords are reported with their row and address; run returns them
                // only when the whole import succeeds.
                if (created.tempPassword)
                    m_issued.push_back({{"row", r}, {"email", resident.email},
                                             {"tempPassword", *created.tempPassword}});
            } catch (const HttpError &e) {
                return fail(std::string(e.what()) + ": " + resident.email);
            }
        }
    }

    std::vector<RowError> m_errors;
    int m_unitsCreated = 0;
    int m_residentsCreated = 0;
    nlohmann::json m_issued = nlohmann::json::array();

private:
    std::string towerId(const std::string &name)
    {
        // An empty name means no tower, and the callers store it as NULL.
        if (name.empty())
            return {};
        // Matched case-insensitively, so "Torre A" and "torre a" share one tower; when none
        // matches, a new one is inserted.
        if (const auto row = m_db.queryOne("SELECT id FROM towers WHERE building_id = ? AND name = ? COLLATE NOCASE",
                                           {m_buildingId, name}))
            return row->text("id");
        const std::string id = crypto::newId("twr");
        m_db.exec("INSERT INTO towers (id, building_id, name) VALUES (?, ?, ?)", {id, m_buildingId, name});
        return id;
    }

    std::string floorId(const std::string &tower, std::int64_t number)
    {
        const DbValue towerValue = tower.empty() ? DbValue(nullptr) : DbValue(tower);
        // IS is used rather than = so that a NULL tower id matches floors without a tower. Each
        // tower and number pair gets one floor row, created on first use.
        if (const auto row = m_db.queryOne(
                "SELECT id FROM floors WHERE building_id = ? AND number = ? AND tower_id IS ?",
                {m_buildingId, number, towerValue}))
            return row->text("id");
        const std::string id = crypto::newId("flr");
        m_db.exec("INSERT INTO floors (id, building_id, tower_id, number) VALUES (?, ?, ?, ?)",
                  {id, m_buildingId, towerValue, number});
        return id;
    }

    std::string createUnit(const std::string &towerName, std::int64_t floor, const std::string &number,
                           const std::string &type, const std::optional<double> &sqMeters)
    {
        const std::string tower = towerId(towerName);
        const std::string id = crypto::newId("unt");
        m_db.exec("INSERT INTO units (id, building_id, floor_id, tower_id, number, sq_meters, type)"
                  " VALUES (?, ?, ?, ?, ?, ?, ?)",
                  {id, m_buildingId, floorId(tower, floor), tower.empty() ? DbValue(nullptr) : DbValue(tower), number,
                   sqMeters ? DbValue(*sqMeters) : DbValue(nullptr), type});
        // Recorded so that a later row without a resident that names this number is reported as
        // repeated rather than as already existing.
        m_createdUnits.insert(id);
        ++m_unitsCreated;
        return id;
    }

    Database &m_db;
    std::string m_companyId;
    std::string m_buildingId;
    std::set<std::string> m_emails;
    std::set<std::string> m_createdUnits;
    std::map<std::string, TemporaryCredential> m_credentials;
};

} // namespace

nlohmann::json run(Database &db, const std::string &companyId, const std::string &buildingId,
                   const xlsx::Sheet &sheet)
{
    std::vector<int> dataRows;
    // Row 1 holds the headers. A row is blank when every cell in the template's columns trims to
    // empty; cells beyond those columns are ignored.
    for (const auto &[number, cells] : sheet.rows) {
        if (number == 1)
            continue;
        bool blank = true;
        for (const auto &[column, textIndex] : cells)
            blank = blank && (column >= ColumnCount || text::trim(sheet.texts[textIndex]).empty());
        if (!blank)
            dataRows.push_back(number);
    }
    // The cap is checked before the headers and before any database work, and it throws instead of
    // adding a row error.
    if (int(dataRows.size()) > kMaxDataRows)
        throw xlsx::XlsxError("El archivo tiene más de 500 filas; divídelo en varios archivos");

    Importer importer(db, companyId, buildingId);
    if (!headersMatch(sheet)) {
        importer.m_errors.push_back({1, "Los encabezados no coinciden con la plantilla; descárgala de nuevo"});
    } else if (dataRows.empty()) {
        importer.m_errors.push_back({2, "El archivo no tiene filas con datos"});
    } else {
        // Runs before the transaction starts; the row loop then reuses these credentials.
        importer.prepareCredentials(sheet, dataRows);
        try {
            db.transaction([&] {
                // Every row runs even after a failure, so that all errors are reported. The throw
                // after the loop then undoes the towers, floors, units and residents already
                // inserted.
                for (int r : dataRows)
                    importer.row(sheet, r);
                if (!importer.m_errors.empty())
                    throw RollBack{};
            });
        } catch (const RollBack &) {
        }
    }

    // On failure the counts read 0 and no credentials are returned, matching the rolled-back
    // database. totalRows still reports the data rows found.
    const bool success = importer.m_errors.empty();
    nlohmann::json errors = nlohmann::json::array();
    for (const RowError &e : importer.m_errors)
        errors.push_back({{"row", e.row}, {"message", e.message}});
    return {
        {"success", success},
        {"unitsCreated", success ? importer.m_unitsCreated : 0},
        {"residentsCreated", success ? importer.m_residentsCreated : 0},
        {"totalRows", dataRows.size()},
        {"errors", errors},
        {"credentials", success ? importer.m_issued : nlohmann::json::array()},
    };
}

} // namespace kavelo::server::bulkimport
