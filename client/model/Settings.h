// The start-up settings that "globals.es" fills: the client's directories and a handful of switches. The members carry
// the names that scripts use.
#pragma once

#include <cstdint>
#include <string>

namespace X7 {

// Each ends in a separator, so that a file name can be appended.
struct Pathes {
    std::string config;
    std::string scene;
    std::string table;
    std::string script;
    std::string ai;
    std::string log;
    std::string music;
    std::string model;
    std::string ui;
    std::string font;
    std::string accounts;
    std::string games;
    std::string update;
    std::string marketScript;
    std::string questScript;
    std::string itemScript;
    std::string rewardScript;
    std::string gmScript;
};

struct Option {
    bool debug = false;
    bool console = false;
    int32_t loglevel = 0;
    // The client must be started through the launcher.
    bool forceupdate = true;
    float fps = 60;
    // Only one client may run.
    bool single = true;
    int32_t spnumber = 0;
};

Pathes& GetPathes();
Option& GetOption();

// Runs the settings script, which gets the two records as `tolua.cast(path, "Pathes")` and
// `tolua.cast(option, "Option")`. There is no log yet, so a missing or broken script is not reported.
void LoadGlobals(const char* fileName);

}  // namespace X7
