// The process and pipe calls with a real child: the fake flash loader, started
// as "STMFlashLoader.exe" from a program folder of the test's own.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "firmware/process_runner.h"
#include "platform/handles.h"
#include "platform/last_error.h"
#include "platform/paths.h"
#include "platform/system/process.h"
#include "platform/thread.h"
#include "tests/tools/process_state.h"

namespace fs = std::filesystem;

namespace {

constexpr DWORD kChunk = 10240;

// The fake loader is built beside the test programs' folder.
std::string FakeLoader() {
  return fs::canonical("/proc/self/exe").parent_path().parent_path().string() + "/fake-flash-loader";
}

struct Captured {
  bool started = false;
  DWORD startError = 0;
  std::string output;
  std::vector<DWORD> chunkSizes;
  DWORD lastReadError = 0;
  HANDLE process = nullptr;
};

// Runs a command line with standard output and error on one pipe and reads
// until the pipe ends. The process handle is left to the caller.
Captured Capture(const CString& commandLine, void* environment = nullptr, DWORD flags = 0) {
  Captured run;
  SECURITY_ATTRIBUTES attributes{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  HANDLE readEnd = nullptr;
  HANDLE writeEnd = nullptr;
  EXPECT_TRUE(CreatePipe(&readEnd, &writeEnd, &attributes, 0));
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = writeEnd;
  startup.hStdError = writeEnd;
  PROCESS_INFORMATION info{};
  std::wstring line = commandLine.str();
  run.started = CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE,
                               CREATE_NO_WINDOW | NORMAL_PRIORITY_CLASS | flags, environment, nullptr, &startup,
                               &info) != FALSE;
  if (!run.started) run.startError = GetLastError();
  CloseHandle(writeEnd);
  std::vector<char> buffer(kChunk);
  DWORD got = 0;
  while (ReadFile(readEnd, buffer.data(), kChunk, &got, nullptr)) {
    run.chunkSizes.push_back(got);
    run.output.append(buffer.data(), got);
  }
  run.lastReadError = GetLastError();
  CloseHandle(readEnd);
  if (run.started) {
    CloseHandle(info.hThread);
    run.process = info.hProcess;
  }
  return run;
}

DWORD ExitCodeAfterWait(HANDLE process) {
  EXPECT_EQ(WaitForSingleObject(process, 10000), WAIT_OBJECT_0);
  DWORD code = 0;
  EXPECT_TRUE(GetExitCodeProcess(process, &code));
  CloseHandle(process);
  return code;
}

class SimProcessRunner : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(fs::exists(FakeLoader())) << "build the fake-flash-loader target first";
    // A space in the folder name checks the quoting of the command line.
    std::string pattern = (fs::temp_directory_path() / "varlo run-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    m_dir = pattern;
    fs::create_symlink(FakeLoader(), m_dir + "/STMFlashLoader");
    platform::SetProgramFolderForTests(platform::FromNativePath(m_dir));
    m_handlesBefore = platform::OpenHandleCount();
  }
  void TearDown() override {
    EXPECT_EQ(platform::OpenHandleCount(), m_handlesBefore);
    platform::SetProgramFolderForTests(CString());
    std::error_code ignored;
    fs::remove_all(m_dir, ignored);
  }
  void Script(const std::string& text) { std::ofstream(m_dir + "/STMFlashLoader.script") << text; }
  std::vector<std::string> RecordedArgs() {
    std::ifstream in(m_dir + "/STMFlashLoader.args");
    std::vector<std::string> args;
    for (std::string line; std::getline(in, line);) args.push_back(line);
    return args;
  }
  CString Loader() const { return L"\"" + platform::ProgramFolder() + L"STMFlashLoader.exe\""; }
  // The loader command line exactly as the loader route builds it.
  CString LoaderCommandLine(int port) const {
    CString line;
    line.Format(L"%s -c --pn %d --br 115200 -i STM32F1_Med-density_128K -e --all -d --a 8000000 --fn \"%s\"",
                Loader().GetString(), port, (platform::ProgramFolder() + L"__druv_can_fw__.hex").GetString());
    return line;
  }

  std::string m_dir;
  int m_handlesBefore = 0;
};

