/*
 * Reads a building's units from the units table into FinanceUnit values: all of them, or one unit
 * only if it belongs to that building. Both queries share one row conversion.
 */
#include "FinanceUnits.h"

#include "Database.h"

namespace kavelo::server::financeunits {

namespace {

FinanceUnit fromRow(const DbRow &row)
{
    FinanceUnit u{row.text("id"), row.text("number"), std::nullopt};
    // A null coefficient stays empty rather than becoming 0.
    if (!row.isNull("participation_coefficient"))
        u.coefficient = row.real("participation_coefficient");
    return u;
}

} // namespace

std::vector<FinanceUnit> ofBuilding(Database &db, const std::string &buildingId)
{
    std::vector<FinanceUnit> out;
    // Ordering by id too keeps the order stable when two units share a number.
    for (const DbRow &row : db.query("SELECT id, number, participation_coefficient FROM units WHERE building_id = ?"
                                     " ORDER BY number, id",
                                     {buildingId}))
        out.push_back(fromRow(row));
    return out;
}

std::optional<FinanceUnit> inBuilding(Database &db, const std::string &buildingId, const std::string &unitId)
{
    const auto row = db.queryOne("SELECT id, number, participation_coefficient FROM units WHERE building_id = ? AND id = ?",
                                 {buildingId, unitId});
    // An unknown id and a unit of another building both give nullopt.
    if (!row)
        return std::nullopt;
    return fromRow(*row);
}

} // namespace kavelo::server::financeunits
