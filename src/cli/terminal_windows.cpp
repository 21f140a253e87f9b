#include "cli/terminal.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace gpsu::cli {

// _isatty says yes to every character device, NUL among them: only a console has a mode.
bool isTerminal(std::FILE* stream) {
    const HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
    DWORD mode = 0;
    return handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) != 0;
}

// Text mode would turn each "\n" into "\r\n"; a console shows our UTF-8 as UTF-8.
void useExactStandardStreams() {
    SetConsoleOutputCP(CP_UTF8);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
}

} // namespace gpsu::cli