TEST_F(SimProcessRunner, CapturesBothStreamsInTheOrderWritten) {
  Script("out first\nerr second\nwrite third\nerr fourth\nexit 0\n");
  Captured run = Capture(Loader());
  ASSERT_TRUE(run.started);
  EXPECT_EQ(run.output, "first\r\nsecond\r\nthirdfourth\r\n");
  EXPECT_EQ(run.lastReadError, ERROR_BROKEN_PIPE);
  EXPECT_EQ(ExitCodeAfterWait(run.process), 0u);
}

TEST_F(SimProcessRunner, TheLoaderGetsTheRoutesArgumentsAsTheyStand) {
  std::ofstream(m_dir + "/__druv_can_fw__.hex") << ":00000001FF\n";
  Captured run = Capture(LoaderCommandLine(4));
  ASSERT_TRUE(run.started);
  EXPECT_NE(run.output.find("DOWNLOADING"), std::string::npos);
  EXPECT_EQ(ExitCodeAfterWait(run.process), 0u);
  const std::vector<std::string> expected = {
      m_dir + "/STMFlashLoader", "-c", "--pn", "4", "--br", "115200", "-i", "STM32F1_Med-density_128K", "-e",
      "--all", "-d", "--a", "8000000", "--fn", m_dir + "/__druv_can_fw__.hex"};
  EXPECT_EQ(RecordedArgs(), expected);

  // Without a port number the loader fails and says nothing of downloading.
  run = Capture(LoaderCommandLine(-1));
  EXPECT_EQ(run.output.find("DOWNLOADING"), std::string::npos);
  EXPECT_EQ(ExitCodeAfterWait(run.process), 1u);
}

TEST_F(SimProcessRunner, ExitCodesAndStillActive) {
  Script("sleep 300\nexit 7\n");
  SECURITY_ATTRIBUTES attributes{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  HANDLE readEnd = nullptr, writeEnd = nullptr;
  ASSERT_TRUE(CreatePipe(&readEnd, &writeEnd, &attributes, 0));
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = writeEnd;
  startup.hStdError = writeEnd;
  PROCESS_INFORMATION info{};
  std::wstring line = Loader().str();
  ASSERT_TRUE(CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &info));
  EXPECT_GT(info.dwProcessId, 0u);
  DWORD code = 0;
  EXPECT_TRUE(GetExitCodeProcess(info.hProcess, &code));
  EXPECT_EQ(code, STILL_ACTIVE);
  EXPECT_EQ(WaitForSingleObject(info.hProcess, 0), WAIT_TIMEOUT);
  EXPECT_EQ(WaitForSingleObject(info.hThread, 10000), WAIT_OBJECT_0);
  EXPECT_TRUE(GetExitCodeProcess(info.hProcess, &code));
  EXPECT_EQ(code, 7u);
  for (HANDLE h : {readEnd, writeEnd, info.hProcess, info.hThread}) EXPECT_TRUE(CloseHandle(h));
  EXPECT_FALSE(GetExitCodeProcess(info.hProcess, &code));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
}

TEST_F(SimProcessRunner, ChunksNeverExceedTheBufferAndKeepNulBytes) {
  Script("fill 10240 x\nsleep 50\nfill 25000 y\nsleep 50\nwrite ab\nnul\nwrite cd\n");
  Captured run = Capture(Loader());
  ASSERT_TRUE(run.started);
  ASSERT_EQ(run.output.size(), 10240u + 25000u + 5u);
  EXPECT_EQ(run.output.substr(0, 10240), std::string(10240, 'x'));
  EXPECT_EQ(run.output.substr(35240), std::string("ab\0cd", 5));
  for (DWORD size : run.chunkSizes) EXPECT_LE(size, kChunk);
  EXPECT_EQ(ExitCodeAfterWait(run.process), 0u);
}

