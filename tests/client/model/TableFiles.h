// Table files for a test, in its own folder.
#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "client/model/Settings.h"
#include "tests/support/Sandbox.h"
#include "zumi/Utility/GUtPath.h"

namespace test {

// Copies the starter tables to "table/", and makes that the table folder.
inline void InstallTables() {
    std::filesystem::copy(BuildPath("data/client/table"), "table");
    X7::GetPathes().table = "table/";
    GUtSetTableDirectory("table/");
}

// By column; the others are empty.
using Cells = std::map<int, std::string>;

inline void WriteTable(const std::string& name, int columns, std::vector<Cells> rows) {
    std::ofstream file("table/" + name + ".tab");
    file << "Table: 0\nDimension: 2, " << rows.size() << ", " << columns << "\nRawData: ";
    const char* separator = "";
    for (Cells& row : rows) {
        for (int column = 0; column < columns; ++column)
            file << std::exchange(separator, ",") << '"' << row[column] << '"';
    }
}

// A row with the given ID in which every other cell holds its own column number.
inline Cells NumberedCells(int id, int columns, Cells overrides = {}) {
    overrides[0] = std::to_string(id);
    for (int column = 1; column < columns; ++column) overrides.emplace(column, std::to_string(column));
    return overrides;
}

}  // namespace test
