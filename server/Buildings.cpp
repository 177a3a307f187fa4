/*
 * Reads buildings and decides which ones a request may reach. restrictedToAssignments is shared by
 * listJson, which narrows its SQL filter with it, and requireAccess, which checks one building
 * with it. Both rely on the building_staff table of assignments.
 */
#include "Buildings.h"

#include "Database.h"
#include "HttpError.h"
#include "RequestContext.h"

namespace kavelo::server::buildings {

namespace {

Building fromRow(const DbRow &row)
{
    // Positional aggregate initialisation: the order must follow the fields of Building (id,
    // companyId, name, address, district, city).
    return {row.text("id"), row.text("company_id"), row.text("name"), row.text("address"),
            row.optText("district"), row.optText("city")};
}

nlohmann::json nullable(const std::optional<std::string> &value)
{
    return value ? nlohmann::json(*value) : nlohmann::json(nullptr);
}

} // namespace

bool restrictedToAssignments(Database &db, const RequestContext &ctx)
{
    // Company and super administrators are never restricted. Any other role is restricted only
    // once it has at least one assignment, so an account with none is not narrowed to assigned
    // buildings.
    return ctx.user.role != roles::CompanyAdmin && ctx.user.role != roles::SuperAdmin
        && db.scalar("SELECT count(*) FROM building_staff WHERE user_id = ?", {ctx.user.id}) > 0;
}

std::optional<Building> byId(Database &db, const std::string &id)
{
    auto row = db.queryOne("SELECT id, company_id, name, address, district, city FROM buildings WHERE id = ?", {id});
    if (!row)
        return std::nullopt;
    return fromRow(*row);
}

nlohmann::json listJson(Database &db, const RequestContext &ctx, const PageRequest &page)
{
    // An always-true start lets each optional filter be appended with AND.
    std::string where = " WHERE 1 = 1";
    Database::Params params;
    if (ctx.tenant) {
        where += " AND b.company_id = ?";
        params.push_back(ctx.tenant->id);
    } else if (!ctx.isSuperAdmin()) {
        guards::requireCompany(ctx);
    }
    if (restrictedToAssignments(db, ctx)) {
        where += " AND b.id IN (SELECT building_id FROM building_staff WHERE user_id = ?)";
        params.push_back(ctx.user.id);
    }
    // Counted before limit and offset join the parameters, since those fill the last two
    // placeholders of the page query. Ordering by name and then id keeps page order fixed for
    // buildings with equal names.
    const std::int64_t total = db.scalar("SELECT count(*) FROM buildings b" + where, params);
    params.push_back(std::int64_t(page.limit));
    params.push_back(page.offset());
    const auto rows = db.query(
        "SELECT b.id, b.company_id, b.name, b.address, b.district, b.city, b.total_floors,"
        " (SELECT count(*) FROM units u WHERE u.building_id = b.id) AS unit_count,"
        " (SELECT count(*) FROM towers t WHERE t.building_id = b.id) AS tower_count,"
        " (SELECT count(*) FROM floors f WHERE f.building_id = b.id) AS floor_count"
        " FROM buildings b" + where + " ORDER BY b.name, b.id LIMIT ? OFFSET ?",
        params);
    nlohmann::json items = nlohmann::json::array();
    for (const auto &row : rows) {
        const Building b = fromRow(row);
        items.push_back({
            {"id", b.id},
            {"name", b.name},
            {"address", b.address},
            {"district", nullable(b.district)},
            {"city", nullable(b.city)},
            {"totalFloors", row.isNull("total_floors") ? nlohmann::json(nullptr) : nlohmann::json(row.integer("total_floors"))},
            {"_count", {{"units", row.integer("unit_count")}, {"towers", row.integer("tower_count")},
                        {"floors", row.integer("floor_count")}}},
        });
    }
    return pageJson(std::move(items), total, page);
}

Building requireAccess(Database &db, const RequestContext &ctx, const std::string &buildingId)
{
    const auto building = byId(db, buildingId);
    if (!building)
        throw HttpError(404, "Edificio no encontrado");
    guards::requireVisible(ctx, building->companyId);
    // An unassigned building gets the same 404 as a missing one.
    if (restrictedToAssignments(db, ctx)
        && db.scalar("SELECT count(*) FROM building_staff WHERE user_id = ? AND building_id = ?",
                     {ctx.user.id, buildingId}) == 0)
        throw HttpError(404, "Edificio no encontrado");
    return *building;
}

} // namespace kavelo::server::buildings
