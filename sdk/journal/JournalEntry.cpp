#include "sdk/journal/JournalEntry.h"

namespace Sdk {

std::string JournalEntry::ToJsonLine() const {
    nlohmann::ordered_json line = nlohmann::ordered_json::object();
    line["frame"] = frame;
    line["time"] = realTimeSec;
    line["source"] = source;
    line["call"] = call;
    line["fields"] = fields;
    // Texts the stand-ins pass on may hold any bytes: invalid UTF-8 is replaced rather than thrown on.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace Sdk
