#pragma once

#include "juceInst/JuceInterfaceExplorer.h"

#include <httplib.h>

#include <string>

namespace juceInst::http
{

/** Control-ID values with a meaning of their own. */
constexpr int unknownJuceID = -1;
constexpr int noComponentGiven = -2;

/** True exactly when the parameter's value is the four characters "true". */
bool getFlag (const httplib::Request& request, const char* name);

/** The parameter read with std::stoi (conversion errors propagate as exceptions). */
int getInteger (const httplib::Request& request, const char* name);

/** The parameter read with std::stod (conversion errors propagate as exceptions). */
double getReal (const httplib::Request& request, const char* name);

/** The component a request names: a JID's control ID (unknownJuceID when the
    explorer does not know it), else the CID, else noComponentGiven. JID wins.
*/
int resolveControlID (const httplib::Request& request, JuceInterfaceExplorer& explorer);

/** A request-side control ID, sign-extended into the explorer's 64-bit ID. */
unsigned long toExplorerID (int id);

/** Fills a response from an explorer result: 200 with an empty text body, or
    the fixed error page of that result.
*/
void setAccessErrorResponse (httplib::Response& response, JuceInterfaceExplorer::AccessError error);

/** Only this machine may drive the dialog: a Host header must name the
    loopback host, and an Origin header, when present, must be the server's
    own origin. Returns false (and a 403 page in the response) otherwise.
*/
bool acceptOnlyLocalRequests (const httplib::Request& request, httplib::Response& response, int port);

} // namespace juceInst::http
