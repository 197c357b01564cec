#include "client/model/TableText.h"

#include <boost/format.hpp>

#include "client/model/tables/LookupTables.h"
#include "client/model/tables/TableCenter.h"
#include "zumi/Utility/GUtLog.h"

namespace X7 {

GUtString FormatText(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
    const std::string text(pattern);
    try {
        boost::format format;
        format.exceptions(boost::io::bad_format_string_bit);
        format.parse(text);
        for (const FormatArgument& argument : arguments) {
            std::visit([&format](const auto& value) { format % value; }, argument.value);
        }
        return format.str();
    } catch (const std::exception&) {
        debug_out.Error("FormatText", "bad placeholder in \"%s\"", text.c_str());
        return text;
    }
}

GUtString TableText(int32_t id) {
    const CtTableCenter* tables = CtTableCenter::Current();
    return tables ? tables->GetTextTable()->GetText(id) : GUtString();
}

}  // namespace X7
