// Small services around the system: sleeping, simple random numbers, programs, boxes, the clipboard and the keyboard.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "zumi/Utility/GUtString.h"

void GUtSleep(int milliseconds);
// In whole milliseconds, rounded down.
void GUtSleepSeconds(float seconds);

// One process-wide generator of 15-bit numbers. It is predictable: never use it for a secret.
inline constexpr int kGUtRandMax = 32767;
void GUtSeedRand(uint32_t seed);
int GUtRand();
// From `min` up to, but never, `max`.
float GUtRandFloat(float min, float max);
int GUtRandInt(int min, int max);
bool GUtRandChance(float probability);

// Starts a program and lets it run. An argument with blanks counts as several. Returns the process id, or 0.
// The program shares our terminal, whatever `newConsole` says.
int GUtRunProcess(std::string_view program, const std::vector<std::string>& arguments, bool newConsole = false,
                  std::string_view directory = {});
// The first word is the program.
int GUtRunCommandLine(std::string_view commandLine, bool newConsole = false);

bool GUtMessageBox(const char* text, const char* caption);
bool GUtSetClipboardText(const char* text);
bool GUtGetClipboardText(std::string& out);

bool GUtKbhit();
// Waits for a key; -1 at the end of the input.
int GUtGetch();
// The waiting key, or 0.
int GUtGetKey();
// At most 127 characters, the line end included.
void GUtReadLine(GUtString& out);
void GUtClearConsole();
bool GUtRedirectStderr(std::string_view path);

// This system has no registry, so it never finds a value.
bool GUtRegReadString(std::string_view subkey, std::string_view valueName, GUtString& out);

// The number of bits that a positive number needs.
int GUtBitCount(int value);

// Shifts each byte by one decimal digit of the key, in turn. `out` is as long as `in`, and may be the same.
bool GUtDigitKeyEncode(std::span<uint8_t> out, std::span<const uint8_t> in, std::string_view key);
bool GUtDigitKeyDecode(std::span<uint8_t> out, std::span<const uint8_t> in, std::string_view key);

enum class GUtAlign { Left, Center, Right };
void GUtAlignText(GUtString& out, int width, std::string_view text, GUtAlign align, bool cut);

void GUtLogTypeSizes();
