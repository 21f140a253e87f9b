#pragma once
// Cell texts are the bytes a text file or the user gave; files made on other systems may
// be in Windows-1252 rather than UTF-8. Whatever shows them or writes them into a UTF-8
// document takes them through here.

#include <string>
#include <string_view>

namespace gpsu::db {

// text unchanged when it is well-formed UTF-8, else each byte that is not part of a
// well-formed sequence read as Windows-1252.
std::string textAsUtf8(std::string_view text);

// textAsUtf8 without the characters XML 1.0 cannot hold (the C0 controls but tab, line
// feed and carriage return; U+FFFE and U+FFFF), which would make a document no parser
// must accept: for texts written into XML.
std::string textAsXml(std::string_view text);

} // namespace gpsu::db
