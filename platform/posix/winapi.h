// Stand-in for the part of the Windows API that DAYMARKS calls, for systems
// other than Windows. Names, types and values are those of the platform, so
// the program's code reads the same on both; only what is called is declared.
// The behaviour behind each group is documented beside its implementation.
#pragma once

#include <cstdint>

// Basic types.
typedef int BOOL;
typedef std::uint16_t WORD;
typedef std::uint16_t USHORT;
// Exactly 32 bits wide, where unsigned long has 64 on 64-bit Linux. The all-ones values below
// (INFINITE, WAIT_FAILED, TIME_ZONE_ID_INVALID) rely on that width.
typedef std::uint32_t DWORD;
typedef std::int16_t SHORT;
typedef unsigned int UINT;
typedef char CHAR;
// A 16-bit unit, since Linux's wchar_t has 32 bits; literals therefore need the u prefix. A
// character above U+FFFF takes two units, which WideCharToMultiByte turns into two question marks.
typedef char16_t WCHAR;
typedef void* HANDLE;
typedef void* HLOCAL;
typedef void* HGLOBAL;
typedef std::size_t SIZE_T;
typedef const char* LPCSTR;
typedef char* LPSTR;
typedef const WCHAR* LPCWCH;
typedef WCHAR* LPWSTR;
typedef const WCHAR* LPCWSTR;
typedef void* LPVOID;
typedef const void* LPCVOID;

constexpr BOOL TRUE = 1;
constexpr BOOL FALSE = 0;

// Handles and last error.
constexpr DWORD STD_INPUT_HANDLE = static_cast<DWORD>(-10);
constexpr DWORD STD_OUTPUT_HANDLE = static_cast<DWORD>(-11);
constexpr DWORD STD_ERROR_HANDLE = static_cast<DWORD>(-12);
// All bits set, so it differs from null. CreateEventW reports failure with null, so a check
// against this value would miss it.
#define INVALID_HANDLE_VALUE (reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(-1)))
HANDLE GetStdHandle(DWORD nStdHandle);
// Meaningful only straight after a call has reported failure: SetEvent, for one, returns TRUE
// without clearing an older code.
DWORD GetLastError();
void SetLastError(DWORD dwErrCode);

// Error codes the stand-in reports.
constexpr DWORD ERROR_FILE_NOT_FOUND = 2;
constexpr DWORD ERROR_ACCESS_DENIED = 5;
constexpr DWORD ERROR_INVALID_HANDLE = 6;
constexpr DWORD ERROR_NOT_ENOUGH_MEMORY = 8;
constexpr DWORD ERROR_WRITE_FAULT = 29;
constexpr DWORD ERROR_HANDLE_EOF = 38;
constexpr DWORD ERROR_FILE_EXISTS = 80;
constexpr DWORD ERROR_INVALID_PARAMETER = 87;
constexpr DWORD ERROR_BROKEN_PIPE = 109;
constexpr DWORD ERROR_DISK_FULL = 112;
constexpr DWORD ERROR_INSUFFICIENT_BUFFER = 122;
constexpr DWORD ERROR_ENVVAR_NOT_FOUND = 203;
constexpr DWORD ERROR_FILE_TOO_LARGE = 223;
constexpr DWORD ERROR_NO_DATA = 232;
constexpr DWORD ERROR_PIPE_NOT_CONNECTED = 233;
constexpr DWORD ERROR_MR_MID_NOT_FOUND = 317;
constexpr DWORD ERROR_IO_DEVICE = 1117;

// Files: output, input, opening and closing.
struct OVERLAPPED;
// The struct is only declared here, so code that sees just this header can pass a pointer or null
// but cannot create one or read its members.
typedef OVERLAPPED* LPOVERLAPPED;
struct SECURITY_ATTRIBUTES;
BOOL WriteFile(HANDLE hFile, LPCVOID lpBuffer, DWORD nNumberOfBytesToWrite,
               DWORD* lpNumberOfBytesWritten, LPOVERLAPPED lpOverlapped);
BOOL ReadFile(HANDLE hFile, LPVOID lpBuffer, DWORD nNumberOfBytesToRead, DWORD* lpNumberOfBytesRead,
              LPOVERLAPPED lpOverlapped);
