// What a UI test pays per step: round trips to the instrumentation of a
// running dialog over loopback, with keep-alive clients.
//
//   roundtrip <port> latency <requests>          p50/p99 per route
//   roundtrip <port> load <seconds> <clients>    a mixed load from several clients

#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace
{
using Clock = std::chrono::steady_clock;

// Nearest-rank percentile with rounding: the copy is sorted and the index is p × (n − 1) + 0.5,
// truncated. With 100 samples, p = 0.99 gives 98.51, so index 98, the 99th smallest; p = 0.5 over
// 4 samples gives index 2. An empty sample set yields 0, and the min keeps p above 1 inside the
// vector.
double percentile (std::vector<double> values, double p)
{
    if (values.empty())
        return 0;

    std::sort (values.begin(), values.end());
    const auto index = static_cast<size_t> (p * static_cast<double> (values.size() - 1) + 0.5);
    return values[std::min (index, values.size() - 1)];
}

// Fetches the whole-dialog description and returns the first ControlID attribute after the first
// <Window> tag; 11 is the length of ControlID=" so the substring runs from just after the opening
// quote to the next quote.
std::string windowControlID (httplib::Client& client)
{
    const auto answer = client.Get ("/interface_state");
    const auto& body = answer->body;
    const auto window = body.find ("<Window>");
    const auto id = body.find ("ControlID=\"", window);
    return body.substr (id + 11, body.find ('"', id + 11) - id - 11);
}

int latency (int port, int requests)
{
    httplib::Client client ("127.0.0.1", port);
    // Keep-alive and no Nagle delay let every timed request reuse one connection, so the figures
    // measure the round trip rather than connection setup.
    client.set_keep_alive (true);
    client.set_tcp_nodelay (true);
    // The window's control ID is looked up once, before any timing, to build the snapshot route.
    const auto window = windowControlID (client);

    struct Route
    {
        const char* name;
        std::string path;
    };

    const Route routes[] = {
        { "floor: \"/\" (no GUI work)", "/" },
        { "click the Details menu item", "/button/click?JID=Mirandel.DetailsMenuItem" },
        { "whole-dialog description", "/interface_state" },
        { "description by JID", "/interface_state?JID=Mirandel.AllowAllButton" },
        { "window snapshot", "/component/snapshot?CID=" + window },
    };

    std::printf ("| Route | p50 (ms) | p99 (ms) | min–max (ms) |\n|---|---|---|---|\n");

    for (const auto& route : routes)
    {
        std::vector<double> times;

        for (int i = 0; i < requests; ++i)
        {
            // Only the Get call is timed; the clock stops before the status check, and the first
            // failed or non-200 request ends the whole run with 1.
            const auto start = Clock::now();
            const auto answer = client.Get (route.path);
            const auto ms = std::chrono::duration<double, std::milli> (Clock::now() - start).count();

            if (! answer || answer->status != 200)
            {
                std::fprintf (stderr, "%s failed\n", route.path.c_str());
                return 1;
            }

            times.push_back (ms);
        }

        std::printf ("| %s | %.3f | %.3f | %.3f–%.3f |\n", route.name, percentile (times, 0.5), percentile (times, 0.99),
                     *std::min_element (times.begin(), times.end()), *std::max_element (times.begin(), times.end()));
    }

    return 0;
}

int load (int port, int seconds, int clients)
{
    std::atomic<int> errors { 0 };
    // One sample vector per client: each thread appends only to its own slot, so the vectors need
    // no lock, while the shared error count is atomic.
    std::vector<std::vector<double>> times (static_cast<size_t> (clients));
    std::vector<std::thread> threads;
    const auto end = Clock::now() + std::chrono::seconds (seconds);

    httplib::Client first ("127.0.0.1", port);
    const auto window = windowControlID (first);

    for (int c = 0; c < clients; ++c)
    {
        // Captures end, window, times and errors by reference; they stay alive because every
        // thread is joined below before the function returns.
        threads.emplace_back ([&, c] {
            httplib::Client client ("127.0.0.1", port);
            client.set_keep_alive (true);
            client.set_tcp_nodelay (true);
            // Seeding with the client index makes each client's route sequence repeat from run to
            // run.
            std::mt19937 random (static_cast<unsigned> (c));
            const std::string paths[] = { "/button/click?JID=Mirandel.DetailsMenuItem",
                                          "/button/click?JID=Mirandel.ConsentMenuButton", "/interface_state",
                                          "/component/snapshot?CID=" + window };

            while (Clock::now() < end)
            {
                const auto& path = paths[random() % 4];
                const auto start = Clock::now();
                const auto answer = client.Get (path);
                // Failed requests are timed too, so their durations also count in the percentiles.
                times[static_cast<size_t> (c)].push_back (
                    std::chrono::duration<double, std::milli> (Clock::now() - start).count());

                if (! answer || answer->status != 200)
                    ++errors;
            }
        });
    }

    for (auto& t : threads)
        t.join();

    std::vector<double> all;

    for (const auto& t : times)
        all.insert (all.end(), t.begin(), t.end());

    std::printf ("| %d clients, %d s | %zu requests | %d errors | p50 %.2f ms | p99 %.2f ms | max %.2f ms |\n", clients,
                 seconds, all.size(), errors.load(), percentile (all, 0.5), percentile (all, 0.99),
                 all.empty() ? 0.0 : *std::max_element (all.begin(), all.end()));
    // Exit status 1 signals that at least one request failed during the load.
    return errors > 0 ? 1 : 0;
}
} // namespace

int main (int argc, char** argv)
{
    if (argc < 4)
    {
        std::fprintf (stderr, "usage: %s <port> latency <requests> | load <seconds> <clients>\n", argv[0]);
        return 2;
    }

    const auto port = std::atoi (argv[1]);
    const std::string mode = argv[2];

    if (mode == "latency")
        return latency (port, std::atoi (argv[3]));

    // load needs both seconds and clients; any other mode, or a load command without a client
    // count, exits with 2 like the usage error.
    if (mode == "load" && argc >= 5)
        return load (port, std::atoi (argv[3]), std::atoi (argv[4]));

    return 2;
}
