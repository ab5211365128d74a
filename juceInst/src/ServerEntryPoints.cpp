/*
 * C-linkage entry points. They pass a port and an explorer to the process-wide WebServer, or
 * detach the explorer from it.
 */
#include "ServerEntryPoints.h"

#include "juceInst/WebServer.h"

void juceInstStartServer (const char* port, juceInst::JuceInterfaceExplorer* explorer)
{
    juceInst::WebServer::getInstance().start (port, explorer);
}

void juceInstDetachExplorer()
{
    juceInst::WebServer::getInstance().detachExplorer();
}
