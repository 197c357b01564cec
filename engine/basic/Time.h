// The engine clock. It moves once per frame, so all of a frame sees one time. Any thread may read it.
#pragma once

#include <cstdint>

namespace X7 {

// The kernel calls these at the start of each tick. The first update is time 0.
void UpdateClock();
void UpdateFrameRate();

// Seconds and milliseconds since the first update, and between the last two.
float GetTime();
uint32_t GetTimeMs();
float GetDeltaTime();
uint32_t GetDeltaTimeMs();
uint32_t GetFPS();

void Sleep(uint32_t milliseconds);

}  // namespace X7