constexpr DWORD GENERIC_READ = 0x80000000;
constexpr DWORD GENERIC_WRITE = 0x40000000;
constexpr DWORD FILE_SHARE_READ = 0x1;
constexpr DWORD FILE_SHARE_WRITE = 0x2;
constexpr DWORD FILE_SHARE_DELETE = 0x4;
// The creation choices are alternatives, not bits to combine: CREATE_NEW | CREATE_ALWAYS would be
// 3, which is OPEN_EXISTING.
constexpr DWORD CREATE_NEW = 1;
constexpr DWORD CREATE_ALWAYS = 2;
constexpr DWORD OPEN_EXISTING = 3;
constexpr DWORD OPEN_ALWAYS = 4;
constexpr DWORD TRUNCATE_EXISTING = 5;
constexpr DWORD FILE_ATTRIBUTE_READONLY = 0x1;
constexpr DWORD FILE_ATTRIBUTE_HIDDEN = 0x2;
constexpr DWORD FILE_ATTRIBUTE_SYSTEM = 0x4;
constexpr DWORD FILE_ATTRIBUTE_ARCHIVE = 0x20;
constexpr DWORD FILE_ATTRIBUTE_NORMAL = 0x80;
constexpr DWORD FILE_ATTRIBUTE_TEMPORARY = 0x100;
constexpr DWORD FILE_ATTRIBUTE_COMPRESSED = 0x800;
constexpr DWORD FILE_ATTRIBUTE_OFFLINE = 0x1000;
constexpr DWORD FILE_FLAG_BACKUP_SEMANTICS = 0x2000000;
constexpr DWORD FILE_FLAG_RANDOM_ACCESS = 0x10000000;
HANDLE CreateFileA(LPCSTR lpFileName, DWORD dwDesiredAccess, DWORD dwShareMode,
                   SECURITY_ATTRIBUTES* lpSecurityAttributes, DWORD dwCreationDisposition,
                   DWORD dwFlagsAndAttributes, HANDLE hTemplateFile);
BOOL CloseHandle(HANDLE hObject);

// System message text.
constexpr DWORD FORMAT_MESSAGE_ALLOCATE_BUFFER = 0x00000100;
constexpr DWORD FORMAT_MESSAGE_FROM_SYSTEM = 0x00001000;
DWORD FormatMessageA(DWORD dwFlags, LPCVOID lpSource, DWORD dwMessageId,
                     DWORD dwLanguageId, LPSTR lpBuffer, DWORD nSize, void* Arguments);

// Local and global heaps: fixed, optionally zero-filled blocks.
constexpr UINT LMEM_ZEROINIT = 0x0040;
constexpr UINT GMEM_ZEROINIT = 0x0040;
HLOCAL LocalAlloc(UINT uFlags, SIZE_T uBytes);
HLOCAL LocalFree(HLOCAL hMem);
SIZE_T LocalSize(HLOCAL hMem);
HGLOBAL GlobalAlloc(UINT uFlags, SIZE_T dwBytes);
HGLOBAL GlobalFree(HGLOBAL hMem);

// Strings and code pages.
int lstrlenA(LPCSTR lpString);
UINT GetACP();
int WideCharToMultiByte(UINT CodePage, DWORD dwFlags, LPCWCH lpWideCharStr, int cchWideChar,
                        LPSTR lpMultiByteStr, int cbMultiByte, LPCSTR lpDefaultChar,
                        BOOL* lpUsedDefaultChar);

// Environment.
DWORD GetEnvironmentVariableA(LPCSTR lpName, LPSTR lpBuffer, DWORD nSize);