TEST_F(SimProcessRunner, AMissingProgramFailsAndItsPipeEndsAtOnce) {
  const auto start = std::chrono::steady_clock::now();
  Captured run = Capture(L"\"" + platform::ProgramFolder() + L"NoSuchLoader.exe\" -c");
  EXPECT_FALSE(run.started);
  EXPECT_EQ(run.startError, ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(run.output, "");
  EXPECT_EQ(run.lastReadError, ERROR_BROKEN_PIPE);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}

TEST_F(SimProcessRunner, OutputEndsWhenTheChildClosesItAndTheChildRunsOn) {
  Script("out early\nclose\nsleep 5000\nexit 3\n");
  const auto start = std::chrono::steady_clock::now();
  Captured run = Capture(Loader());
  ASSERT_TRUE(run.started);
  EXPECT_EQ(run.output, "early\r\n");
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
  DWORD code = 0;
  EXPECT_TRUE(GetExitCodeProcess(run.process, &code));
  EXPECT_EQ(code, STILL_ACTIVE);
  EXPECT_TRUE(TerminateProcess(run.process, 42));
  EXPECT_EQ(ExitCodeAfterWait(run.process), 42u);
}

TEST_F(SimProcessRunner, PipesNotNamedForAChildStayWithTheProgram) {
  // A second pipe open while the child starts: if the child inherited its
  // write end, the read below would wait for the child's 3 s sleep.
  SECURITY_ATTRIBUTES attributes{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  HANDLE otherRead = nullptr, otherWrite = nullptr;
  ASSERT_TRUE(CreatePipe(&otherRead, &otherWrite, &attributes, 0));
  Script("sleep 3000\n");
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  startup.dwFlags = STARTF_USESTDHANDLES;
  PROCESS_INFORMATION info{};
  std::wstring line = Loader().str();
  ASSERT_TRUE(CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &info));
  CloseHandle(otherWrite);
  const auto start = std::chrono::steady_clock::now();
  char byte = 0;
  DWORD got = 0;
  EXPECT_FALSE(ReadFile(otherRead, &byte, 1, &got, nullptr));
  EXPECT_EQ(GetLastError(), ERROR_BROKEN_PIPE);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
  CloseHandle(otherRead);
  EXPECT_TRUE(TerminateProcess(info.hProcess, 1));
  CloseHandle(info.hThread);
  EXPECT_EQ(ExitCodeAfterWait(info.hProcess), 1u);
}

TEST_F(SimProcessRunner, ClosingTheReadEndEndsABlockedRead) {
  Script("sleep 5000\n");
  SECURITY_ATTRIBUTES attributes{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  HANDLE readEnd = nullptr, writeEnd = nullptr;
  ASSERT_TRUE(CreatePipe(&readEnd, &writeEnd, &attributes, 0));
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = writeEnd;
  PROCESS_INFORMATION info{};
  std::wstring line = Loader().str();
  ASSERT_TRUE(CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &info));
  CloseHandle(writeEnd);
  DWORD readError = 0;
  std::thread reader([&] {
    char buffer[16];
    DWORD got = 0;
    if (!ReadFile(readEnd, buffer, sizeof(buffer), &got, nullptr)) readError = GetLastError();
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
  const auto start = std::chrono::steady_clock::now();
  CloseHandle(readEnd);
  reader.join();
  EXPECT_EQ(readError, ERROR_OPERATION_ABORTED);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
  TerminateProcess(info.hProcess, 1);
  CloseHandle(info.hThread);
  ExitCodeAfterWait(info.hProcess);
}

TEST_F(SimProcessRunner, AnEnvironmentBlockReachesTheChild) {
  // The script is named by the environment instead of lying beside the loader.
  std::ofstream(m_dir + "/elsewhere.script") << "out from elsewhere\nexit 5\n";
  std::wstring block = L"VARLO_FAKE_LOADER_SCRIPT=" + platform::FromNativePath(m_dir).str() + L"/elsewhere.script";
  block += L'\0';
  block += L"OTHER=1";
  block += L'\0';
  block += L'\0';
  Captured run = Capture(Loader(), block.data(), CREATE_UNICODE_ENVIRONMENT);
  ASSERT_TRUE(run.started);
  EXPECT_EQ(run.output, "from elsewhere\r\n");
  EXPECT_EQ(ExitCodeAfterWait(run.process), 5u);
}

// --- the firmware side's runner -------------------------------------------------

// The state, parent and process group of every process.
struct ProcessEntry {
  char state = 0;
  int parent = 0;
  int group = 0;
};
std::vector<ProcessEntry> Processes() {
  std::vector<ProcessEntry> processes;
  for (const auto& entry : fs::directory_iterator("/proc")) {
    std::ifstream stat(entry.path() / "stat");
    std::string line;
    if (!std::getline(stat, line)) continue;
    const std::size_t close = line.rfind(')');
    if (close == std::string::npos) continue;
    std::istringstream rest(line.substr(close + 2));
    ProcessEntry process;
    rest >> process.state >> process.parent >> process.group;
    processes.push_back(process);
  }
  return processes;
}

// How many children of this process are zombies (ended, not collected).
int ZombieChildren() {
  int zombies = 0;
  for (const ProcessEntry& p : Processes()) zombies += p.state == 'Z' && p.parent == ::getpid();
  return zombies;
}

// Processes of a group that still run (zombies do not count).
int LiveMembersOfGroup(pid_t group) {
  int live = 0;
  for (const ProcessEntry& p : Processes()) live += p.group == group && p.state != 'Z';
  return live;
}

// A flood of output is kept as its last part only, and the marker is found
// wherever it came, across two reads too.
TEST_F(SimProcessRunner, TheRunnerKeepsATailAndFindsTheMarkerAsItArrives) {
  Script("fill 10237 x\nwrite DOWNLOADING\nfill 300000 y\nexit 0\n");
  const ProcessRun run = RunProcessCaptureOutput(Loader(), 10000, [] { return false; }, L"DOWNLOADING");
  EXPECT_TRUE(run.started && run.exited);
  EXPECT_EQ(run.exitCode, 0u);
  EXPECT_TRUE(run.markerSeen);
  EXPECT_EQ(run.output.GetLength(), 11 + ProcessRun::kOutputTailChars);
  EXPECT_EQ(run.output.Left(11), L"[SUCCESS]\r\n");
  EXPECT_EQ(run.output.Right(3), L"yyy");

  Script("out downloading\nexit 0\n");
  EXPECT_FALSE(RunProcessCaptureOutput(Loader(), 10000, [] { return false; }, L"DOWNLOADING").markerSeen);
}

// A killed process takes a moment to be gone; the wait for it is bounded.
bool GroupEnds(pid_t group) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  while (LiveMembersOfGroup(group) > 0 && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return LiveMembersOfGroup(group) == 0;
}

// The time limit and a stop request bound the whole run: they end the
// loader and whatever it started, also a child holding the output open
// after the loader itself has ended, and the loader is collected at once.
TEST_F(SimProcessRunner, TheLimitEndsTheLoaderWithItsChildrenAndLeavesNoZombie) {
  struct Case {
    const char* name;
    const char* script;
    bool byStop;
  };
  const Case cases[] = {
      {"loader running, time limit", "out DOWNLOADING\nchild 20000\nsleep 20000\n", false},
      {"loader running, stop request", "out DOWNLOADING\nchild 20000\nsleep 20000\n", true},
      {"loader ended, its child holds the output, time limit", "out DOWNLOADING\nchild 20000\nexit 0\n", false},
      {"loader ended, its child holds the output, stop request", "out DOWNLOADING\nchild 20000\nexit 0\n", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Script(c.script);
    const auto start = std::chrono::steady_clock::now();
    const auto stopAt = start + std::chrono::milliseconds(1000);
    // The stop comes once the loader runs (it writes its process id as it
    // starts), however long a busy machine takes to start it.
    const std::string pidFile = m_dir + "/STMFlashLoader.pid";
    const ProcessRun run = RunProcessCaptureOutput(Loader(), c.byStop ? 60000 : 1000, [&] {
      return c.byStop && std::chrono::steady_clock::now() >= stopAt && fs::exists(pidFile);
    });
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_TRUE(run.stopped);
    EXPECT_FALSE(run.exited);
    EXPECT_EQ(ZombieChildren(), 0);
    const pid_t loader = test_tools::WaitForPidFile(pidFile, std::chrono::seconds(1));
    ASSERT_GT(loader, 0);
    EXPECT_TRUE(GroupEnds(loader));
    fs::remove(pidFile);
  }
}

// A loader that ends well within the limit counts as ended on its own; a
// child it left running, its output closed, is ended with the run.
TEST_F(SimProcessRunner, WhatALoaderLeftRunningEndsWithTheRun) {
  Script("out DOWNLOADING\nclose\nchild 20000\nexit 0\n");
  const auto start = std::chrono::steady_clock::now();
  const ProcessRun run = RunProcessCaptureOutput(Loader(), 10000, [] { return false; }, L"DOWNLOADING");
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  EXPECT_TRUE(run.exited && run.markerSeen);
  EXPECT_FALSE(run.stopped);
  EXPECT_EQ(run.exitCode, 0u);
  const pid_t loader = test_tools::WaitForPidFile(m_dir + "/STMFlashLoader.pid", std::chrono::seconds(1));
  ASSERT_GT(loader, 0);
  EXPECT_TRUE(GroupEnds(loader));
  EXPECT_EQ(ZombieChildren(), 0);
}

}  // namespace
