/*
 * Starts a child program with CreateProcessW, input from NUL and output and errors going to two
 * files in a TempDir, then waits and returns the exit code with both texts. The arguments travel
 * as one command line, which appendQuoted builds so that the child splits it back into the same
 * pieces. runCliInLittleMemory hands run a job object with a memory limit, and run puts the
 * process in it before letting it start. The command line program gets its language from --lang en
 * ahead of the caller's arguments, not from the environment.
 */
#include "support/run_process.h"

#include <windows.h>

#include <cstdlib>
#include <stdexcept>

#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace gpsu::test {

namespace {

// The first call only measures and the second fills. The length is passed, so no closing null is
// counted; an empty text measures 0 and comes back empty.
std::wstring wide(const std::string& text) {
    const int n = MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0);
    std::wstring out(std::size_t(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), out.data(), n);
    return out;
}

// One argument as the C run-time's command line parser reads it back.
void appendQuoted(std::wstring& line, const std::wstring& arg) {
    // An empty argument needs its quotes, or it would vanish from the line and shift those after
    // it.
    if (!arg.empty() && arg.find_first_of(L" \t\n\v\"") == std::wstring::npos) {
        line += arg;
        return;
    }
    line += L'"';
    std::size_t backslashes = 0;
    for (const wchar_t c : arg) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // Backslashes are special only before a quote: there n of them become 2n + 1, so that one
        // backslash and a quote are written as three backslashes and the quote. Elsewhere they
        // stay as they are.
        line.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        line += c;
    }
    // The closing quote comes next, so these are doubled; a folder name ending in one backslash
    // would otherwise escape that quote and run into the next argument.
    line.append(backslashes * 2, L'\\');
    line += L'"';
}

HANDLE inheritable(const std::filesystem::path& path, DWORD access, DWORD disposition) {
    // The TRUE marks the handle as inheritable; without it the child could not use it as a
    // standard handle, even though CreateProcessW is told to pass handles on.
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    return CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit, disposition,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
}

// Runs program; with a job given, inside it from its first instruction on.
ProcessResult run(const std::string& program, const std::vector<std::string>& args, HANDLE job) {
    TempDir dir;
    const auto outPath = dir / "out", errPath = dir / "err";
    std::wstring line;
    appendQuoted(line, wide(program));
    for (const auto& a : args) {
        line += L' ';
        appendQuoted(line, wide(a));
    }
    const HANDLE in = inheritable(L"NUL", GENERIC_READ, OPEN_EXISTING);
    const HANDLE out = inheritable(outPath, GENERIC_WRITE, CREATE_ALWAYS);
    const HANDLE err = inheritable(errPath, GENERIC_WRITE, CREATE_ALWAYS);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = in;
    startup.hStdOutput = out;
    startup.hStdError = err;
    PROCESS_INFORMATION process{};
    // CreateProcessW may write to the command line, so it gets the string's own mutable buffer.
    // With a job the process starts suspended and cannot allocate before the limit applies.
    const bool started = CreateProcessW(wide(program).c_str(), line.data(), nullptr, nullptr, TRUE,
                                        job ? CREATE_SUSPENDED : 0, nullptr, nullptr, &startup, &process);
    // The child holds its own copies. Ours must go on failure too, since an open handle would keep
    // TempDir from deleting the files.
    for (const HANDLE h : {in, out, err})
        if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
    if (!started) throw std::runtime_error("cannot start " + program);
    if (job) {
        if (!AssignProcessToJobObject(job, process.hProcess)) {
            // The process is still suspended and outside the job, so nothing else would ever end
            // it.
            TerminateProcess(process.hProcess, 1);
            CloseHandle(process.hThread);
            CloseHandle(process.hProcess);
            throw std::runtime_error("cannot limit the memory of " + program);
        }
        ResumeThread(process.hThread);
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 0;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    ProcessResult result;
    result.exitCode = int(code);
    result.out = readAll(outPath);
    result.err = readAll(errPath);
    return result;
}

} // namespace

ProcessResult runProcess(const std::string& program, const std::vector<std::string>& args) {
    return run(program, args, nullptr);
}

std::string findProgram(const std::string& name) {
    wchar_t found[MAX_PATH];
    const DWORD length = SearchPathW(nullptr, wide(name).c_str(), L".exe", MAX_PATH, found, nullptr);
    // On success the length leaves out the closing null. A buffer that is too small yields the
    // size needed instead, with no usable path in found, and 0 means nothing was found.
    if (length == 0 || length >= MAX_PATH) return {};
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, found, int(length), nullptr, 0, nullptr, nullptr);
    std::string out(std::size_t(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, found, int(length), out.data(), bytes, nullptr, nullptr);
    return out;
}

namespace {

std::vector<std::string> inEnglish(const std::vector<std::string>& args) {
    std::vector<std::string> all{"--lang", "en"};
    all.insert(all.end(), args.begin(), args.end());
    return all;
}

} // namespace

ProcessResult runCli(const std::vector<std::string>& args) { return runProcess(cliProgram(), inEnglish(args)); }

ProcessResult runCliWithLanguage(const std::vector<std::string>&, const std::vector<std::string>&) {
    throw std::runtime_error("runCliWithLanguage: the language of a Windows program is not the environment's");
}

ProcessResult runCliInLittleMemory(const std::vector<std::string>& given, std::uint64_t bytes) {
    const std::string cli = cliProgram();
    const std::vector<std::string> args = inEnglish(given);
    // A job object holds what the process may commit; beyond it allocations fail as on a
    // machine without the memory.
    const HANDLE job = CreateJobObjectW(nullptr, nullptr);
    if (!job) throw std::runtime_error("cannot make a job object");
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limit{};
    // The memory limit counts only with its flag set. The other flag ends whatever still runs in
    // the job, such as a child's own children, once the last job handle closes.
    limit.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_PROCESS_MEMORY | JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    limit.ProcessMemoryLimit = SIZE_T(bytes);
    SetInformationJobObject(job, JobObjectExtendedLimitInformation, &limit, sizeof limit);
    try {
        // run throws when the program cannot be started or put in the job, so the handle is closed
        // on both ways out.
        ProcessResult result = run(cli, args, job);
        CloseHandle(job);
        return result;
    } catch (...) {
        CloseHandle(job);
        throw;
    }
}

} // namespace gpsu::test
