// Code page 437, the console's OEM characters: what a console shows for
// each byte, for a console or terminal that is given characters rather
// than bytes (a Linux terminal in UTF-8, a Windows console written in
// UTF-16 whatever its code page is).
#pragma once

// The Unicode code point a console in code page 437 shows for a byte: the
// graphic characters of the code page for the controls and the upper half,
// the byte itself for printable ASCII, a blank for 0.
unsigned codePage437Point(unsigned char byte);

// The byte that shows a code point, or -1 when code page 437 has none.
int codePage437Byte(unsigned point);
