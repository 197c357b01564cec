// Names a result column by its position or by its exact name.
#pragma once

#include <cstring>

#include "client/app/sql/SqlException.h"

class SqlColumn {
public:
    SqlColumn(int index) : m_iIndex(index) {}
    SqlColumn(const char* name) : m_pcName(name), m_bByName(true) {}

    // Its position among the columns of `result`, which has ColumnCount() and ColumnName().
    template <class Result>
    int In(const Result& result) const {
        const int count = result.ColumnCount();
        if (!m_bByName) {
            if (m_iIndex < 0 || m_iIndex >= count) throw SqlException("Invalid field index requested");
            return m_iIndex;
        }
        for (int index = 0; m_pcName && index < count; ++index) {
            if (std::strcmp(result.ColumnName(index), m_pcName) == 0) return index;
        }
        throw SqlException("Invalid field name requested");
    }

private:
    int m_iIndex = 0;
    const char* m_pcName = nullptr;
    bool m_bByName = false;
};