// Time and time zone.
struct SYSTEMTIME {
    WORD wYear;
    WORD wMonth;
    // 0 is Sunday. It stands between month and day, so a positional initializer for Friday 15
    // March 2024 begins {2024, 3, 5, 15}. SystemTimeToTzSpecificLocalTime ignores it on input and
    // computes it afresh for the result.
    WORD wDayOfWeek;
    WORD wDay;
    WORD wHour;
    WORD wMinute;
    WORD wSecond;
    WORD wMilliseconds;
};
struct TIME_ZONE_INFORMATION {
    // Positive west of Greenwich, the reverse of the C library's offset. Paris is 3600 seconds
    // east in winter and 7200 in summer, so Bias is -60 and DaylightBias another -60; in summer
    // UTC is local time minus 120 minutes.
    std::int32_t Bias;       // minutes: UTC = local time + Bias
    WCHAR StandardName[32];
    SYSTEMTIME StandardDate;
    std::int32_t StandardBias;
    WCHAR DaylightName[32];
    SYSTEMTIME DaylightDate;
    std::int32_t DaylightBias;
};
// A success: the record is filled in, but the year has no daylight time. Failure is
// TIME_ZONE_ID_INVALID, so a test for zero would confuse the two.
constexpr DWORD TIME_ZONE_ID_UNKNOWN = 0;
constexpr DWORD TIME_ZONE_ID_STANDARD = 1;
constexpr DWORD TIME_ZONE_ID_DAYLIGHT = 2;
constexpr DWORD TIME_ZONE_ID_INVALID = 0xFFFFFFFF;
typedef SYSTEMTIME* LPSYSTEMTIME;
typedef TIME_ZONE_INFORMATION* LPTIME_ZONE_INFORMATION;
typedef unsigned char BOOLEAN;
// A zone of the system's list by its key: the stand-in's keys are the zone
// database's names ("Europe/Paris").
struct DYNAMIC_TIME_ZONE_INFORMATION {
    std::int32_t Bias;
    WCHAR StandardName[32];
    SYSTEMTIME StandardDate;
    std::int32_t StandardBias;
    WCHAR DaylightName[32];
    SYSTEMTIME DaylightDate;
    std::int32_t DaylightBias;
    // The one member GetTimeZoneInformationForYear reads. At most 127 units are taken, and a unit
    // outside ASCII becomes '?' before the zone file is looked up.
    WCHAR TimeZoneKeyName[128];
    BOOLEAN DynamicDaylightTimeDisabled;
};
typedef DYNAMIC_TIME_ZONE_INFORMATION* PDYNAMIC_TIME_ZONE_INFORMATION;
// Apart from filling the record, this makes the system's zone the one later conversions use,
// undoing an earlier GetTimeZoneInformationForYear for a key.
DWORD GetTimeZoneInformation(TIME_ZONE_INFORMATION* lpTimeZoneInformation);
// Success changes the zone that SystemTimeToTzSpecificLocalTime converts by. A key that is not
// found leaves the earlier zone in force, because the new one is stored only after the lookup.
BOOL GetTimeZoneInformationForYear(USHORT wYear, PDYNAMIC_TIME_ZONE_INFORMATION pdtzi,
                                   LPTIME_ZONE_INFORMATION ptzi);
// The record is checked for null but its contents are not read, so editing its biases does not
// alter the result. Input and output may be the same struct: the input is read in full before the
// output is written.
BOOL SystemTimeToTzSpecificLocalTime(const TIME_ZONE_INFORMATION* lpTimeZoneInformation,
                                     const SYSTEMTIME* lpUniversalTime, LPSYSTEMTIME lpLocalTime);
void GetLocalTime(SYSTEMTIME* lpSystemTime);
void GetSystemTime(SYSTEMTIME* lpSystemTime);

// Waiting: events, timed waits and the console's control handler.
#define WINAPI
// The waits turn this into poll's timeout of -1, which has no end. Sleep treats it as an ordinary
// number, 4294967.295 seconds or about 49.7 days.
constexpr DWORD INFINITE = 0xFFFFFFFF;
// A wait returns this plus the index of the signalled handle. With at most four handles the
// results run from 0 to 3, well short of WAIT_TIMEOUT.
constexpr DWORD WAIT_OBJECT_0 = 0;
constexpr DWORD WAIT_TIMEOUT = 258;
constexpr DWORD WAIT_FAILED = 0xFFFFFFFF;
constexpr DWORD CTRL_C_EVENT = 0;
constexpr DWORD CTRL_BREAK_EVENT = 1;
constexpr DWORD CTRL_CLOSE_EVENT = 2;
constexpr DWORD CTRL_LOGOFF_EVENT = 5;
constexpr DWORD CTRL_SHUTDOWN_EVENT = 6;
// The routine runs inside a signal handler, so it may use only async-signal-safe calls; SetEvent
// qualifies because it just writes to a pipe. Its return value is dropped, so FALSE does not lead
// on to the signal's default action.
typedef BOOL(WINAPI* PHANDLER_ROUTINE)(DWORD dwCtrlType);
// The attributes and name are ignored, so two calls with one name make two separate events. A
// fifth event fails with ERROR_INVALID_PARAMETER.
HANDLE CreateEventW(SECURITY_ATTRIBUTES* lpEventAttributes, BOOL bManualReset, BOOL bInitialState,
                    LPCWSTR lpName);
