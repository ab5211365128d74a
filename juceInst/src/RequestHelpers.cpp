/*
 * Helpers for the HTTP routes. They read typed query parameters, resolve the control a request
 * names, map explorer results to status codes and fixed HTML pages, and reject requests not aimed
 * at the loopback host. Parsing failures are left to std::stoi and std::stod, which throw.
 */
#include "RequestHelpers.h"

namespace juceInst::http
{

namespace
{
constexpr const char* notFoundComponent
    = "<html><head></head><body><h1>404 Not Found</h1><p>Component does not exist</p></body></html>";
constexpr const char* notFoundDeleted
    = "<html><head></head><body><h1>404 Not Found</h1><p>Component was deleted</p></body></html>";
constexpr const char* badRequestType = "<html><head></head><body><h1>400 Bad Request</h1><p>Operation does not apply "
                                       "to this component type</p></body></html>";
constexpr const char* badRequestRange
    = "<html><head></head><body><h1>400 Bad Request</h1><p>Invalid range</p></body></html>";
constexpr const char* notFound = "<html><head></head><body><h1>404 Not Found</h1></body></html>";
constexpr const char* forbidden
    = "<html><head></head><body><h1>403 Forbidden</h1><p>Only local clients may use this server</p></body></html>";

/** The host part of a Host header: "[::1]:8080" gives "[::1]", "localhost:80" gives "localhost". */
std::string hostPart (const std::string& host)
{
    if (! host.empty() && host.front() == '[')
    {
        const auto close = host.find (']');
        // A bracketed host with no closing bracket is returned whole.
        return close == std::string::npos ? host : host.substr (0, close + 1);
    }

    // With no colon, find returns npos, and substr then keeps the whole string.
    return host.substr (0, host.find (':'));
}

std::string lowerCase (std::string text)
{
    // Only ASCII letters change. Other bytes pass through, so "LocalHost:8080" becomes
    // "localhost".
    for (auto& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char> (c - 'A' + 'a');

    return text;
}

bool isLoopbackHost (const std::string& host)
{
    const auto name = lowerCase (hostPart (host));
    return name == "127.0.0.1" || name == "localhost" || name == "[::1]";
}
} // namespace

bool getFlag (const httplib::Request& request, const char* name)
{
    // A missing parameter yields the empty string, so it counts as false, and so do "TRUE" and
    // "1".
    return request.get_param_value (name) == "true";
}

int getInteger (const httplib::Request& request, const char* name)
{
    // A missing parameter gives "", which makes std::stoi throw std::invalid_argument. Trailing
    // text such as "12abc" is ignored and gives 12.
    return std::stoi (request.get_param_value (name), nullptr, 10);
}

double getReal (const httplib::Request& request, const char* name)
{
    return std::stod (request.get_param_value (name));
}

int resolveControlID (const httplib::Request& request, JuceInterfaceExplorer& explorer)
{
    // When both JID and CID are present, JID decides and CID is never read.
    if (request.has_param ("JID"))
        return explorer.getControlID (request.get_param_value ("JID"));

    if (request.has_param ("CID"))
        return getInteger (request, "CID");

    return noComponentGiven;
}

unsigned long toExplorerID (int id)
{
    // Widening to long first sign-extends negative IDs. For example, -1 becomes the largest
    // unsigned long value.
    return static_cast<unsigned long> (static_cast<long> (id));
}

void setAccessErrorResponse (httplib::Response& response, JuceInterfaceExplorer::AccessError error)
{
    struct Page
    {
        int status;
        const char* body;
    };

    const auto page = [error]() -> Page {
        switch (error)
        {
            case JuceInterfaceExplorer::NoError: return { 200, "" };
            case JuceInterfaceExplorer::ComponentDoesNotExist: return { 404, notFoundComponent };
            case JuceInterfaceExplorer::ComponentWasDeleted: return { 404, notFoundDeleted };
            case JuceInterfaceExplorer::WrongComponentType: return { 400, badRequestType };
            case JuceInterfaceExplorer::InvalidRange: return { 400, badRequestRange };
            // OperationFailed, and any value the switch does not name, fall through to a plain 404
            // page.
            case JuceInterfaceExplorer::OperationFailed: break;
        }

        return { 404, notFound };
    }();

    if (error == JuceInterfaceExplorer::NoError)
    {
        // On success the status is left as it is, and the body is set to an empty text/plain
        // string.
        response.set_content ("", 0, "text/plain");
        return;
    }

    response.status = page.status;
    response.set_content (page.body, std::strlen (page.body), "text/html");
}

bool acceptOnlyLocalRequests (const httplib::Request& request, httplib::Response& response, int port)
{
    bool accepted = true;

    // A request without a Host header passes this first check.
    if (request.has_header ("Host"))
        accepted = isLoopbackHost (request.get_header_value ("Host"));

    if (accepted && request.has_header ("Origin"))
    {
        const auto origin = request.get_header_value ("Origin");
        const auto portText = std::to_string (port);
        accepted = origin == "http://127.0.0.1:" + portText || origin == "http://localhost:" + portText;
    }

    if (! accepted)
    {
        response.status = 403;
        response.set_content (forbidden, std::strlen (forbidden), "text/html");
    }

    return accepted;
}

} // namespace juceInst::http
