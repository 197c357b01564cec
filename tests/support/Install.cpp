#include "tests/support/Install.h"

#include <filesystem>

#include "platform/FileSystem.h"
#include "tests/support/Sandbox.h"
#include "zumi/Utility/GUtConfiguration.h"

namespace test {

void InstallClient() {
    namespace fs = std::filesystem;
    fs::copy(platform::NativePath(BuildPath("data")), ".", fs::copy_options::recursive);
    fs::current_path("client");
}

void SetServerPort(int port) {
    GUtConfiguration configuration;
    configuration._Parse("./config/TezroGame.cfg");
    configuration.SetValue("MASTERLOGINSERVERCONNECTPORT", GUtString(port));
    configuration.Save();
}

}  // namespace test
