// Random numbers from a range, evenly or biased towards a hot spot. A draw has 15 bits, so only the first 32768 values
// or steps of a wider range occur. An empty range gives `min`.
#pragma once

// From `min` to `max`, both included.
int GMhRandRange(int min, int max);

// With a chance of `percent`, the value comes from a window around `hot` that is 1/`spread` of the range wide and may
// reach beyond it. A hot spot outside the range has no effect.
int GMhRand(int min, int max, int hot, int percent, int spread);

// From `min` up to, but never, `max`, in steps of 0.0001 or of 1/`stepsPerUnit`.
float GMhRandFloat(float min, float max);
float GMhRandFloat(float min, float max, float hot, int stepsPerUnit, int percent, int spread);

// Prints some draws to standard output.
void GMhRandSelfTest();
