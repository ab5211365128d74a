#pragma once

#include <juce_core/juce_core.h>

#include <string>

namespace juceInst
{

/** Text from outside the program (a request's parameters) as a juce::String.
    juce::String takes UTF-8 on trust: a malformed sequence, a truncated one at
    the end above all, made later reads of the string run past its memory.
    Every byte that does not start a well-formed sequence (RFC 3629: no
    overlong forms, surrogates or values above U+10FFFF) becomes U+FFFD.
*/
juce::String stringFromUntrustedUtf8 (const std::string& bytes);

} // namespace juceInst
