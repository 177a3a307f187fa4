// Demo accounts: one per role, a user of several companies, and a new
// resident who must change his password.
#include "Seed.h"

#include "Passwords.h"
#include "Users.h"

#include <vector>

namespace kavelo::server::seed {

namespace {

// One seed row: companies lists the company ids the user joins, and both flags default to an
// ordinary active account.
struct Account {
    const char *id;
    const char *email;
    const char *name;
    const char *lastName;
    // May be null, and then no phone is stored.
    const char *phone;
    // Takes one of the roles:: constants, set once on the user, while being active is stored per
    // membership.
    const char *role;
    // Holds company ids, e.g. three for the multi-company administrator and none for the super
    // administrator.
    std::vector<const char *> companies;
    // Set only for the new resident, whose first sign-in must change the password.
    bool mustChangePassword = false;
    // False only for the former desk account, whose membership is stored inactive.
    bool isActive = true;
};

} // namespace

// Every account gets the caller's single password, hashed separately for each user.
void demoAccounts(Database &db, const std::string &password)
{
    // Nineteen accounts: the super administrator has no company, the multi-company administrator
    // belongs to three, and every other account belongs to one.
    const std::vector<Account> accounts = {
        {"usr-superadmin", "superadmin@kavelo.pe", "Ricardo", "Salazar Quispe", "+51987100200", roles::SuperAdmin, {}},
        {"usr-tds-empresa", "empresa@torres-del-sol.pe", "Carmen", "Rojas Huamán", "+51987654321",
         roles::CompanyAdmin, {"cmp-tds"}},
        {"usr-tds-edificio", "edificio@torres-del-sol.pe", "Jorge", "Mendoza Castillo", "+51976543210",
         roles::BuildingAdmin, {"cmp-tds"}},
        {"usr-tds-recepcion", "recepcion@torres-del-sol.pe", "Rosa", "Flores Paredes", "+51965432109",
         roles::Reception, {"cmp-tds"}},
        {"usr-tds-residente", "residente@torres-del-sol.pe", "Luis", "García Torres", "+51954321098",
         roles::Resident, {"cmp-tds"}},
        {"usr-tds-proveedor", "proveedor@torres-del-sol.pe", "Miguel", "Chávez Ramos", "+51943210987",
         roles::Provider, {"cmp-tds"}},
        {"usr-tds-nuevo", "nuevo@torres-del-sol.pe", "Diego", "Huamán Cruz", nullptr, roles::Resident, {"cmp-tds"},
         true},
        {"usr-tds-maria", "maria.quispe@correo.pe", "María", "Quispe Mamani", "+51932109876", roles::Resident,
         {"cmp-tds"}},
        {"usr-tds-carlos", "carlos.ramirez@correo.pe", "Carlos", "Ramírez Vega", "+51921098765", roles::Resident,
         {"cmp-tds"}},
        {"usr-tds-sofia", "sofia.torres@correo.pe", "Sofía", "Torres Paz", "+51910987654", roles::Resident,
         {"cmp-tds"}},
        // More residents of "Torres del Sol - San Isidro", so every resident type shows.
        {"usr-tds-lucia", "lucia.garcia@correo.pe", "Lucía", "García Rojas", "+51909876543", roles::Resident,
         {"cmp-tds"}},
        {"usr-tds-pedro", "pedro.salas@correo.pe", "Pedro", "Salas Núñez", "+51908765432", roles::Resident,
         {"cmp-tds"}},
        {"usr-tds-elena", "elena.rios@correo.pe", "Elena", "Ríos Castro", "+51907654321", roles::Resident,
         {"cmp-tds"}},
        // More staff: a second provider and a switched-off desk account.
        {"usr-tds-servicios", "servicios@torres-del-sol.pe", "Raúl", "Paredes Lima", "+51906543210", roles::Provider,
         {"cmp-tds"}},
        {"usr-tds-exrecepcion", "ex.recepcion@torres-del-sol.pe", "Julia", "Mendoza Salas", "+51905432109",
         roles::Reception, {"cmp-tds"}, false, false},
        {"usr-mir-residente", "residente@mirador.pe", "Ana", "Vargas Soto", "+51998877665", roles::Resident,
         {"cmp-mir"}},
        {"usr-multi", "multi@kavelo.pe", "Patricia", "Gutiérrez León", "+51987001122", roles::CompanyAdmin,
         {"cmp-tds", "cmp-mir", "cmp-pag"}},
        {"usr-pag-admin", "admin@pagos-pendientes.pe", "Fernando", "Ríos Medina", "+51976112233",
         roles::CompanyAdmin, {"cmp-pag"}},
        {"usr-man-admin", "admin@en-mantenimiento.pe", "Lucía", "Campos Aguilar", "+51965223344",
         roles::CompanyAdmin, {"cmp-man"}},
    };
    // With an empty companies list, as for the super administrator, no membership row is written.
    for (const Account &a : accounts) {
        User u;
        u.id = a.id;
        u.email = a.email;
        // Hashed once per account, so nineteen times in all.
        u.passwordHash = passwords::hash(password);
        u.name = a.name;
        u.lastName = a.lastName;
        // The new resident's phone is nullptr, so his phone field stays unset.
        if (a.phone)
            u.phone = a.phone;
        // The role is stored on the user itself, not per membership.
        u.role = a.role;
        u.mustChangePassword = a.mustChangePassword;
        // The user row goes in before its memberships, which refer to its id.
        users::insert(db, u);
        // Switched off in its company, as an administrator's toggle does.
        for (const char *company : a.companies)
            users::addMembership(db, u.id, company, a.isActive);
    }
}

} // namespace kavelo::server::seed
