// A private copy of the client's install, for a test or benchmark that runs the client.
#pragma once

namespace test {

// Copies the data set into the current folder, and enters its "client".
void InstallClient();
// Points that install at the master login server on this loopback port.
void SetServerPort(int port);

}  // namespace test
