#pragma once
// Resident memory of this process, from /proc/self (Linux and Android): what is resident now and the
// peak since the last ResetPeak(). Both 0 where the system does not say.
namespace process_memory {

long ResidentKb();
long PeakResidentKb();
// Starts a new peak (writing 5 to /proc/self/clear_refs); without it the peak is the process's own.
void ResetPeak();

} // namespace process_memory
