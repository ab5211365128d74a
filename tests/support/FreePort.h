/*
 * Finds a loopback TCP port by binding to port 0 and reading back the number the kernel chose,
 * then closing that socket. PortHolder binds and listens on a given loopback port until it is
 * destroyed, so a test can keep that port occupied. Both throw std::runtime_error when a socket
 * call fails.
 */
#pragma once

#include <netinet/in.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace mirandel::test
{

/** A loopback TCP port that nothing listens on right now. */
inline int findFreePort()
{
    const int fd = ::socket (AF_INET, SOCK_STREAM, 0);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl (INADDR_LOOPBACK);
    // Port 0 makes bind pick an unused port, which getsockname then reports in network byte order.
    address.sin_port = 0;
    socklen_t length = sizeof (address);

    if (fd < 0 || ::bind (fd, reinterpret_cast<sockaddr*> (&address), sizeof (address)) != 0
        || ::getsockname (fd, reinterpret_cast<sockaddr*> (&address), &length) != 0)
        throw std::runtime_error ("no free port");

    ::close (fd);
    return ntohs (address.sin_port);
}

/** Holds a loopback port with a listening socket that does not share it. */
class PortHolder final
{
public:
    explicit PortHolder (int port)
    {
        fd = ::socket (AF_INET, SOCK_STREAM, 0);
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl (INADDR_LOOPBACK);
        address.sin_port = htons (static_cast<uint16_t> (port));

        if (fd < 0 || ::bind (fd, reinterpret_cast<sockaddr*> (&address), sizeof (address)) != 0 || ::listen (fd, 4) != 0)
            throw std::runtime_error ("cannot hold the port");
    }

    // Closing releases the port; copying is deleted so two holders never close one descriptor.
    ~PortHolder() { ::close (fd); }
    PortHolder (const PortHolder&) = delete;
    PortHolder& operator= (const PortHolder&) = delete;

private:
    int fd = -1;
};

} // namespace mirandel::test
