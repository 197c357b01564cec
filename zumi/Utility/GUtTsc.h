// The rate of the processor's time-stamp counter, for speed reports. No timer depends on it. Main thread only, except
// for GUtReadTsc and GUtMeasureTscRate.
#pragma once

#include <cstdint>

uint64_t GUtReadTsc();

// Counts ticks for `seconds` of real time, half busy and half asleep. True when the two halves agree within 5%.
bool GUtMeasureTscRate(int64_t& ticksPerSecond, float seconds);

// Measures the process-wide rate, unless it is known and `force` is off.
void GUtCalibrateFastTimer(float seconds = 1.0f, bool force = false);
// Calibrates on its first call.
int64_t GUtGetTscTicksPerSecond();

// Refines the process-wide rate from the length of each frame, following a processor that changes its clock.
void GUtFastTimerBeginDriftCheck();
void GUtFastTimerCheckDrift(float frameSeconds);
