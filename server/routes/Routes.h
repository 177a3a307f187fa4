/*
 * Declares the entry points that put the server's endpoints on a Router. Each registerXRoutes
 * function takes the Router by reference and adds one group of routes to it, so a new group needs
 * a declaration here and a call from registerAllRoutes. registerAllRoutes takes the Router
 * together with the flag that decides whether registerTestRoutes is included.
 */
#pragma once
// One registration function per endpoint group.
namespace kavelo::server {

// A forward declaration is enough, since every function here takes the Router by reference. Code
// that calls methods on it has to include the Router's own header.
class Router;

void registerAuthRoutes(Router &router);
void registerTenantRoutes(Router &router);
void registerMeRoutes(Router &router);
void registerUserRoutes(Router &router);
void registerUploadRoutes(Router &router);
void registerBuildingRoutes(Router &router);
void registerStructureRoutes(Router &router);
void registerResidentRoutes(Router &router);
void registerStaffRoutes(Router &router);
void registerBulkImportRoutes(Router &router);
void registerResidentHomeRoutes(Router &router);
void registerCommunicationRoutes(Router &router);
void registerDocumentRoutes(Router &router);
void registerAccessRoutes(Router &router);
void registerParcelRoutes(Router &router);
void registerFeeRoutes(Router &router);
void registerPenaltyRoutes(Router &router);
void registerDelinquencyRoutes(Router &router);
void registerCollectionRoutes(Router &router);
void registerPaymentMethodRoutes(Router &router);
void registerServiceRoutes(Router &router);
void registerAuditRoutes(Router &router);
void registerResidentFinanceRoutes(Router &router);
void registerBookingRoutes(Router &router);
void registerClaimRoutes(Router &router);
void registerAssemblyRoutes(Router &router);
void registerAgendaRoutes(Router &router);
void registerConsoleRoutes(Router &router);
void registerConsoleFeedbackRoutes(Router &router);
void registerFeedbackRoutes(Router &router);
void registerConsoleBillingRoutes(Router &router);
void registerConsoleTraceRoutes(Router &router);
void registerConsoleBroadcastRoutes(Router &router);
void registerReleaseRoutes(Router &router);
// Only with --test-controls.
void registerTestRoutes(Router &router);

// Every group above, in order; the test routes only when asked.
void registerAllRoutes(Router &router, bool testControls);

} // namespace kavelo::server
