/*
 * Converts untrusted bytes to a juce::String. Each well-formed UTF-8 sequence is decoded into one
 * UTF-32 character. Each byte that cannot start such a sequence becomes U+FFFD, and decoding
 * resumes at the next byte. The UTF-32 array is then null-terminated and handed to juce::String.
 */
#include "Utf8Text.h"

#include <vector>

namespace juceInst
{

namespace
{
constexpr juce::juce_wchar replacement = 0xFFFD;

bool isContinuation (unsigned char byte) noexcept { return (byte & 0xC0) == 0x80; }

/** The character at position i and its length in bytes, or 0 for a byte that
    does not start a well-formed sequence.
*/
size_t decodeOne (const std::string& bytes, size_t i, juce::juce_wchar& character) noexcept
{
    const auto lead = static_cast<unsigned char> (bytes[i]);

    if (lead < 0x80)
    {
        character = lead;
        return 1;
    }

    size_t length = 0;
    juce::juce_wchar value = 0, minimum = 0;

    // The lead byte fixes the sequence length and the smallest value allowed for it. Stray
    // continuation bytes (10xxxxxx) and 0xF8 to 0xFF reach the final else and are rejected.
    if ((lead & 0xE0) == 0xC0) { length = 2; value = lead & 0x1F; minimum = 0x80; }
    else if ((lead & 0xF0) == 0xE0) { length = 3; value = lead & 0x0F; minimum = 0x800; }
    else if ((lead & 0xF8) == 0xF0) { length = 4; value = lead & 0x07; minimum = 0x10000; }
    else return 0;

    if (i + length > bytes.size())
        return 0;

    for (size_t k = 1; k < length; ++k)
    {
        const auto byte = static_cast<unsigned char> (bytes[i + k]);

        if (! isContinuation (byte))
            return 0;

        // For example, C3 A9 gives (0x03 << 6) | 0x29 = 0xE9, which is é.
        value = (value << 6) | (byte & 0x3F);
    }

    // This rejects overlong forms, values past U+10FFFF and surrogates. C0 80 decodes to 0, below
    // the 0x80 minimum, so it yields U+FFFD. Its lone 0x80 byte then yields a second U+FFFD.
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return 0;

    character = value;
    return length;
}
} // namespace

juce::String stringFromUntrustedUtf8 (const std::string& bytes)
{
    std::vector<juce::juce_wchar> characters;
    // At most one character per input byte, plus the terminator.
    characters.reserve (bytes.size() + 1);

    for (size_t i = 0; i < bytes.size();)
    {
        juce::juce_wchar character = 0;
        const auto length = decodeOne (bytes, i, character);
        characters.push_back (length > 0 ? character : replacement);
        i += length > 0 ? length : 1;
    }

    characters.push_back (0);
    return juce::String (juce::CharPointer_UTF32 (reinterpret_cast<const juce::CharPointer_UTF32::CharType*> (characters.data())));
}

} // namespace juceInst
