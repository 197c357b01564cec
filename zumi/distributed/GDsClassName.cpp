#include "zumi/distributed/GDsClassName.h"

std::string GDsClassNameIn(std::string_view signature) {
    constexpr std::string_view kLead = "T = ";
    std::string_view name = signature.substr(signature.find(kLead) + kLead.size());
    name = name.substr(0, name.find_first_of(";]"));
    const size_t scopeEnd = name.rfind(':', name.find('<'));
    return std::string(scopeEnd == name.npos ? name : name.substr(scopeEnd + 1));
}
