#include "zumi/Utility/GUtSystem.h"

#include <algorithm>
#include <atomic>
#include <bit>

#include "platform/Clipboard.h"
#include "platform/Clock.h"
#include "platform/Gbk.h"
#include "platform/MessageBox.h"
#include "platform/Process.h"
#include "platform/Terminal.h"
#include "zumi/Utility/GUtLog.h"

namespace {

std::atomic<uint64_t> g_randState = 1;

float RandFraction() {
    return static_cast<float>(GUtRand()) / (kGUtRandMax + 1);
}

void AppendWords(std::vector<std::string>& words, std::string_view text) {
    for (std::string_view word : platform::gbk::Split(text, " \r\n")) {
        if (!word.empty()) words.emplace_back(word);
    }
}

bool ShiftByDigits(std::span<uint8_t> out, std::span<const uint8_t> in, std::string_view key, int direction) {
    if (in.empty() || out.size() < in.size() || key.empty()) return false;
    for (size_t i = 0; i < in.size(); ++i) {
        const char digit = key[i % key.size()];
        out[i] = static_cast<uint8_t>(in[i] + (digit >= '0' && digit <= '9' ? direction * (digit - '0') : 0));
    }
    return true;
}

}  // namespace

void GUtSleep(int milliseconds) {
    platform::Sleep(std::chrono::milliseconds(milliseconds));
}

void GUtSleepSeconds(float seconds) {
    GUtSleep(static_cast<int>(seconds * 1000));
}

void GUtSeedRand(uint32_t seed) {
    g_randState = seed;
}

int GUtRand() {
    // A counter through a mixing function: one atomic step, so any thread may draw.
    uint64_t x = g_randState += 0x9E3779B97F4A7C15;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EB;
    return static_cast<int>(x >> 49);
}

float GUtRandFloat(float min, float max) {
    return min + (max - min) * RandFraction();
}

int GUtRandInt(int min, int max) {
    return static_cast<int>(min + static_cast<int64_t>(RandFraction() * (static_cast<double>(max) - min) + 0.5));
}

bool GUtRandChance(float probability) {
    return probability > RandFraction();
}

int GUtRunProcess(std::string_view program, const std::vector<std::string>& arguments, bool,
                  std::string_view directory) {
    platform::Command command{.program = std::string(program), .directory = std::string(directory)};
    for (const std::string& argument : arguments) AppendWords(command.arguments, argument);
    return platform::Process(command).Detach();
}

int GUtRunCommandLine(std::string_view commandLine, bool newConsole) {
    std::vector<std::string> words;
    AppendWords(words, commandLine);
    return words.empty() ? 0 : GUtRunProcess(words.front(), {words.begin() + 1, words.end()}, newConsole);
}

bool GUtMessageBox(const char* text, const char* caption) {
    platform::ShowMessageBox(GUtString(caption), GUtString(text));
    return true;
}

bool GUtSetClipboardText(const char* text) {
    return text && platform::SetClipboardText(text);
}

bool GUtGetClipboardText(std::string& out) {
    const auto text = platform::GetClipboardText();
    if (text) out = *text;
    return text.has_value();
}

bool GUtKbhit() {
    return platform::HasTerminalInput();
}

int GUtGetch() {
    const auto byte = platform::ReadTerminalByte();
    return byte ? static_cast<unsigned char>(*byte) : -1;
}

int GUtGetKey() {
    return GUtKbhit() ? GUtGetch() : 0;
}

void GUtReadLine(GUtString& out) {
    constexpr int kMaxLength = 127;
    out.Empty();
    for (int key = 0; key != '\n' && out.Length() < kMaxLength && (key = GUtGetch()) >= 0;) {
        out += static_cast<char>(key);
    }
}

void GUtClearConsole() {
    platform::ClearTerminal();
}

bool GUtRedirectStderr(std::string_view path) {
    return platform::RedirectStandardError(path);
}

bool GUtRegReadString(std::string_view, std::string_view, GUtString&) {
    return false;
}

int GUtBitCount(int value) {
    return GUtCheck(value > 0, "iVal > 0") ? static_cast<int>(std::bit_width(static_cast<unsigned>(value))) : 0;
}

bool GUtDigitKeyEncode(std::span<uint8_t> out, std::span<const uint8_t> in, std::string_view key) {
    return ShiftByDigits(out, in, key, 1);
}

bool GUtDigitKeyDecode(std::span<uint8_t> out, std::span<const uint8_t> in, std::string_view key) {
    return ShiftByDigits(out, in, key, -1);
}

void GUtAlignText(GUtString& out, int width, std::string_view text, GUtAlign align, bool cut) {
    if (cut) text = platform::gbk::Truncate(text, std::max(width, 0));
    const int blanks = std::max(width - static_cast<int>(text.size()), 0);
    const int before = align == GUtAlign::Left ? 0 : align == GUtAlign::Center ? blanks / 2 : blanks;
    out = std::string(before, ' ').append(text).append(blanks - before, ' ');
}

void GUtLogTypeSizes() {
    static constexpr std::pair<const char*, int> kSizes[] = {
        {"float", sizeof(float)},    {"int", sizeof(int)},       {"bool", sizeof(bool)},
        {"void *", sizeof(void*)},   {"WORD", sizeof(uint16_t)}, {"LONG", sizeof(int32_t)},
        {"double", sizeof(double)},  {"char", sizeof(char)},     {"wchar_t", sizeof(char16_t)},
        {"DWORD", sizeof(uint32_t)}, {"BYTE", sizeof(uint8_t)}};
    debug_out.DisplayMsg(kNoBox, "type", "in bytes");
    for (const auto& [name, size] : kSizes) debug_out.DisplayMsg(kNoBox, name, "\t%d", size);
}
