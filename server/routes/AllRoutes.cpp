/*
 * Registers every route group on one Router in a fixed order by calling each group's register
 * function. The test routes are added only when asked for.
 */
#include "Routes.h"

namespace kavelo::server {

void registerAllRoutes(Router &router, bool testControls)
{
    registerAuthRoutes(router);
    registerTenantRoutes(router);
    registerMeRoutes(router);
    registerUserRoutes(router);
    registerUploadRoutes(router);
    registerBuildingRoutes(router);
    registerStructureRoutes(router);
    registerResidentRoutes(router);
    registerStaffRoutes(router);
    registerBulkImportRoutes(router);
    registerResidentHomeRoutes(router);
    registerCommunicationRoutes(router);
    registerDocumentRoutes(router);
    registerAccessRoutes(router);
    registerParcelRoutes(router);
    registerPenaltyRoutes(router);
    registerDelinquencyRoutes(router);
    registerCollectionRoutes(router);
    registerFeeRoutes(router);
    registerPaymentMethodRoutes(router);
    registerServiceRoutes(router);
    registerAuditRoutes(router);
    registerResidentFinanceRoutes(router);
    registerBookingRoutes(router);
    registerClaimRoutes(router);
    registerAssemblyRoutes(router);
    registerAgendaRoutes(router);
    registerConsoleRoutes(router);
    registerConsoleFeedbackRoutes(router);
    registerFeedbackRoutes(router);
    registerConsoleBillingRoutes(router);
    registerConsoleTraceRoutes(router);
    registerConsoleBroadcastRoutes(router);
    registerReleaseRoutes(router);
    // When testControls is false, none of the test paths exist on the router.
    if (testControls)
        registerTestRoutes(router);
}

} // namespace kavelo::server
