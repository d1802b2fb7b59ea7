#include "ConnectionCounter.h"

#include "CupsServer.h"

#include <filesystem>
#include <gmock/gmock.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace
{

// Connects to the Unix socket at `path` and waits until the other end closes.
void ConnectAndWaitForClose(const std::string& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    const int client = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_EQ(::connect(client, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    char ignored = 0;
    EXPECT_EQ(::read(client, &ignored, 1), 0);
    ::close(client);
}

TEST(ConnectionCounter, CountsEachConnection)
{
    for (const int connections : {0, 1, 3}) {
        const ConnectionCounter counter;
        for (int k = 0; k < connections; ++k)
            ConnectAndWaitForClose(counter.Path());
        EXPECT_EQ(counter.Connections(), connections);
    }
}

TEST(ConnectionCounter, CountsLibcupsLookingForPrinters)
{
    const ConnectionCounter counter;
    {
        const UsingCupsServer target(counter.Path());
        // A plain request: looking printers up through cupsGetDests2 would also browse the
        // network, where a machine's own service discovery runs.
        ippDelete(cupsDoRequest(CUPS_HTTP_DEFAULT, ippNewRequest(IPP_OP_CUPS_GET_PRINTERS), "/"));
    }
    EXPECT_GE(counter.Connections(), 1);
}

TEST(ConnectionCounter, RemovesItsFolder)
{
    std::filesystem::path folder;
    {
        const ConnectionCounter counter;
        folder = std::filesystem::path(counter.Path()).parent_path();
        ASSERT_TRUE(std::filesystem::exists(counter.Path()));
    }
    EXPECT_FALSE(std::filesystem::exists(folder));
}

} // namespace
