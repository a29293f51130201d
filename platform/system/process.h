// External processes whose output the program captures through a pipe, in the
// Win32 form: CreatePipe, CreateProcessW with STARTF_USESTDHANDLES, ReadFile on
// the pipe's read end, GetExitCodeProcess, and jobs that end a process with
// everything it started.
//
// How a command line runs here:
// - It is split into arguments by the Windows rules (SplitCommandLine) and the
//   program is found by FindProgram (platform/system/command_line.h): relative
//   to the program folder, "X.exe" running "X". The child's argv[0] is the
//   native path of the executable; the other arguments are passed as they are
//   (UTF-8), never through a shell.
// - Pipe ends are never inherited by accident: only the standard handles named
//   in the startup record reach the child, whatever the inheritance flags say.
//   A standard handle left null reads from or writes to /dev/null. Without
//   STARTF_USESTDHANDLES the child shares the program's standard streams.
// - ReadFile on a pipe's read end blocks in real time until some bytes arrive,
//   then returns what is there (at most the count asked). Once every write end
//   is closed (the caller's copy included) it fails with ERROR_BROKEN_PIPE.
//   When the handle is closed by another thread, or the layer's threads are
//   asked to stop, it fails with ERROR_OPERATION_ABORTED.
// - WaitForSingleObject on a process (or its thread) handle waits for the
//   child's end in real time, also under the virtual clock: the child does not
//   run on the layer's clock. It gives up with WAIT_TIMEOUT when the layer's
//   threads are asked to stop.
//
// Pipe and process handles live in the layer's handle table
// (platform/handles.h): ReadFile, WaitForSingleObject and CloseHandle work on
// them. Closing a process handle leaves the process running; it is collected
// once it has ended and no handle or job refers to it any more.
#pragma once

#include "platform/handles.h"
#include "platform/types.h"

struct SECURITY_ATTRIBUTES {
  DWORD nLength = 0;
  void* lpSecurityDescriptor = nullptr;
  BOOL bInheritHandle = FALSE;
};
using LPSECURITY_ATTRIBUTES = SECURITY_ATTRIBUTES*;

struct STARTUPINFOW {
  DWORD cb;
  LPWSTR lpReserved;
  LPWSTR lpDesktop;
  LPWSTR lpTitle;
  DWORD dwX;
  DWORD dwY;
  DWORD dwXSize;
  DWORD dwYSize;
  DWORD dwXCountChars;
  DWORD dwYCountChars;
  DWORD dwFillAttribute;
  DWORD dwFlags;
  WORD wShowWindow;
  WORD cbReserved2;
  BYTE* lpReserved2;
  HANDLE hStdInput;
  HANDLE hStdOutput;
  HANDLE hStdError;
};
using STARTUPINFO = STARTUPINFOW;

struct PROCESS_INFORMATION {
  HANDLE hProcess;
  HANDLE hThread;
  DWORD dwProcessId;
  DWORD dwThreadId;
};

constexpr DWORD STARTF_USESHOWWINDOW = 0x1;
constexpr DWORD STARTF_USESTDHANDLES = 0x100;
constexpr DWORD NORMAL_PRIORITY_CLASS = 0x20;
constexpr DWORD CREATE_UNICODE_ENVIRONMENT = 0x400;
constexpr DWORD CREATE_NO_WINDOW = 0x08000000;
constexpr DWORD STILL_ACTIVE = 259;
constexpr DWORD ERROR_BROKEN_PIPE = 109;

// An anonymous pipe. size, when nonzero, is a hint for the pipe's buffer.
BOOL CreatePipe(HANDLE* readEnd, HANDLE* writeEnd, SECURITY_ATTRIBUTES* attributes, DWORD size);

// Starts a program (see the top of this file). applicationName, when given,
// names the program and commandLine gives the arguments, its first being the
// program's name as usual. environment, when given, is a block of "name=value"
// texts each ended by a NUL and the block by another NUL, wide with
// CREATE_UNICODE_ENVIRONMENT, else 8-bit; otherwise the child gets the
// program's environment. currentDirectory may be null. Window and priority
// flags have no meaning here and are ignored. On failure the last error is set
// (ERROR_FILE_NOT_FOUND for a missing program) and nothing is started.
BOOL CreateProcessW(const wchar_t* applicationName, wchar_t* commandLine, SECURITY_ATTRIBUTES* processAttributes,
                    SECURITY_ATTRIBUTES* threadAttributes, BOOL inheritHandles, DWORD creationFlags,
                    void* environment, const wchar_t* currentDirectory, STARTUPINFOW* startupInfo,
                    PROCESS_INFORMATION* processInformation);
inline BOOL CreateProcess(const wchar_t* applicationName, wchar_t* commandLine, SECURITY_ATTRIBUTES* processAttributes,
                          SECURITY_ATTRIBUTES* threadAttributes, BOOL inheritHandles, DWORD creationFlags,
                          void* environment, const wchar_t* currentDirectory, STARTUPINFOW* startupInfo,
                          PROCESS_INFORMATION* processInformation) {
  return CreateProcessW(applicationName, commandLine, processAttributes, threadAttributes, inheritHandles,
                        creationFlags, environment, currentDirectory, startupInfo, processInformation);
}

// STILL_ACTIVE while the process runs; then its exit status, or 128 plus the
// signal that ended it (the code given to TerminateProcess when that ended it).
BOOL GetExitCodeProcess(HANDLE process, DWORD* exitCode);
// Kills the process; GetExitCodeProcess then reports exitCode.
BOOL TerminateProcess(HANDLE process, UINT exitCode);

// Jobs: a job holds the processes assigned to it and whatever they start,
// so ending it ends them all, also what a process started before it ended
// itself (a child still holding the output pipe open, for one). A process
// that moves itself into a session or group of its own leaves the job.
// Closing the job's handle leaves its processes running. Only unnamed jobs.
HANDLE CreateJobObjectW(SECURITY_ATTRIBUTES* attributes, const wchar_t* name);
BOOL AssignProcessToJobObject(HANDLE job, HANDLE process);
// Kills every process of the job; an assigned process still running reports
// exitCode.
BOOL TerminateJobObject(HANDLE job, UINT exitCode);

// The running program itself, a pseudo handle that needs no closing.
HANDLE GetCurrentProcess();
