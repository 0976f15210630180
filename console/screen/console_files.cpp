// Opening files by letter codes. Each letter adds its value with a bitwise
// or; the tables are the whole of what the letters mean.
#include "console/screen/console_screen.h"

namespace {

struct Letter {
    char letter;
    DWORD value;
    bool creation;  // for the first string: adds to the creation value, else to the access
};

const Letter creationAccessLetters[] = {
    {'c', OPEN_ALWAYS, true},
    {'e', OPEN_EXISTING, true},
    {'n', CREATE_NEW, true},
    {'o', CREATE_ALWAYS, true},
    {'t', TRUNCATE_EXISTING, true},
    {'r', GENERIC_READ, false},
    {'w', GENERIC_WRITE, false},
};

const Letter sharingLetters[] = {
    {'d', FILE_SHARE_DELETE, false},
    {'r', FILE_SHARE_READ, false},
    {'w', FILE_SHARE_WRITE, false},
};

const Letter attributeLetters[] = {
    {'a', FILE_ATTRIBUTE_ARCHIVE, false},
    {'b', FILE_FLAG_BACKUP_SEMANTICS, false},
    {'c', FILE_ATTRIBUTE_COMPRESSED, false},
    {'h', FILE_ATTRIBUTE_HIDDEN, false},
    {'n', FILE_ATTRIBUTE_NORMAL, false},
    {'o', FILE_ATTRIBUTE_OFFLINE, false},
    {'r', FILE_ATTRIBUTE_READONLY, false},
    {'s', FILE_ATTRIBUTE_SYSTEM, false},
    {'t', FILE_ATTRIBUTE_TEMPORARY, false},
};

// Ors the values of the letters of `text` (null counts as empty) into
// `value`, or into `creation` for a creation letter.
template <std::size_t N>
void addLetters(const char* text, const Letter (&table)[N], DWORD& value, DWORD& creation) {
    if (text == nullptr) return;
    for (const char* at = text; *at != '\0'; ++at) {
        for (const Letter& row : table) {
            if (row.letter != *at) continue;
            (row.creation ? creation : value) |= row.value;
        }
    }
}

}  // namespace

HANDLE consoleOpenFile(const char* name, const char* creationAccess, const char* sharing,
                       const char* attributes) {
    DWORD creation = 0;
    DWORD access = 0;
    DWORD share = 0;
    DWORD flags = FILE_FLAG_RANDOM_ACCESS;  // always set
    DWORD unused = 0;
    addLetters(creationAccess, creationAccessLetters, access, creation);
    addLetters(sharing, sharingLetters, share, unused);
    addLetters(attributes, attributeLetters, flags, unused);
    return CreateFileA(name, access, share, nullptr, creation, flags, nullptr);
}
