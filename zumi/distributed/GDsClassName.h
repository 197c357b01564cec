// A class's own name without its namespaces, so that messages and stubs need not spell theirs out for the log.
#pragma once

#include <string>
#include <string_view>

// Cuts the name out of a signature that ends "T = X7::bank::Name]".
std::string GDsClassNameIn(std::string_view signature);

template <class T>
const char* GDsClassName() {
    static const std::string name = GDsClassNameIn(__PRETTY_FUNCTION__);
    return name.c_str();
}