// The waits poll the pipe without reading the byte, so the event stays set for every later wait,
// as manual reset requires.
BOOL SetEvent(HANDLE hEvent);
DWORD WaitForSingleObject(HANDLE hHandle, DWORD dwMilliseconds);
// bWaitAll must be FALSE. A signal does not lengthen the wait: the end is fixed on the monotonic
// clock, so a 500 ms wait interrupted after 200 ms goes on for 300.
DWORD WaitForMultipleObjects(DWORD nCount, const HANDLE* lpHandles, BOOL bWaitAll, DWORD dwMilliseconds);
void Sleep(DWORD dwMilliseconds);
BOOL SetConsoleCtrlHandler(PHANDLER_ROUTINE HandlerRoutine, BOOL Add);

// Console: title, code pages, screen-buffer size and window.
struct COORD {
    SHORT X;
    SHORT Y;
};
struct SMALL_RECT {
    // The edges are inclusive: 80 columns run from Left 0 to Right 79, so the width is Right -
    // Left + 1.
    SHORT Left;
    SHORT Top;
    SHORT Right;
    SHORT Bottom;
};
struct CHAR_INFO {
    union {
        WCHAR UnicodeChar;
        // Where char is signed, a byte such as 0xF8 reads as -8; convert it to unsigned char
        // before comparing it or using it as an index.
        CHAR AsciiChar;
    } Char;
    WORD Attributes;
};
struct CONSOLE_SCREEN_BUFFER_INFO {
    COORD dwSize;
    COORD dwCursorPosition;
    WORD wAttributes;
    SMALL_RECT srWindow;
    COORD dwMaximumWindowSize;
};
DWORD GetConsoleTitleW(LPWSTR lpConsoleTitle, DWORD nSize);
BOOL SetConsoleTitleW(LPCWSTR lpConsoleTitle);
UINT GetConsoleCP();
UINT GetConsoleOutputCP();
BOOL SetConsoleCP(UINT wCodePageID);
BOOL SetConsoleOutputCP(UINT wCodePageID);
BOOL GetConsoleScreenBufferInfo(HANDLE hConsoleOutput,
                                CONSOLE_SCREEN_BUFFER_INFO* lpConsoleScreenBufferInfo);
BOOL SetConsoleScreenBufferSize(HANDLE hConsoleOutput, COORD dwSize);
BOOL SetConsoleWindowInfo(HANDLE hConsoleOutput, BOOL bAbsolute,
                          const SMALL_RECT* lpConsoleWindow);
BOOL WriteConsoleA(HANDLE hConsoleOutput, const void* lpBuffer, DWORD nNumberOfCharsToWrite,
                   DWORD* lpNumberOfCharsWritten, LPVOID lpReserved);

// Console screen buffers: cells, attributes, scrolling and the cursor.
struct CONSOLE_CURSOR_INFO {
    DWORD dwSize;  // percent of the cell
    BOOL bVisible;
};
constexpr DWORD CONSOLE_TEXTMODE_BUFFER = 1;
HANDLE CreateConsoleScreenBuffer(DWORD dwDesiredAccess, DWORD dwShareMode,
                                 const SECURITY_ATTRIBUTES* lpSecurityAttributes, DWORD dwFlags,
                                 LPVOID lpScreenBufferData);
BOOL SetConsoleActiveScreenBuffer(HANDLE hConsoleOutput);
BOOL SetConsoleTextAttribute(HANDLE hConsoleOutput, WORD wAttributes);
// The buffer is row by row: with a width of 80, column 5 of row 2 is cell 165. The region is not
// const because the call writes back the area it really covered, so set it again before each call.
BOOL ReadConsoleOutputA(HANDLE hConsoleOutput, CHAR_INFO* lpBuffer, COORD dwBufferSize,
                        COORD dwBufferCoord, SMALL_RECT* lpReadRegion);
BOOL WriteConsoleOutputA(HANDLE hConsoleOutput, const CHAR_INFO* lpBuffer, COORD dwBufferSize,
                         COORD dwBufferCoord, SMALL_RECT* lpWriteRegion);
BOOL WriteConsoleOutputW(HANDLE hConsoleOutput, const CHAR_INFO* lpBuffer, COORD dwBufferSize,
                         COORD dwBufferCoord, SMALL_RECT* lpWriteRegion);
BOOL ReadConsoleOutputCharacterA(HANDLE hConsoleOutput, LPSTR lpCharacter, DWORD nLength,
                                 COORD dwReadCoord, DWORD* lpNumberOfCharsRead);
BOOL FillConsoleOutputCharacterA(HANDLE hConsoleOutput, CHAR cCharacter, DWORD nLength,
                                 COORD dwWriteCoord, DWORD* lpNumberOfCharsWritten);
