// Hands out the keys of a table in rotation, so that one just given up is not reused at once.
#pragma once

#include "zumi/distributed/GDsBase.h"

// The first ID of 1..max after `last` that `taken` does not contain, which becomes `last`; GDS_NULL when none is free.
template <class Table>
int GDsNextFreeID(const Table& taken, int& last, int max) {
    for (int step = 0; step < max; ++step) {
        const int id = (last + step) % max + 1;
        if (!taken.contains(id)) return last = id;
    }
    return GDsBase::GDS_NULL;
}
