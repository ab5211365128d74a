#pragma once

namespace juceInst
{
class JuceInterfaceExplorer;
}

// The unmangled functions through which a program starts the server library.
extern "C"
{
using JuceInstStartServer = void (*) (const char* port, juceInst::JuceInterfaceExplorer* explorer);
using JuceInstDetachExplorer = void (*)();

__attribute__ ((visibility ("default"))) void juceInstStartServer (const char* port, juceInst::JuceInterfaceExplorer* explorer);
__attribute__ ((visibility ("default"))) void juceInstDetachExplorer();
}
