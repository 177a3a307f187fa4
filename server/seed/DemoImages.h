#pragma once
// Small PNG images for the demo records (QR codes of payment methods, photos
// of receipts and meters), stored in the uploads table like real uploads.
#include <string>

namespace kavelo::server {
class Database;
}

namespace kavelo::server::seed {

enum class DemoImage { Qr, Receipt, Meter };

// Stores the image under a name derived from `label` and returns its path
// "/uploads/<folder>/<name>" (see PublicUrl.h).
std::string storeDemoImage(Database &db, const std::string &folder, const std::string &label, DemoImage kind);

} // namespace kavelo::server::seed
