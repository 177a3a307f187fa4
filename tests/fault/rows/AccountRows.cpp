/*
 * Declares the account feature's single row: the change-password screen, filled with both
 * passwords, whose save posts to /users/me/change-password and must show SaveFailedError; it gives
 * no missing-key body.
 */
#include "FaultRow.h"

#include "screens/account/ChangePasswordScreen.h"

namespace kavelo::test::fault {

QList<FaultRow> accountRows()
{
    return {
        {"cambiar contraseña", Resident,
         screen<ChangePasswordScreen>({{"currentPassword", "kavelo-demo"}, {"newPassword", "otra-clave-2026"}}), {},
         {"save"}, "POST", "/users/me/change-password", ChangePasswordScreen::SaveFailedError},
    };
}

} // namespace kavelo::test::fault
