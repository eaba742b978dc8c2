#pragma once

namespace App {

// Signals whose default action would end the process before the code that caused them could handle the
// failure. A write past the file-size limit (SIGXFSZ) then fails with EFBIG instead, which the stores log
// and survive with their old data in place.
void IgnoreFailureSignals();

}  // namespace App
