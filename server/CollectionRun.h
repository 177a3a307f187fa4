#pragma once
// The collections' work of one Lima day, for every active company whose
// "cobranza" module is on:
// - each active reminder rule sends its reminder for every unpaid fee that
//   falls due exactly `offsetDays` after today (BEFORE_DUE) or fell due
//   exactly `offsetDays` before today (AFTER_DUE): one notification to each
//   active resident of the fee's unit, with the rule's name as title and its
//   template as text. Each rule, fee and day is sent once (records::
//   kReminderLog), however often the day is run. The stand-in has no mail:
//   the notification is the delivery of every channel, and the log keeps
//   the rule's channels.
// - each ACTIVE payment commitment with an instalment still unpaid after its
//   due date becomes BREACHED.
// DailyJob runs it once a day.
#include <cstddef>
#include <cstdint>
#include <string>

namespace kavelo::server {

class Database;
class DocumentStore;

namespace collectionrun {

struct DayResult {
    std::size_t reminders = 0;   // notifications sent
    std::size_t breached = 0;    // commitments marked BREACHED
};

DayResult runDay(Database &db, DocumentStore &docs, const std::string &limaToday);

// A rule's template with "{{amount}}" as "S/ 350.00" and "{{dueDate}}"
// ("YYYY-MM-DD") as "05/03/2026".
std::string reminderText(const std::string &messageTemplate, std::int64_t amountCents, const std::string &dueDate);

} // namespace collectionrun

} // namespace kavelo::server