BOOL FillConsoleOutputAttribute(HANDLE hConsoleOutput, WORD wAttribute, DWORD nLength,
                                COORD dwWriteCoord, DWORD* lpNumberOfAttrsWritten);
BOOL ScrollConsoleScreenBufferA(HANDLE hConsoleOutput, const SMALL_RECT* lpScrollRectangle,
                                const SMALL_RECT* lpClipRectangle, COORD dwDestinationOrigin,
                                const CHAR_INFO* lpFill);
BOOL SetConsoleCursorPosition(HANDLE hConsoleOutput, COORD dwCursorPosition);
BOOL GetConsoleCursorInfo(HANDLE hConsoleOutput, CONSOLE_CURSOR_INFO* lpConsoleCursorInfo);
BOOL SetConsoleCursorInfo(HANDLE hConsoleOutput, const CONSOLE_CURSOR_INFO* lpConsoleCursorInfo);

// Console input: modes, characters and the queue of input events.
constexpr DWORD ENABLE_PROCESSED_INPUT = 0x1;
constexpr DWORD ENABLE_LINE_INPUT = 0x2;
constexpr DWORD ENABLE_ECHO_INPUT = 0x4;
constexpr DWORD ENABLE_WINDOW_INPUT = 0x8;
constexpr WORD KEY_EVENT = 0x1;
// The virtual keys the program and the stand-in's terminal reader name.
constexpr WORD VK_RETURN = 0x0D;
constexpr WORD VK_ESCAPE = 0x1B;
constexpr WORD VK_LEFT = 0x25;
constexpr WORD VK_UP = 0x26;
constexpr WORD VK_RIGHT = 0x27;
constexpr WORD VK_DOWN = 0x28;
constexpr WORD MOUSE_EVENT = 0x2;
constexpr WORD WINDOW_BUFFER_SIZE_EVENT = 0x4;
constexpr WORD MENU_EVENT = 0x8;
constexpr WORD FOCUS_EVENT = 0x10;
struct KEY_EVENT_RECORD {
    BOOL bKeyDown;
    WORD wRepeatCount;
    WORD wVirtualKeyCode;
    WORD wVirtualScanCode;
    union {
        WCHAR UnicodeChar;
        CHAR AsciiChar;
    } uChar;
    DWORD dwControlKeyState;
};
struct MOUSE_EVENT_RECORD {
    COORD dwMousePosition;
    DWORD dwButtonState;
    DWORD dwControlKeyState;
    DWORD dwEventFlags;
};
struct WINDOW_BUFFER_SIZE_RECORD {
    COORD dwSize;
};
struct MENU_EVENT_RECORD {
    UINT dwCommandId;
};
struct FOCUS_EVENT_RECORD {
    BOOL bSetFocus;
};
struct INPUT_RECORD {
    // Says which member of the union holds data; check it before reading one.
    WORD EventType;
    union {
        KEY_EVENT_RECORD KeyEvent;
        MOUSE_EVENT_RECORD MouseEvent;
        WINDOW_BUFFER_SIZE_RECORD WindowBufferSizeEvent;
        MENU_EVENT_RECORD MenuEvent;
        FOCUS_EVENT_RECORD FocusEvent;
    } Event;
};
BOOL GetConsoleMode(HANDLE hConsoleHandle, DWORD* lpMode);
BOOL SetConsoleMode(HANDLE hConsoleHandle, DWORD dwMode);
BOOL ReadConsoleA(HANDLE hConsoleInput, LPVOID lpBuffer, DWORD nNumberOfCharsToRead,
                  DWORD* lpNumberOfCharsRead, LPVOID pInputControl);
BOOL PeekConsoleInputA(HANDLE hConsoleInput, INPUT_RECORD* lpBuffer, DWORD nLength,
                       DWORD* lpNumberOfEventsRead);
// Reading removes events, while peeking leaves them queued. A wait on the console's input returns
// at once while the queue holds any, so a loop that only peeks would spin.
BOOL ReadConsoleInputA(HANDLE hConsoleInput, INPUT_RECORD* lpBuffer, DWORD nLength,
                       DWORD* lpNumberOfEventsRead);
BOOL WriteConsoleInputA(HANDLE hConsoleInput, const INPUT_RECORD* lpBuffer, DWORD nLength,
                        DWORD* lpNumberOfEventsWritten);
BOOL FlushConsoleInputBuffer(HANDLE hConsoleInput);
BOOL GetNumberOfConsoleInputEvents(HANDLE hConsoleInput, DWORD* lpNumberOfEvents);
