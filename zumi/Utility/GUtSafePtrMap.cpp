#include "zumi/Utility/GUtSafePtrMap.h"

#include "zumi/Utility/GUtLog.h"

void GUtWarnOfDuplicateKey() {
    debug_out << "Warning: GUtSafePtrMap<Index,Type>::Insert() inserting an obj with duplicated key, the old one has "
                 "been deleted\n";
}
